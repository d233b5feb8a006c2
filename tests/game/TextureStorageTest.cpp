// The shared pictures and the resource icons: made once, each its own drawing, and each one
// fitting the place the views give it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Main.h"
#include "TextureStorage.h"
#include "gameDisplay/ResourceIcons.h"
#include "gameDisplay/ResourceTypes.h"
#include "velora/Texture.h"

namespace {

using TexturePtr = std::shared_ptr<velora::Texture>;
using gameDisplay::ResourceIcons;
using gameDisplay::ResourceTypes;

// Rows are found by pitch, since a row may be padded beyond its w * 4 bytes. The pixel must be 4
// bytes wide and x and y inside the surface; neither is checked. SDL_GetRGBA applies the surface's
// own channel order.
Uint8 alphaAt(SDL_Surface* s, int x, int y) {
  Uint32 pixel = 0;
  std::memcpy(&pixel, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
  return a;
}

// The share of the pixels that are mostly opaque.
double inkShare(const velora::Texture& t) {
  SDL_Surface* s = t.surface();
  int ink = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) ink += alphaAt(s, x, y) > 128 ? 1 : 0;
  // The cast comes before the division, which would otherwise be done in integers and give 0 for
  // anything but a full picture. For 10 x 10 pixels with 20 of them inked the share is 0.2.
  return static_cast<double>(ink) / (s->w * s->h);
}

// Fully opaque pixels on the outermost ring mean the drawing runs past its box and is cut.
int opaqueEdgePixels(const velora::Texture& t) {
  SDL_Surface* s = t.surface();
  int n = 0;
  // The top and bottom rows are counted in full, corners included. Only alpha 255 counts, so a
  // soft antialiased edge that touches the border is accepted.
  for (int x = 0; x < s->w; ++x) n += (alphaAt(s, x, 0) == 255) + (alphaAt(s, x, s->h - 1) == 255);
  // Starts at 1 and stops before the last row, so the corners aren't counted twice. A fully opaque
  // 4 x 3 picture gives 8 from the rows and 2 from the sides, 10 in all.
  for (int y = 1; y + 1 < s->h; ++y)
    n += (alphaAt(s, 0, y) == 255) + (alphaAt(s, s->w - 1, y) == 255);
  return n;
}

// Sizes are compared first, so the row loop can use one width and height for both surfaces. The
// bytes are compared raw, which means equal colours held in different pixel formats would count as
// different.
bool samePixels(const velora::Texture& a, const velora::Texture& b) {
  SDL_Surface* sa = a.surface();
  SDL_Surface* sb = b.surface();
  if (sa->w != sb->w || sa->h != sb->h) return false;
  for (int y = 0; y < sa->h; ++y) {
    const Uint8* ra = static_cast<const Uint8*>(sa->pixels) + y * sa->pitch;
    const Uint8* rb = static_cast<const Uint8*>(sb->pixels) + y * sb->pitch;
    // Compares just the w * 4 bytes of pixels, leaving out any row padding, whose content has no
    // meaning.
    if (std::memcmp(ra, rb, sa->w * 4) != 0) return false;
  }
  return true;
}

// The storage is static and outlives a single test, so it is emptied before each one, for the
// isMade checks to start from nothing, and again afterwards, so that no pictures are left for
// later tests.
class TextureStorageTest : public ::testing::Test {
 protected:
  void SetUp() override { TextureStorage::resetForTests(); }
  void TearDown() override { TextureStorage::resetForTests(); }
};

TEST_F(TextureStorageTest, StarIsMadeOnFirstUseAndThenShared) {
  EXPECT_FALSE(TextureStorage::isMade("iStar"));
  TexturePtr star = TextureStorage::tStar();
  ASSERT_NE(star, nullptr);
  EXPECT_TRUE(TextureStorage::isMade("iStar"));
  // Compares pointers: the second call must return the same texture, not an equal copy.
  EXPECT_EQ(TextureStorage::tStar(), star);
  // Asking for the star makes no other picture.
  EXPECT_FALSE(TextureStorage::isMade("iParking"));
  EXPECT_FALSE(TextureStorage::isMade("iBunny1"));
}

TEST_F(TextureStorageTest, EveryGetterGivesItsOwnPictureAtScaleOne) {
  struct Case {
    const char* picture;
    std::function<TexturePtr()> get;
  };
  const Case cases[] = {
      {"iStar", TextureStorage::tStar},
      {"iParking", TextureStorage::tParking},
      {"iLamppost", TextureStorage::tLamppost},
      {"iPricer", TextureStorage::tPricer},
      {"iShopCircle", TextureStorage::tShopCircle},
      {"iBunny1", TextureStorage::tBunny1},
      {"iBunny2", TextureStorage::tBunny2},
      {"iBunny3", TextureStorage::tBunny3},
  };
  for (const Case& c : cases) {
    // The storage isn't reset between rounds, so this also shows that none of the getters called
    // earlier in the loop made this picture.
    EXPECT_FALSE(TextureStorage::isMade(c.picture)) << c.picture;
    TexturePtr t = c.get();
    // Drawn afresh from the picture's name, apart from the storage, so a getter wired to the wrong
    // picture fails on size or pixels.
    TexturePtr expected = velora::Texture::fromSvg(c.picture, 1, 2);
    EXPECT_EQ(t->width(), expected->width()) << c.picture;
    EXPECT_EQ(t->height(), expected->height()) << c.picture;
    EXPECT_TRUE(samePixels(*t, *expected)) << c.picture;
    // Equal pixels don't prove sharing, so the pointer is checked as well.
    EXPECT_EQ(c.get(), t) << c.picture;
  }
}

TEST_F(TextureStorageTest, TheThreeBunnyLooksDiffer) {
  TexturePtr plain = TextureStorage::tBunny1();
  TexturePtr night = TextureStorage::tBunny2();
  TexturePtr white = TextureStorage::tBunny3();
  // All three pairs are compared, since two looks that each differ from the third could still be
  // the same.
  EXPECT_FALSE(samePixels(*plain, *night));
  EXPECT_FALSE(samePixels(*plain, *white));
  EXPECT_FALSE(samePixels(*night, *white));
}

// Each picture shown at its scale in the game must fit the place its view gives it.
TEST(SharedPictures, FitTheirPlacesInTheViews) {
  const double FHD = Main::scaleFHDtoCD, HD = Main::scaleHDtoCD;
  struct Case {
    const char* picture;
    double scale;  // as the view shows it
    double minW, maxW, minH, maxH;
    const char* place;
  };
  // The limits are inclusive and apply to the size after scaling. The star has two rows because it
  // is shown at two scales, the second 0.8 / 0.6 = 4/3 of the first. To meet both width ranges it
  // must be 9 to 16.5 wide at the smaller scale, as 9 becomes 12 and 16.5 becomes 22.
  const Case cases[] = {
      {"iStar", FHD * 0.6, 8, 17, 8, 15, "a 40 x 17 star price pill"},
      {"iStar", FHD * 0.8, 12, 22, 12, 22, "beside a size 15 star price"},
      {"iPricer", FHD, 30, 54, 10, 20, "the foot of a 54 x 65 resource box"},
      {"iShopCircle", HD * 1.2, 8, 16, 8, 16, "a knob over the 6 high bar"},
      {"iLamppost", HD, 6, 24, 40, 100, "a 115 high shop row"},
      {"iParking", HD, 40, 90, 15, 50, "the ground band beside the shop picture"},
      {"iBunny1", HD, 8, 25, 8, 25, "a small hidden bunny"},
      {"iBunny2", HD, 8, 25, 8, 25, "a small hidden bunny"},
      {"iBunny3", HD, 8, 25, 8, 25, "a small hidden bunny"},
  };
  for (const Case& c : cases) {
    TexturePtr t = velora::Texture::fromSvg(c.picture, 1, 1);
    const double w = t->width() * c.scale, h = t->height() * c.scale;
    EXPECT_GE(w, c.minW) << c.picture << " in " << c.place;
    EXPECT_LE(w, c.maxW) << c.picture << " in " << c.place;
    EXPECT_GE(h, c.minH) << c.picture << " in " << c.place;
    EXPECT_LE(h, c.maxH) << c.picture << " in " << c.place;
  }
}

// The blank and clipped checks cover just the names listed here, so a new picture has to be added
// to be tested.
const char* const kAllPictures[] = {
    "iStar",         "iParking", "iLamppost", "iPricer",     "iShopCircle", "iBunny1",
    "iBunny2",       "iBunny3",  "resWood",   "resTimber",   "resMetal",    "resProcessor",
    "resSmartphone", "resCar",   "resOil",    "resProperty", "resMoney",    "resAny",
};

// A picture the rasterizer half understands comes out blank or clipped, at the right size.
TEST(SharedPictures, EveryPictureIsDrawnWithinItsBox) {
  for (const char* picture : kAllPictures) {
    TexturePtr t = velora::Texture::fromSvg(picture, 1, 1);
    // In a 40 x 40 picture, more than 240 of the 1600 pixels must be mostly opaque.
    EXPECT_GT(inkShare(*t), 0.15) << picture << " is mostly empty";
    EXPECT_EQ(opaqueEdgePixels(*t), 0) << picture << " is cut at its edges";
  }
}

TEST(ResourceIconPictures, EveryKindHasItsOwnIconSizedForTheTopBar) {
  // ANY is left out because its icon is the fallback itself, and the comparison below would fail
  // for it.
  const char* const kinds[] = {
      ResourceTypes::WOOD,      ResourceTypes::TIMBER,     ResourceTypes::METAL,
      ResourceTypes::PROCESSOR, ResourceTypes::SMARTPHONE, ResourceTypes::CAR,
      ResourceTypes::OIL,       ResourceTypes::PROPERTY,   ResourceTypes::MONEY};
  TexturePtr fallback = ResourceIcons::getIconTexture(ResourceTypes::ANY);
  for (const char* kind : kinds) {
    // A kind whose picture can't be read would quietly show the crate.
    EXPECT_NE(ResourceIcons::getIconTexture(kind), fallback) << kind;
  }
  // Shown at the 1920 art scale in the top bar's 20 unit slot, and no smaller than readable.
  std::vector<const char*> all(std::begin(kinds), std::end(kinds));
  // The fallback icon has to meet the same size limits, so it joins the list for this second loop.
  all.push_back(ResourceTypes::ANY);
  for (const char* kind : all) {
    TexturePtr t = velora::Texture::fromSvg(ResourceIcons::getPictureName(kind), 1, 1);
    const double w = t->width() * Main::scaleFHDtoCD, h = t->height() * Main::scaleFHDtoCD;
    EXPECT_LE(w, 20) << kind;
    EXPECT_LE(h, 20) << kind;
    // Only the longer side has to reach 16, so a narrow icon of 18 x 9 passes, while one of 14 x
    // 15 fails.
    EXPECT_GE(std::max(w, h), 16) << kind;
  }
}

}  // namespace
