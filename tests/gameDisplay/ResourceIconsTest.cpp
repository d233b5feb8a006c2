#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gameDisplay/ResourceIcons.h"
#include "gameDisplay/ResourceTypes.h"
#include "velora/Assets.h"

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

// Two small pictures in a folder of their own, so the test needs no art.
class ResourceIconsTextureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot = velora::Assets::root();
    // One folder per process: other builds may run this test at the same time.
    dir = std::filesystem::temp_directory_path() /
          ("resource_icons_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "pictures");
    for (const char* name : {"resWood", "resAny"}) {
      std::ofstream(dir / "pictures" / (std::string(name) + ".svg"))
          << "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
             "<rect width='20' height='20' fill='#a0522d'/></svg>";
    }
    velora::Assets::setRoot(dir.string());
  }
  void TearDown() override {
    velora::Assets::setRoot(previousRoot);
    std::filesystem::remove_all(dir);
  }

  std::string previousRoot;
  std::filesystem::path dir;
};

TEST_F(ResourceIconsTextureTest, OneSharedTexturePerKindAndOneFallback) {
  auto wood = ResourceIcons::getIconTexture(ResourceTypes::WOOD);
  auto fallback = ResourceIcons::getIconTexture(ResourceTypes::ANY);
  ASSERT_NE(wood, nullptr);
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(ResourceIcons::getIconTexture(ResourceTypes::WOOD), wood);
  EXPECT_NE(wood, fallback);
  EXPECT_EQ(ResourceIcons::getIconTexture(""), fallback);
  EXPECT_EQ(ResourceIcons::getIconTexture("notAKind"), fallback);
}

}  // namespace
