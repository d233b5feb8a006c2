/*
 * Checks textures through their sizes in units and pixels and through the bytes of their SDL
 * surfaces, without creating a window or renderer. Textures come from named pictures, raw pixels
 * or a drawn circle, and sub-textures share the surface of their root. That sharing is why
 * disposal is tested in both directions.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "velora/Texture.h"

using velora::Rect;
using velora::Texture;

namespace {

// Rows are stepped by pitch, which counts bytes and may exceed four times the width; alpha is the
// fourth byte of a pixel. The coordinates are not checked, and the texture must not be disposed,
// since its surface would then be null.
std::uint8_t alphaAt(const Texture& t, int x, int y) {
  SDL_Surface* s = t.surface();
  return static_cast<const std::uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3];
}

}  // namespace

TEST(TextureFromSvg, UnitsFollowScaleAndPixelsFollowPixelsPerUnit) {
  struct Case {
    double scale, ppu;
    double units;
    int pixels;
  };
  // goldCoin is 120 x 120 nominal pixels; pixel sizes are rounded up.
  for (Case c : {Case{1, 1, 120, 120}, Case{0.5, 2, 60, 120}, Case{0.25, 1.5, 30, 45},
                 Case{0.3333, 1, 39.996, 40}, Case{0.001, 1, 0.12, 1}}) {
    // Units are 120 times the scale, and pixels are units times ppu: 0.25 and 1.5 give 30 units
    // and 45 pixels. A picture of 0.12 units still gets one whole pixel.
    auto t = Texture::fromSvg("goldCoin", c.scale, c.ppu);
    EXPECT_NEAR(t->width(), c.units, 1e-9) << c.scale << " " << c.ppu;
    EXPECT_NEAR(t->height(), c.units, 1e-9);
    EXPECT_EQ(t->pixelWidth(), c.pixels) << c.scale << " " << c.ppu;
    EXPECT_EQ(t->pixelHeight(), c.pixels);
    EXPECT_EQ(t->surface()->w, c.pixels);
  }
}

TEST(TextureFromSvg, DrawsThePictureAndKeepsCornersClear) {
  auto t = Texture::fromSvg("goldCoin", 1, 1);
  EXPECT_EQ(alphaAt(*t, 60, 58), 255);  // the coin's face
  EXPECT_EQ(alphaAt(*t, 1, 1), 0);      // outside the round edge
  auto star = Texture::fromSvg("star", 1, 1);
  EXPECT_DOUBLE_EQ(star->width(), 100);
  EXPECT_DOUBLE_EQ(star->height(), 96);
}

TEST(TextureFromSvg, KnowsItsSizeBeforeItsPixelsAndDrawsNothingOnceDisposed) {
  auto t = Texture::fromSvg("goldCoin", 0.5, 2);
  EXPECT_EQ(t->pixelWidth(), 120);
  t->dispose();
  EXPECT_EQ(t->surface(), nullptr);
  // The pixel size does not depend on the surface, so it outlives it.
  EXPECT_EQ(t->pixelWidth(), 120);
}

TEST(TextureFromSvg, UnknownPictureThrows) {
  EXPECT_THROW(Texture::fromSvg("noSuchPicture", 1, 1), std::runtime_error);
}

TEST(TextureSub, FramesAreInRootUnitsAndNest) {
  auto root = Texture::fromPixels(200, 100, nullptr, 2);  // 100 x 50 units
  EXPECT_DOUBLE_EQ(root->width(), 100);
  EXPECT_DOUBLE_EQ(root->height(), 50);
  auto a = Texture::sub(root, {10, 5, 40, 20});
  // This frame is relative to a, so its origin lands at 10 + 5 and 5 + 5 in the root, and b names
  // the root, not a, as its root.
  auto b = Texture::sub(a, {5, 5, 10, 10});
  EXPECT_EQ(a->frame(), (Rect{10, 5, 40, 20}));
  EXPECT_EQ(b->frame(), (Rect{15, 10, 10, 10}));
  EXPECT_EQ(b->root(), root);
  EXPECT_EQ(b->surface(), root->surface());
  EXPECT_EQ(b->pixelWidth(), 20);
  EXPECT_DOUBLE_EQ(b->pixelsPerUnit(), 2);
}

TEST(TextureDispose, RootDisposeReachesSubsButSubDisposeLeavesRoot) {
  auto root = Texture::fromPixels(4, 4, nullptr, 1);
  auto a = Texture::sub(root, {0, 0, 2, 2});
  auto b = Texture::sub(root, {2, 2, 2, 2});
  a->dispose();
  EXPECT_TRUE(a->disposed());
  EXPECT_EQ(a->surface(), nullptr);
  EXPECT_FALSE(b->disposed());
  EXPECT_NE(root->surface(), nullptr);
  root->dispose();
  EXPECT_TRUE(b->disposed());
  EXPECT_EQ(b->surface(), nullptr);
}

TEST(TextureFromPixels, KeepsStraightRgbaAndBumpsVersionOnChange) {
  // Red sits in the highest byte of the value and comes first in memory. The second pixel keeps
  // red 0xff beside alpha 0x80, so colour is not multiplied by alpha.
  std::uint32_t px[2] = {0x11223344u, 0xff000080u};
  auto t = Texture::fromPixels(2, 1, px, 1);
  auto* p = static_cast<const std::uint8_t*>(t->surface()->pixels);
  EXPECT_EQ(p[0], 0x11);
  EXPECT_EQ(p[3], 0x44);
  EXPECT_EQ(p[4], 0xff);
  EXPECT_EQ(p[7], 0x80);
  auto v = t->version();
  t->pixelsChanged();
  EXPECT_GT(t->version(), v);
  EXPECT_THROW(Texture::fromPixels(0, 3, nullptr, 1), std::runtime_error);
}

TEST(TextureFilledCircle, OpaqueInsideClearOutsideSoftAtTheEdge) {
  // The diameter is 21, so centre and radius are both 10.5. The middle of pixel (3, 2) is 7 and 8
  // units from the centre, a distance of about 10.63, right at the edge.
  auto t = Texture::filledCircle(21, 0x3366cc, 1);
  ASSERT_EQ(t->pixelWidth(), 21);
  EXPECT_EQ(alphaAt(*t, 10, 10), 255);  // centre
  EXPECT_EQ(alphaAt(*t, 0, 0), 0);      // corner, far outside
  EXPECT_EQ(alphaAt(*t, 10, 2), 255);   // well inside, near the top
  // The edge crosses pixel (3, 2): partly covered.
  int edge = alphaAt(*t, 3, 2);
  EXPECT_GT(edge, 30);
  EXPECT_LT(edge, 225);
  // All the coverage adds up to the circle's area.
  double sum = 0;
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) sum += alphaAt(*t, x, y) / 255.0;
  // The area is about 346.4, so the tolerance is roughly one per cent.
  EXPECT_NEAR(sum, M_PI * 10.5 * 10.5, 3.5);
  // Coverage falls along a diagonal from the centre outwards.
  EXPECT_GE(alphaAt(*t, 4, 4), alphaAt(*t, 3, 3));
  EXPECT_GE(alphaAt(*t, 3, 3), alphaAt(*t, 2, 2));
  auto* p = static_cast<const std::uint8_t*>(t->surface()->pixels);
  EXPECT_EQ(p[(10 * t->surface()->pitch) + 10 * 4 + 0], 0x33);
  EXPECT_EQ(p[(10 * t->surface()->pitch) + 10 * 4 + 2], 0xcc);
}
