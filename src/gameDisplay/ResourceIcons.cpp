/*
 * Turns a kind id into a picture name by a linear search of a fixed table, then asks the picture
 * cache for the texture of that name. An id without a row ends at the fallback name.
 */
#include "gameDisplay/ResourceIcons.h"

#include <string_view>

#include "gameDisplay/ResourceTypes.h"
#include "velora/PictureCache.h"

namespace gameDisplay {

namespace {

struct Icon {
  std::string_view type;
  const char* picture;
};

// Money has a row here though it is no good; the "anyResourceType" wildcard has none and so gets
// "resAny".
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

}  // namespace

std::string ResourceIcons::getPictureName(const std::string& type) {
  for (const Icon& icon : kIcons) {
    if (icon.type == type) return icon.picture;
  }
  return FALLBACK_PICTURE;
}

std::shared_ptr<velora::Texture> ResourceIcons::getIconTexture(const std::string& type) {
  return velora::PictureCache::get(getPictureName(type));
}

}  // namespace gameDisplay
