#include "gameDisplay/missionsPanel/MissionAssets.h"

#include "TextureStorage.h"
#include "velora/PictureCache.h"

namespace gameDisplay::missionsPanel {

std::shared_ptr<velora::Texture> MissionAssets::tStar;
std::shared_ptr<velora::Texture> MissionAssets::tNoComplete;
std::shared_ptr<velora::Texture> MissionAssets::tComplete;

void MissionAssets::init() {
  if (tStar) return;
  tStar = TextureStorage::tStar();
  tNoComplete = picture("iMissionNoComplete");
  tComplete = picture("iMissionComplete");
}

std::shared_ptr<velora::Texture> MissionAssets::picture(const std::string& name) {
  // Drawn at twice the pixels, so rows stay sharp on screens up to twice the art's height.
  return velora::PictureCache::get(name, 1.0, 2.0);
}

}  // namespace gameDisplay::missionsPanel
