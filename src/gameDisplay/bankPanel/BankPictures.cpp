#include "gameDisplay/bankPanel/BankPictures.h"

#include "velora/PictureCache.h"

namespace gameDisplay::bankPanel {

std::shared_ptr<velora::Texture> BankPictures::picture(const std::string& name) {
  // Twice the pixels, so the cards stay sharp on screens up to twice the art's height.
  return velora::PictureCache::get(name, 1.0, 2.0);
}

}  // namespace gameDisplay::bankPanel
