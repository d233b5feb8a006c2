#include "TextureStorage.h"

#include <map>
#include <string>

#include "engine/utils/Destroyer.h"

namespace {

std::map<std::string, std::shared_ptr<velora::Texture>>& made() {
  static std::map<std::string, std::shared_ptr<velora::Texture>> textures;
  return textures;
}

// Pictures keep their nominal size (scale 1) and views scale them to the canvas; two pixels per
// nominal pixel keep them sharp on screens up to twice the height they were drawn for.
std::shared_ptr<velora::Texture> get(const char* picture) {
  auto& slot = made()[picture];
  if (!slot) {
    slot = velora::Texture::fromSvg(picture, 1.0, 2.0);
    // Shared for the whole run: no teardown may release it.
    engine::utils::Destroyer::keepTexture(slot);
  }
  return slot;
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
  auto it = made().find(picture);
  return it != made().end() && it->second;
}

void TextureStorage::resetForTests() { made().clear(); }
