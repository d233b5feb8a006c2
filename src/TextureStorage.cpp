#include "TextureStorage.h"

#include "velora/PictureCache.h"

namespace {

// Pictures keep their nominal size (scale 1) and views scale them to the canvas; two pixels per
// nominal pixel keep them sharp on screens up to twice the height they were drawn for.
constexpr double SCALE = 1.0, PIXELS_PER_UNIT = 2.0;

std::shared_ptr<velora::Texture> get(const char* picture) {
  return velora::PictureCache::get(picture, SCALE, PIXELS_PER_UNIT);
}

}  // namespace

std::shared_ptr<velora::Texture> TextureStorage::tStar() { return get("iStar"); }
std::shared_ptr<velora::Texture> TextureStorage::tParking() { return get("iParking"); }
std::shared_ptr<velora::Texture> TextureStorage::tLamppost() { return get("iLamppost"); }
std::shared_ptr<velora::Texture> TextureStorage::tPricer() { return get("iPricer"); }
std::shared_ptr<velora::Texture> TextureStorage::tShopCircle() { return get("iShopCircle"); }
std::shared_ptr<velora::Texture> TextureStorage::tBunny1() { return get("iBunny1"); }
std::shared_ptr<velora::Texture> TextureStorage::tBunny2() { return get("iBunny2"); }
std::shared_ptr<velora::Texture> TextureStorage::tBunny3() { return get("iBunny3"); }

bool TextureStorage::isMade(const char* picture) {
  return velora::PictureCache::isMade(picture, SCALE, PIXELS_PER_UNIT);
}

void TextureStorage::resetForTests() { velora::PictureCache::clear(); }
