#include "gameDisplay/businessesPanel/ResPack.h"

#include "AppSettings.h"
#include "Main.h"
#include "engine/utils/Destroyer.h"
#include "velora/Velora.h"

namespace gameDisplay::businessesPanel {

std::string ResPack::getMainPicture() const {
  return AppSettings::isLite ? litePicture() : fullPicture();
}

std::shared_ptr<velora::Texture> ResPack::getMainPictTexture() {
  if (texture_) return texture_;
  const std::string name = getMainPicture();
  if (name.empty()) return nullptr;
  velora::Velora* running = velora::Velora::current();
  double ppu = running ? running->pixelsPerUnit() : 2;
  // Shown stretched to 70 x 85 units.
  double scale = 85.0 / PICTURE_HEIGHT;
  if (AppSettings::isLite) ppu /= 2;
  try {
    texture_ = velora::Texture::fromSvg(name, scale, ppu);
  } catch (const std::exception&) {
    return nullptr;
  }
  // One texture serves the row, the business card and the appointment grid.
  engine::utils::Destroyer::keepTexture(texture_);
  return texture_;
}

}  // namespace gameDisplay::businessesPanel
