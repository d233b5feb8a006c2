#include "gameDisplay/miningPanel/MiningPictures.h"

#include "velora/PictureCache.h"

namespace gameDisplay::miningPanel {

std::shared_ptr<velora::Texture> MiningPictures::get(const std::string& picture) {
  // Drawn in screen units, at two pixels a unit so they stay sharp on dense screens.
  return velora::PictureCache::get(picture, 1.0, 2.0);
}

}  // namespace gameDisplay::miningPanel
