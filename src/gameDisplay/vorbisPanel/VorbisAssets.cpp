#include "gameDisplay/vorbisPanel/VorbisAssets.h"

#include "Main.h"
#include "velora/PictureCache.h"

namespace gameDisplay::vorbisPanel {

std::shared_ptr<velora::Texture> VorbisAssets::picture(const std::string& name) {
  // Twice the pixels keeps the art sharp on screens up to twice the canvas height.
  return velora::PictureCache::get(name, Main::scaleHDtoCD, 2.0);
}

}  // namespace gameDisplay::vorbisPanel
