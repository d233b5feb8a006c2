#include "gameDisplay/businessesPanel/mainPanel/MainPanelPictures.h"

#include <map>

#include "engine/utils/Destroyer.h"

namespace gameDisplay::businessesPanel::mainPanel {

std::shared_ptr<velora::Texture> MainPanelPictures::get(const std::string& picture) {
  static std::map<std::string, std::shared_ptr<velora::Texture>> made;
  auto& slot = made[picture];
  if (!slot || slot->disposed()) {
    // Two pixels per nominal pixel keep the art sharp up to twice its screen height.
    slot = velora::Texture::fromSvg(picture, 1.0, 2.0);
    engine::utils::Destroyer::keepTexture(slot);
  }
  return slot;
}

}  // namespace gameDisplay::businessesPanel::mainPanel
