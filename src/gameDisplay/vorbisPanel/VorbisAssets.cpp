#include "gameDisplay/vorbisPanel/VorbisAssets.h"

#include <map>

#include "Main.h"
#include "engine/utils/Destroyer.h"

namespace gameDisplay::vorbisPanel {

std::shared_ptr<velora::Texture> VorbisAssets::picture(const std::string& name) {
  static std::map<std::string, std::shared_ptr<velora::Texture>> made;
  auto& slot = made[name];
  if (!slot) {
    // Twice the pixels keeps the art sharp on screens up to twice the canvas height.
    slot = velora::Texture::fromSvg(name, Main::scaleHDtoCD, 2.0);
    engine::utils::Destroyer::keepTexture(slot);
  }
  return slot;
}

}  // namespace gameDisplay::vorbisPanel
