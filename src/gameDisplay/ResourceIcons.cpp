#include "gameDisplay/ResourceIcons.h"

#include <map>
#include <stdexcept>
#include <string_view>

#include "gameDisplay/ResourceTypes.h"

namespace gameDisplay {

namespace {

struct Icon {
  std::string_view type;
  const char* picture;
};

constexpr Icon kIcons[] = {
    {ResourceTypes::WOOD, "resWood"},
    {ResourceTypes::TIMBER, "resTimber"},
    {ResourceTypes::METAL, "resMetal"},
    {ResourceTypes::PROCESSOR, "resProcessor"},
    {ResourceTypes::SMARTPHONE, "resSmartphone"},
    {ResourceTypes::CAR, "resCar"},
    {ResourceTypes::OIL, "resOil"},
    {ResourceTypes::PROPERTY, "resProperty"},
    {ResourceTypes::MONEY, "resMoney"},
};

std::map<std::string, std::shared_ptr<velora::Texture>>& cache() {
  static std::map<std::string, std::shared_ptr<velora::Texture>> textures;
  return textures;
}

std::shared_ptr<velora::Texture> load(const std::string& picture) {
  auto& textures = cache();
  if (auto it = textures.find(picture); it != textures.end()) return it->second;
  auto texture = velora::Texture::fromSvg(picture, 1, 1);
  textures.emplace(picture, texture);
  return texture;
}

}  // namespace

std::string ResourceIcons::getPictureName(const std::string& type) {
  for (const Icon& icon : kIcons) {
    if (icon.type == type) return icon.picture;
  }
  return FALLBACK_PICTURE;
}

std::shared_ptr<velora::Texture> ResourceIcons::getIconTexture(const std::string& type) {
  const std::string picture = getPictureName(type);
  if (picture == FALLBACK_PICTURE) return load(picture);
  try {
    return load(picture);
  } catch (const std::runtime_error&) {
    // Remember the fallback for this picture, so every call keeps giving the same object.
    auto fallback = load(FALLBACK_PICTURE);
    cache().emplace(picture, fallback);
    return fallback;
  }
}

}  // namespace gameDisplay
