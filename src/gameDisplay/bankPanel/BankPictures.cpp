#include "gameDisplay/bankPanel/BankPictures.h"

#include <map>

#include "engine/utils/Destroyer.h"

namespace gameDisplay::bankPanel {

std::shared_ptr<velora::Texture> BankPictures::picture(const std::string& name) {
  static std::map<std::string, std::shared_ptr<velora::Texture>> made;
  auto& slot = made[name];
  if (!slot) {
    // Twice the pixels, so the cards stay sharp on screens up to twice the art's height.
    slot = velora::Texture::fromSvg(name, 1.0, 2.0);
    engine::utils::Destroyer::keepTexture(slot);
  }
  return slot;
}

}  // namespace gameDisplay::bankPanel
