#include "gameDisplay/miningPanel/MiningPictures.h"

#include <map>

#include "engine/utils/Destroyer.h"

namespace gameDisplay::miningPanel {

std::shared_ptr<velora::Texture> MiningPictures::get(const std::string& picture) {
  static std::map<std::string, std::shared_ptr<velora::Texture>> made;
  auto& slot = made[picture];
  if (!slot || slot->disposed()) {
    // Drawn in screen units, at two pixels a unit so they stay sharp on dense screens.
    slot = velora::Texture::fromSvg(picture, 1.0, 2.0);
    engine::utils::Destroyer::keepTexture(slot);
  }
  return slot;
}

}  // namespace gameDisplay::miningPanel
