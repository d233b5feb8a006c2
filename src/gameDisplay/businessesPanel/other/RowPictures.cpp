#include "gameDisplay/businessesPanel/other/RowPictures.h"

#include <map>
#include <string>
#include <utility>

#include "engine/utils/Destroyer.h"

namespace gameDisplay::businessesPanel::other {

namespace {

// Two pixels per nominal pixel keep the small art sharp on screens twice the drawn height.
constexpr double PIXELS = 2;
// Nominal height of the pictures that span a height (the stripes).
constexpr double SPANNING_PICTURE_HEIGHT = 32;

std::shared_ptr<velora::Texture> load(const char* picture, double scale, double ppu) {
  std::shared_ptr<velora::Texture> t;
  try {
    t = velora::Texture::fromSvg(picture, scale, ppu);
  } catch (const std::exception&) {
    return nullptr;
  }
  // Shared by every row: no teardown may release it.
  engine::utils::Destroyer::keepTexture(t);
  return t;
}

}  // namespace

std::shared_ptr<velora::Texture> RowPictures::get(const char* picture) {
  static std::map<std::string, std::shared_ptr<velora::Texture>> made;
  auto [it, fresh] = made.try_emplace(picture);
  if (fresh) it->second = load(picture, 1, PIXELS);
  return it->second;
}

std::shared_ptr<velora::Texture> RowPictures::getSpanning(const char* picture, double height) {
  static std::map<std::pair<std::string, double>, std::shared_ptr<velora::Texture>> made;
  auto [it, fresh] = made.try_emplace({picture, height});
  if (fresh) {
    const double scale = height / SPANNING_PICTURE_HEIGHT;
    it->second = load(picture, scale, PIXELS / scale);
  }
  return it->second;
}

}  // namespace gameDisplay::businessesPanel::other
