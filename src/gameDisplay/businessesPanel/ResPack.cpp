/*
 * Chooses the business picture for the current mode and makes its texture on demand, sized for the
 * density of the running stage.
 */
#include "gameDisplay/businessesPanel/ResPack.h"

#include "AppSettings.h"
#include "Main.h"
#include "velora/PictureCache.h"
#include "velora/Velora.h"

namespace gameDisplay::businessesPanel {

std::string ResPack::getMainPicture() const {
  return AppSettings::isLite ? litePicture() : fullPicture();
}

std::shared_ptr<velora::Texture> ResPack::getMainPictTexture() {
  if (texture_) return texture_;
  const std::string name = getMainPicture();
  // Nothing is stored for an empty name, so a later call tries again.
  if (name.empty()) return nullptr;
  velora::Velora* running = velora::Velora::current();
  double ppu = running ? running->pixelsPerUnit() : 2;
  // Shown stretched to 70 x 85 units.
  double scale = 85.0 / PICTURE_HEIGHT;
  // Half the pixels are enough for the lite drawing: 2 becomes 1.
  if (AppSettings::isLite) ppu /= 2;
  texture_ = velora::PictureCache::get(name, scale, ppu);
  return texture_;
}

}  // namespace gameDisplay::businessesPanel
