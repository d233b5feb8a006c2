#include "gameDisplay/businessesPanel/other/RowPictures.h"

#include "velora/PictureCache.h"

namespace gameDisplay::businessesPanel::other {

namespace {

// Two pixels per nominal pixel keep the small art sharp on screens twice the drawn height.
constexpr double PIXELS = 2;
// Nominal height of the pictures that span a height (the stripes).
constexpr double SPANNING_PICTURE_HEIGHT = 32;

}  // namespace

std::shared_ptr<velora::Texture> RowPictures::get(const char* picture) {
  return velora::PictureCache::get(picture, 1, PIXELS);
}

std::shared_ptr<velora::Texture> RowPictures::getSpanning(const char* picture, double height) {
  const double scale = height / SPANNING_PICTURE_HEIGHT;
  return velora::PictureCache::get(picture, scale, PIXELS / scale);
}

}  // namespace gameDisplay::businessesPanel::other
