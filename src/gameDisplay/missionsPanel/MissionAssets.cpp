#include "gameDisplay/missionsPanel/MissionAssets.h"

#include <map>

#include "TextureStorage.h"
#include "engine/utils/Destroyer.h"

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
  static std::map<std::string, std::shared_ptr<velora::Texture>> made;
  auto& slot = made[name];
  if (!slot) {
    // Drawn at twice the pixels, so rows stay sharp on screens up to twice the art's height.
    slot = velora::Texture::fromSvg(name, 1.0, 2.0);
    engine::utils::Destroyer::keepTexture(slot);
  }
  return slot;
}

}  // namespace gameDisplay::missionsPanel
