/*
 * Checks both lookups of ResourceIcons, the picture name of a type and the texture for it. An
 * empty or unknown type gets the same answer as ANY in both, so neither lookup fails on such a
 * type.
 */
#include <gtest/gtest.h>

#include "gameDisplay/ResourceIcons.h"
#include "gameDisplay/ResourceTypes.h"

using gameDisplay::ResourceIcons;
using gameDisplay::ResourceTypes;

namespace {

TEST(ResourceIcons, PictureOfEveryKind) {
  struct Case {
    const char* type;
    const char* picture;
  };
  const Case cases[] = {
      {ResourceTypes::WOOD, "resWood"},
      {ResourceTypes::TIMBER, "resTimber"},
      {ResourceTypes::METAL, "resMetal"},
      {ResourceTypes::PROCESSOR, "resProcessor"},
      {ResourceTypes::SMARTPHONE, "resSmartphone"},
      {ResourceTypes::CAR, "resCar"},
      {ResourceTypes::OIL, "resOil"},
      {ResourceTypes::PROPERTY, "resProperty"},
      {ResourceTypes::MONEY, "resMoney"},
      {ResourceTypes::ANY, "resAny"},
      {"", "resAny"},
      {"wood", "resAny"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResourceIcons::getPictureName(c.type), c.picture) << c.type;
}

// The game's own pictures: a test of its own art would stay in the shared cache after it.
TEST(ResourceIconsTexture, OneSharedTexturePerKindAndOneFallback) {
  auto wood = ResourceIcons::getIconTexture(ResourceTypes::WOOD);
  auto fallback = ResourceIcons::getIconTexture(ResourceTypes::ANY);
  // These two stop the test on null, because two null textures would pass the equality checks
  // below.
  ASSERT_NE(wood, nullptr);
  ASSERT_NE(fallback, nullptr);
  // The handles are compared, not the pixels: a second request must give the same texture, not
  // another copy of the picture.
  EXPECT_EQ(ResourceIcons::getIconTexture(ResourceTypes::WOOD), wood);
  EXPECT_NE(wood, fallback);
  EXPECT_EQ(ResourceIcons::getIconTexture(""), fallback);
  EXPECT_EQ(ResourceIcons::getIconTexture("notAKind"), fallback);
}

}  // namespace
