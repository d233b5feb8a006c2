#include "gameDisplay/businessesPanel/mainPanel/MainPanelPictures.h"

#include "velora/PictureCache.h"

namespace gameDisplay::businessesPanel::mainPanel {

std::shared_ptr<velora::Texture> MainPanelPictures::get(const std::string& picture) {
  // Two pixels per nominal pixel keep the art sharp up to twice its screen height.
  return velora::PictureCache::get(picture, 1.0, 2.0);
}

}  // namespace gameDisplay::businessesPanel::mainPanel
