#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "velora/BlurFilter.h"
#include "velora/Canvas.h"
#include "velora/Clock.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/SdlPainter.h"
#include "velora/SoftwareCopy.h"
#include "velora/Sprite.h"
#include "velora/Texture.h"
#include "velora/Velora.h"

using velora::BlendMode;
using velora::Point;
using velora::Rect;
using velora::SdlPainter;
using velora::Texture;
using velora::TextureSmoothing;
using velora::Vertex;

namespace {

// A 100 x 100 pixel canvas with a software renderer, cleared to black.
class PainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    painter = std::make_unique<SdlPainter>(renderer);
    painter->beginFrame(0x000000, {0, 0, 100, 100}, 0x000000);
  }
  void TearDown() override {
    painter.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // lean: how far the bottom edge is shifted right, so the quad is no upright rectangle.
  void quad(const std::shared_ptr<Texture>& t, Rect r, std::uint32_t rgba, double u1 = 1,
            double v1 = 1, BlendMode blend = BlendMode::Normal, bool repeat = false,
            TextureSmoothing smoothing = TextureSmoothing::None, double lean = 0) {
    Vertex v[4] = {{float(r.x), float(r.y), 0, 0, rgba},
                   {float(r.right()), float(r.y), float(u1), 0, rgba},
                   {float(r.x + lean), float(r.bottom()), 0, float(v1), rgba},
                   {float(r.right() + lean), float(r.bottom()), float(u1), float(v1), rgba}};
    int idx[6] = {0, 1, 2, 1, 3, 2};
    painter->drawTriangles(t, v, 4, idx, 6, blend, smoothing, repeat);
  }
  // 0xRRGGBB of a pixel once everything is drawn.
  std::uint32_t rgb(int x, int y) {
    painter->flush();
    SDL_RenderFlush(renderer);
    auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlPainter> painter;
};

std::shared_ptr<Texture> solid(std::uint32_t rgba, int w = 2, int h = 2) {
  std::vector<std::uint32_t> px(w * h, rgba);
  return Texture::fromPixels(w, h, px.data(), 1);
}

double area(const std::vector<SdlPainter::ClipVertex>& poly) {
  double a = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    auto& p = poly[i];
    auto& q = poly[(i + 1) % poly.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return std::abs(a) / 2;
}

}  // namespace

TEST_F(PainterTest, BatchesConsecutiveDrawsOfOneTextureAndBlend) {
  // Leaning quads: upright ones are copied, not batched, by the software renderer.
  auto a = solid(0xff0000ff), b = solid(0x00ff00ff);
  struct Case {
    const char* what;
    std::vector<int> pattern;  // 0: texture a, 1: texture b, 2: flat colour, 3: a with add
    int calls;
  };
  for (const Case& c :
       {Case{"same texture", {0, 0, 0, 0, 0, 0}, 1}, Case{"alternating", {0, 1, 0, 1}, 4},
        Case{"runs", {0, 0, 1, 1, 2, 2}, 3}, Case{"blend change", {0, 0, 3, 3, 0}, 3}}) {
    painter->resetStats();
    for (size_t i = 0; i < c.pattern.size(); ++i) {
      Rect r{double(i * 10), 0, 8, 8};
      switch (c.pattern[i]) {
        case 0:
          quad(a, r, 0xffffffff, 1, 1, BlendMode::Normal, false, TextureSmoothing::None, 1);
          break;
        case 1:
          quad(b, r, 0xffffffff, 1, 1, BlendMode::Normal, false, TextureSmoothing::None, 1);
          break;
        case 2:
          quad(nullptr, r, 0x0000ffff, 1, 1, BlendMode::Normal, false, TextureSmoothing::None, 1);
          break;
        default:
          quad(a, r, 0xffffffff, 1, 1, BlendMode::Add, false, TextureSmoothing::None, 1);
          break;
      }
    }
    painter->flush();
    EXPECT_EQ(painter->geometryCalls(), c.calls) << c.what;
    EXPECT_EQ(painter->trianglesSubmitted(), int(c.pattern.size()) * 2) << c.what;
    EXPECT_EQ(painter->rectanglesCopied(), 0) << c.what;
  }
}

TEST_F(PainterTest, UprightQuadsAreCopiedTexelForTexel) {
  // 32 texels of distinct reds in a row, drawn at their own size from fractional places and
  // stretched to twice it: every texel shows, in order, none dropped or doubled at 1:1.
  std::vector<std::uint32_t> px(32);
  for (int i = 0; i < 32; ++i) px[i] = (std::uint32_t(i * 8) << 24) | 0xff;
  auto row = Texture::fromPixels(32, 1, px.data(), 1);
  struct Case {
    double x, width;
    int first;  // the pixel that shows texel 0
  };
  for (Case c : {Case{10, 32, 10}, Case{10.7, 32, 11}, Case{30.25, 64, 30}}) {
    painter->beginFrame(0x000000, {0, 0, 100, 100}, 0x000000);
    painter->resetStats();
    quad(row, {c.x, 5, c.width, 4}, 0xffffffff);
    int scale = int(c.width) / 32;
    for (int i = 0; i < int(c.width); ++i)
      ASSERT_EQ(rgb(c.first + i, 6) >> 16, std::uint32_t(i / scale * 8)) << c.x << " pixel " << i;
    EXPECT_EQ(rgb(c.first + int(c.width), 6), 0u) << c.x;
    EXPECT_EQ(painter->rectanglesCopied(), 1);
    EXPECT_EQ(painter->geometryCalls(), 0);
  }
}

TEST_F(PainterTest, GradientsAlongOneSideAreFilledAsAGpuShadesThem) {
  // Black to white down the rows, then across the columns, flat and on a white texture: each
  // pixel takes the colour at its centre, without triangles.
  struct Case {
    bool down;
    bool textured;
  };
  for (Case c : {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
    painter->beginFrame(0x000000, {0, 0, 100, 100}, 0x000000);
    painter->resetStats();
    std::uint32_t black = 0x000000ff, white = 0xffffffff;
    std::uint32_t corner[4] = {black, c.down ? black : white, c.down ? white : black, white};
    Vertex v[4] = {{10, 10, 0, 0, corner[0]},
                   {90, 10, 1, 0, corner[1]},
                   {10, 90, 0, 1, corner[2]},
                   {90, 90, 1, 1, corner[3]}};
    int idx[6] = {0, 1, 2, 1, 3, 2};
    painter->drawTriangles(c.textured ? solid(0xffffffff, 4, 4) : nullptr, v, 4, idx, 6,
                           BlendMode::Normal, TextureSmoothing::None, false);
    for (int k = 0; k < 80; k += 7) {
      int x = c.down ? 50 : 10 + k, y = c.down ? 10 + k : 50;
      double expected = 255 * (k + 0.5) / 80;
      EXPECT_NEAR(double(rgb(x, y) >> 16), expected, 1) << c.down << c.textured << " at " << k;
      EXPECT_EQ(rgb(x, y), rgb(c.down ? 20 : x, c.down ? y : 80)) << "one colour across";
    }
    EXPECT_EQ(painter->geometryCalls(), 0);
  }
}

TEST_F(PainterTest, FourCornerShadesFollowTheTwoTrianglesAndTheirPicture) {
  // Black, red, green and white corners: each half of the quad shades from its own three.
  auto shaded = [&](const std::shared_ptr<Texture>& t) {
    Vertex v[4] = {{0, 0, 0, 0, 0x000000ffu},
                   {80, 0, 1, 0, 0xff0000ffu},
                   {0, 80, 0, 1, 0x00ff00ffu},
                   {80, 80, 1, 1, 0xffffffffu}};
    int idx[6] = {0, 1, 2, 1, 3, 2};
    painter->drawTriangles(t, v, 4, idx, 6, BlendMode::Normal, TextureSmoothing::None, false);
  };
  auto white = solid(0xffffffff, 4, 4);
  for (int round = 0; round < 2; ++round) {  // the second time from the kept pixels
    painter->beginFrame(0x000000, {0, 0, 100, 100}, 0x000000);
    painter->resetStats();
    shaded(round == 0 ? nullptr : white);
    // (20, 20) lies in the top-left triangle: a quarter red, a quarter green.
    std::uint32_t tl = rgb(20, 20), br = rgb(60, 60);
    EXPECT_NEAR(double(tl >> 16), 255 * 20.5 / 80, 2);
    EXPECT_NEAR(double((tl >> 8) & 255), 255 * 20.5 / 80, 2);
    EXPECT_EQ(tl & 255, 0u);
    // (60, 60) in the bottom-right one, which has white at its corner.
    EXPECT_NEAR(double(br & 255), 255 * (1 - 2 * (1 - 60.5 / 80)), 2);
    EXPECT_EQ(painter->geometryCalls(), 0);
    painter->endFrame();
  }
  // The picture under the shade changes: so does what is drawn.
  auto* px = static_cast<std::uint8_t*>(white->surface()->pixels);
  for (int i = 0; i < 16; ++i) px[i * 4 + 0] = 0;
  white->pixelsChanged();
  painter->beginFrame(0x000000, {0, 0, 100, 100}, 0x000000);
  shaded(white);
  EXPECT_EQ(rgb(60, 60) >> 16, 0u);
}

TEST_F(PainterTest, APictureThatGrewIsUploadedAtItsNewSize) {
  // A glyph atlas grows between frames: red pixels, then green ones beside them.
  auto page = solid(0xff0000ff, 4, 4);
  quad(page, {0, 0, 40, 40}, 0xffffffff);
  EXPECT_EQ(rgb(20, 20), 0xff0000u);
  page->growPixels(8, 4);
  auto* px = static_cast<std::uint8_t*>(page->surface()->pixels);
  for (int y = 0; y < 4; ++y)
    for (int x = 4; x < 8; ++x) {
      std::uint8_t* p = px + y * page->surface()->pitch + x * 4;
      p[0] = 0, p[1] = 255, p[2] = 0, p[3] = 255;
    }
  page->pixelsChanged();
  auto right = Texture::sub(page, {4, 0, 4, 4});
  Vertex v[4] = {
      {50, 50, 0.5f, 0, ~0u}, {90, 50, 1, 0, ~0u}, {50, 90, 0.5f, 1, ~0u}, {90, 90, 1, 1, ~0u}};
  int idx[6] = {0, 1, 2, 1, 3, 2};
  painter->drawTriangles(right, v, 4, idx, 6, BlendMode::Normal, TextureSmoothing::None, false);
  quad(page, {0, 50, 20, 40}, 0xffffffff, 0.5);  // the old half, still red
  EXPECT_EQ(rgb(70, 70), 0x00ff00u);
  EXPECT_EQ(rgb(10, 70), 0xff0000u);
  EXPECT_EQ(page->pixelWidth(), 8);
}

TEST_F(PainterTest, ACopysTintStaysWithTheCopy) {
  auto white = solid(0xffffffff);
  quad(white, {0, 0, 40, 40}, 0xff0000ff);  // copied, tinted red
  quad(white, {50, 0, 40, 40}, 0xffffffff, 1, 1, BlendMode::Normal, false, TextureSmoothing::None,
       2);                                   // leaning: triangles of the same texture, untinted
  quad(white, {0, 50, 40, 40}, 0xffffffff);  // copied again, white
  EXPECT_EQ(rgb(20, 20), 0xff0000u);
  EXPECT_EQ(rgb(70, 20), 0xffffffu);
  EXPECT_EQ(rgb(20, 70), 0xffffffu);
  EXPECT_EQ(painter->rectanglesCopied(), 2);
}

TEST_F(PainterTest, MirroredAndSeeThroughQuads) {
  // Two texels, red then green: mirrored either way, green comes first where it should.
  std::uint32_t px[2] = {0xff0000ffu, 0x00ff00ffu};
  auto pair = Texture::fromPixels(2, 1, px, 1);
  Vertex across[4] = {
      {40, 0, 0, 0, ~0u}, {0, 0, 1, 0, ~0u}, {40, 10, 0, 1, ~0u}, {0, 10, 1, 1, ~0u}};
  Vertex upside[4] = {
      {50, 40, 0, 1, ~0u}, {90, 40, 1, 1, ~0u}, {50, 0, 0, 0, ~0u}, {90, 0, 1, 0, ~0u}};
  int idx[6] = {0, 1, 2, 1, 3, 2};
  painter->drawTriangles(pair, across, 4, idx, 6, BlendMode::Normal, TextureSmoothing::None, false);
  painter->drawTriangles(pair, upside, 4, idx, 6, BlendMode::Normal, TextureSmoothing::None, false);
  EXPECT_EQ(rgb(5, 5), 0x00ff00u);
  EXPECT_EQ(rgb(35, 5), 0xff0000u);
  EXPECT_EQ(rgb(55, 20), 0xff0000u);
  EXPECT_EQ(rgb(85, 20), 0x00ff00u);
  // Fully transparent: nothing to draw, unless it replaces what is there.
  quad(nullptr, {0, 50, 40, 40}, 0xffffff00);
  EXPECT_EQ(rgb(20, 70), 0u);
}

TEST_F(PainterTest, QuarterTurnedAndMirroredPicturesShowEveryTexelInPlace) {
  // 8 x 8 texels, each its own colour (red from the column, green from the row), turned by
  // quarter turns, mirrored or not, at their own size and at four times it: each pixel shows
  // the texel at its centre, as a GPU without smoothing shows it.
  std::vector<std::uint32_t> px(64);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      px[y * 8 + x] = (std::uint32_t(x * 32) << 24) | (y * 32 << 16) | 0xff;
  auto grid = Texture::fromPixels(8, 8, px.data(), 1);
  struct Case {
    const char* what;
    float uv[4][2];  // texture coordinates of the top-left, top-right, bottom-left, bottom-right
  };
  const Case cases[] = {
      {"turned right", {{0, 1}, {0, 0}, {1, 1}, {1, 0}}},
      {"turned left", {{1, 0}, {1, 1}, {0, 0}, {0, 1}}},
      {"turned right, mirrored", {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
      {"turned left, mirrored", {{1, 1}, {1, 0}, {0, 1}, {0, 0}}},
  };
  for (const Case& c : cases)
    for (int side : {8, 32}) {
      painter->beginFrame(0x000000, {0, 0, 100, 100}, 0x000000);
      const float x0 = 10, y0 = 20;
      Vertex v[4];
      for (int i = 0; i < 4; ++i)
        v[i] = {x0 + (i % 2) * side, y0 + (i / 2) * side, c.uv[i][0], c.uv[i][1], ~0u};
      int idx[6] = {0, 1, 2, 1, 3, 2};
      painter->drawTriangles(grid, v, 4, idx, 6, BlendMode::Normal, TextureSmoothing::None, false);
      int wrong = 0;
      for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
          // The texture coordinates at the pixel's centre, from the corners.
          double fx = (x + 0.5) / side, fy = (y + 0.5) / side;
          double u = c.uv[0][0] + (c.uv[1][0] - c.uv[0][0]) * fx + (c.uv[2][0] - c.uv[0][0]) * fy;
          double w = c.uv[0][1] + (c.uv[1][1] - c.uv[0][1]) * fx + (c.uv[2][1] - c.uv[0][1]) * fy;
          std::uint32_t want = (std::uint32_t(std::floor(u * 8)) * 32 << 16) |
                               (std::uint32_t(std::floor(w * 8)) * 32 << 8);
          if (rgb(int(x0) + x, int(y0) + y) != want) ++wrong;
        }
      EXPECT_EQ(wrong, 0) << c.what << ", " << side << " pixels a side";
    }
}

TEST_F(PainterTest, APictureShownLargerOrSmallerIsMadeAtTheSizeItIsShown) {
  // The coin made at one pixel per unit and drawn at its own size is what a coin made at two
  // (or half a) pixel per unit shows drawn at the same size in units.
  auto pixels = [&] {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < 70; ++y)
      for (int x = 0; x < 70; ++x) out.push_back(rgb(x, y));
    return out;
  };
  quad(Texture::fromSvg("goldCoin", 0.5, 1), {5, 5, 60, 60}, ~0u, 1, 1, BlendMode::Normal, false,
       TextureSmoothing::Bilinear);
  auto own = pixels();
  for (double density : {2.0, 0.5, 1.5}) {
    painter->beginFrame(0x000000, {0, 0, 100, 100}, 0x000000);
    painter->resetStats();
    quad(Texture::fromSvg("goldCoin", 0.5, density), {5, 5, 60, 60}, ~0u, 1, 1, BlendMode::Normal,
         false, TextureSmoothing::Bilinear);
    EXPECT_EQ(pixels(), own) << density;
    EXPECT_EQ(painter->picturesMade(), 1) << density;
    painter->endFrame();
  }
}

TEST_F(PainterTest, APictureWhoseSizeChangesIsMadeAgainOnlyOnceItsSizeHolds) {
  auto coin = Texture::fromSvg("goldCoin", 0.5, 1);
  struct Frame {
    std::vector<double> sizes;  // the coin drawn at these sizes, in one frame
    int made;                   // pictures made so far
    double stretch = 1;         // its height to its width
  };
  const Frame frames[] = {
      {{40}, 1},        // seen the first time
      {{36}, 1},        // growing or shrinking: drawn from what there is
      {{32}, 1},        //
      {{32}, 2},        // its size held
      {{32}, 2},        // made once
      {{20, 24}, 2},    // a change again
      {{20, 24}, 4},    // two of it at two sizes
      {{60}, 4},        // its own size: drawn from its own pixels
      {{40}, 4, 0.5},   // stretched out of its shape, which a picture made keeps
      {{40}, 4, 0.5},   //
      {{50}, 4, 1.01},  // stretched by less than a pixel
      {{50}, 5, 1.01},  //
  };
  painter->resetStats();
  for (size_t i = 0; i < std::size(frames); ++i) {
    painter->beginFrame(0x000000, {0, 0, 100, 100}, 0x000000);
    for (double side : frames[i].sizes)
      quad(coin, {0, 0, side, side * frames[i].stretch}, ~0u, 1, 1, BlendMode::Normal, false,
           TextureSmoothing::Bilinear);
    painter->endFrame();
    EXPECT_EQ(painter->picturesMade(), frames[i].made) << "frame " << i;
  }
}

TEST_F(PainterTest, DrawsTintedTexturesAndFlatColours) {
  quad(solid(0xffffffff), {0, 0, 50, 50}, 0x00ff00ff);
  quad(nullptr, {50, 50, 50, 50}, 0x3366ccff);
  quad(solid(0xff0000ff), {50, 0, 50, 50}, 0xffffff80);  // half transparent over black
  EXPECT_EQ(rgb(25, 25), 0x00ff00u);
  EXPECT_EQ(rgb(75, 75), 0x3366ccu);
  EXPECT_NEAR(double(rgb(75, 25) >> 16), 128, 2);
}

TEST_F(PainterTest, ViewportScalesAndOffsetsStageUnits) {
  painter->setViewport(2, 10, 20);
  quad(nullptr, {0, 0, 10, 10}, 0xffffffff);  // pixels 10..30 by 20..40
  EXPECT_EQ(rgb(11, 21), 0xffffffu);
  EXPECT_EQ(rgb(29, 39), 0xffffffu);
  EXPECT_EQ(rgb(9, 25), 0u);
  EXPECT_EQ(rgb(31, 25), 0u);
  EXPECT_EQ(rgb(15, 41), 0u);
}

TEST_F(PainterTest, NestedClipRectsIntersectAndPopRestores) {
  painter->pushClipRect({10, 10, 50, 50});
  painter->pushClipRect({40, 40, 50, 50});
  quad(nullptr, {0, 0, 100, 100}, 0xff0000ff);
  EXPECT_EQ(rgb(50, 50), 0xff0000u);  // inside both
  EXPECT_EQ(rgb(20, 20), 0u);         // only in the outer
  EXPECT_EQ(rgb(70, 70), 0u);         // only in the inner
  painter->popClip();
  quad(nullptr, {0, 0, 100, 100}, 0x00ff00ff);
  EXPECT_EQ(rgb(20, 20), 0x00ff00u);
  EXPECT_EQ(rgb(70, 70), 0u);
  // Disjoint clips leave nothing to draw.
  painter->pushClipRect({80, 80, 10, 10});
  painter->resetStats();
  quad(nullptr, {0, 0, 100, 100}, 0x0000ffff);
  painter->flush();
  EXPECT_EQ(painter->geometryCalls(), 0);
  painter->popClip();
  painter->popClip();
  painter->popClip();  // one pop too many is harmless
  quad(nullptr, {0, 0, 100, 100}, 0xffffffff);
  EXPECT_EQ(rgb(95, 95), 0xffffffu);
}

// A list clipped at a bar's edge must not show a pixel row past the bar's fill: the clip
// takes the same pixels as a fill of its rectangle, with edges anywhere inside a pixel.
TEST_F(PainterTest, AClipTakesThePixelsAFillOfItsRectangleTakes) {
  struct Case {
    double scale;
    Rect rect;
  };
  const Case cases[] = {
      {1, {10.6, 10.4, 30.5, 20.25}},
      {1, {5.25, 5.75, 40.5, 40.5}},
      {540.0 / 303.75, {3.3, 20, 40, 30}},  // 1 unit = 1.78 pixels: edges at 35.56, 88.89
      {1080.0 / 303.75, {2.1, 10.1, 20, 13.3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << ": " << c.rect.x << "," << c.rect.y << " "
                                    << c.rect.width << "x" << c.rect.height);
    painter->beginFrame(0x000000, {0, 0, 100, 100}, 0x000000);
    painter->setViewport(c.scale, 0, 0);
    quad(nullptr, c.rect, 0x00ff00ff);
    std::vector<bool> filled;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) filled.push_back(rgb(x, y) != 0);
    painter->beginFrame(0x000000, {0, 0, 100, 100}, 0x000000);
    painter->setViewport(c.scale, 0, 0);
    painter->pushClipRect(c.rect);
    quad(nullptr, {0, 0, 100, 100}, 0xff0000ff);
    painter->popClip();
    int differ = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) differ += (rgb(x, y) != 0) != filled[y * 100 + x];
    EXPECT_EQ(differ, 0);
  }
}

TEST(PainterClipTriangle, KeepsThePartInsideAConvexPolygonOfEitherWinding) {
  SdlPainter::ClipVertex tri[3] = {
      {0, 0, 0, 0, 255, 0, 0, 255}, {10, 0, 1, 0, 255, 0, 0, 255}, {0, 10, 0, 1, 255, 0, 0, 255}};
  std::vector<Point> square{{0, 0}, {5, 0}, {5, 5}, {0, 5}};
  std::vector<Point> reversed(square.rbegin(), square.rend());
  for (const auto& poly : {square, reversed}) {
    auto kept = SdlPainter::clipTriangle(tri, poly);
    // The square lies under the hypotenuse except its far corner: 25 - 0 = 25.
    EXPECT_NEAR(area(kept), 25, 1e-9);
    for (auto& v : kept) {
      EXPECT_LE(v.x, 5 + 1e-9);
      EXPECT_LE(v.y, 5 + 1e-9);
      EXPECT_NEAR(v.u, v.x / 10, 1e-9);  // attributes interpolated with the position
    }
  }
  std::vector<Point> cut{{0, 0}, {8, 0}, {8, 8}, {0, 8}};
  EXPECT_NEAR(area(SdlPainter::clipTriangle(tri, cut)), 50 - 2 * 2, 1e-9);  // two corners cut
  std::vector<Point> away{{20, 20}, {30, 20}, {30, 30}};
  EXPECT_TRUE(SdlPainter::clipTriangle(tri, away).empty());
}

TEST_F(PainterTest, PolygonClipShapesWhatIsDrawn) {
  painter->pushClipPolygon({{50, 10}, {90, 50}, {50, 90}, {10, 50}});  // a diamond
  quad(nullptr, {0, 0, 100, 100}, 0xffffffff);
  painter->popClip();
  EXPECT_EQ(rgb(50, 50), 0xffffffu);
  EXPECT_EQ(rgb(15, 15), 0u);
  EXPECT_EQ(rgb(85, 85), 0u);
  EXPECT_EQ(rgb(50, 14), 0xffffffu);
}

TEST_F(PainterTest, RepeatTilesTheTexture) {
  std::vector<std::uint32_t> px(16, 0xff0000ffu);  // red | blue, 8 pixels each
  std::fill(px.begin() + 8, px.end(), 0x0000ffffu);
  auto stripes = Texture::fromPixels(16, 1, px.data(), 1);
  quad(stripes, {0, 0, 100, 20}, 0xffffffff, 2, 1, BlendMode::Normal, true);
  // Two copies across: red, blue, red, blue in quarters.
  EXPECT_EQ(rgb(10, 10), 0xff0000u);
  EXPECT_EQ(rgb(40, 10), 0x0000ffu);
  EXPECT_EQ(rgb(60, 10), 0xff0000u);
  EXPECT_EQ(rgb(90, 10), 0x0000ffu);
  painter->resetStats();
  quad(stripes, {0, 30, 100, 20}, 0xffffffff, 2, 1, BlendMode::Normal, true);
  painter->flush();
  EXPECT_EQ(painter->geometryCalls(), 1);  // still one batch
}

TEST_F(PainterTest, ChangedPixelsAreUploadedAgainEvenInsideABatch) {
  auto t = solid(0xff0000ffu);
  quad(t, {0, 0, 40, 40}, 0xffffffff);
  EXPECT_EQ(rgb(20, 20), 0xff0000u);
  auto* p = static_cast<std::uint8_t*>(t->surface()->pixels);
  for (int i = 0; i < 4; ++i) {
    p[i * 4] = 0;
    p[i * 4 + 1] = 255;
  }
  t->pixelsChanged();
  quad(t, {50, 50, 40, 40}, 0xffffffff);
  EXPECT_EQ(rgb(70, 70), 0x00ff00u);
}

TEST_F(PainterTest, BlendModes) {
  quad(nullptr, {0, 0, 100, 100}, 0x00ff00ff);
  quad(nullptr, {0, 0, 50, 50}, 0xff0000ff, 1, 1, BlendMode::Add);
  quad(nullptr, {50, 0, 50, 50}, 0x808080ff, 1, 1, BlendMode::Multiply);
  quad(nullptr, {0, 50, 50, 50}, 0xff000000, 1, 1, BlendMode::None);  // replaces, alpha too
  EXPECT_EQ(rgb(25, 25), 0xffff00u);
  EXPECT_NEAR(double((rgb(75, 25) >> 8) & 255), 128, 2);
  EXPECT_EQ(rgb(75, 25) >> 16, 0u);
  EXPECT_EQ(rgb(25, 75), 0xff0000u);
}

TEST_F(PainterTest, DisposedTexturesDrawNothing) {
  auto t = solid(0xffffffffu);
  t->dispose();
  painter->resetStats();
  quad(t, {0, 0, 100, 100}, 0xffffffff);
  EXPECT_EQ(rgb(50, 50), 0u);
  EXPECT_EQ(painter->geometryCalls(), 0);
  // Disposed after being batched but before the batch went out (a leaning quad is batched;
  // an upright one is copied at once).
  auto late = solid(0xffffffffu);
  quad(late, {0, 0, 90, 100}, 0xffffffff, 1, 1, BlendMode::Normal, false, TextureSmoothing::None,
       5);
  late->dispose();
  EXPECT_EQ(rgb(50, 50), 0u);
}

TEST_F(PainterTest, FlatShapesCoverEachPixelOnceInTheirOrder) {
  // A square as a fan of four triangles about its centre, half transparent: a pixel on an
  // edge two triangles share is blended once, like any other. Then a shaded triangle over it.
  Vertex v[5] = {{50, 50, 0, 0, 0xffffff80},
                 {20, 20, 0, 0, 0xffffff80},
                 {80, 20, 0, 0, 0xffffff80},
                 {80, 80, 0, 0, 0xffffff80},
                 {20, 80, 0, 0, 0xffffff80}};
  int fan[12] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1};
  painter->drawTriangles(nullptr, v, 5, fan, 12, BlendMode::Normal, TextureSmoothing::Bilinear,
                         false);
  std::uint32_t half = rgb(30, 50);
  EXPECT_NEAR(double(half >> 16), 128, 2);
  for (auto [x, y] : {std::pair{50, 50}, {50, 30}, {35, 35}, {65, 65}, {20, 20}, {79, 79}})
    EXPECT_EQ(rgb(x, y), half) << x << "," << y;
  for (auto [x, y] : {std::pair{19, 50}, {80, 50}, {50, 19}, {50, 80}})
    EXPECT_EQ(rgb(x, y), 0u) << x << "," << y;
  Vertex shaded[3] = {
      {0, 0, 0, 0, 0xff0000ff}, {60, 0, 0, 0, 0x0000ffff}, {0, 60, 0, 0, 0x0000ffff}};
  int tri[3] = {0, 1, 2};
  painter->drawTriangles(nullptr, shaded, 3, tri, 3, BlendMode::Normal, TextureSmoothing::Bilinear,
                         false);
  // Over the square, drawn after it: opaque, mostly blue.
  EXPECT_GT(rgb(22, 22) & 0xff, 0x90u);
  EXPECT_LT(rgb(22, 22) >> 16, 0x70u);
  EXPECT_EQ(rgb(60, 60), half);
}

TEST_F(PainterTest, CachedPictureHoldsOnlyWhatShowsAtItsResolution) {
  // Two pixels a unit: a region of 100 x 100 units reaching past a clip of 30 x 20 units.
  painter->setViewport(2, 0, 0);
  int key = 0;
  painter->pushClipRect({10, 10, 30, 20});
  ASSERT_TRUE(painter->drawCached(&key, {0, 0, 100, 100}, 0.25, 0, [&] {
    quad(nullptr, {0, 0, 100, 100}, 0x00ff00ff);
  }));
  painter->popClip();
  const auto& pictures = painter->cachedPictures();
  const auto* place = pictures.placeOf(&key);
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->area.x, 20);
  EXPECT_EQ(place->area.y, 20);
  EXPECT_EQ(place->area.w, 60);
  EXPECT_EQ(place->area.h, 40);
  // A quarter of those pixels each way, not the whole region nor the full size.
  EXPECT_EQ(pictures.pixelSize(&key).x, 15);
  EXPECT_EQ(pictures.pixelSize(&key).y, 10);
  // The software renderer keeps it stretched once, to copy it texel for texel.
  EXPECT_EQ(pictures.heldSize(&key).x, 60);
  EXPECT_EQ(pictures.heldSize(&key).y, 40);
  // Shown stretched over the clip's pixels and nowhere else.
  EXPECT_EQ(rgb(50, 40), 0x00ff00u);
  EXPECT_EQ(rgb(10, 10), 0u);
  EXPECT_EQ(rgb(90, 40), 0u);
}

TEST_F(PainterTest, CachedPictureBlendsOnlyWhereItIsSeeThrough) {
  // Over red: a picture opaque blue at the left, half see-through green at the right, clear
  // below them; copied as it is where opaque and blended elsewhere, each frame alike.
  int key = 0;
  auto content = [&] {
    quad(nullptr, {0, 0, 48, 60}, 0x0000ffff);
    quad(nullptr, {52, 0, 48, 60}, 0x00ff0080);
  };
  for (int frame = 0; frame < 2; ++frame) {
    painter->beginFrame(0x000000, {0, 0, 100, 100}, 0xff0000);
    ASSERT_TRUE(painter->drawCached(&key, {0, 0, 100, 100}, 0.25, 0, content));
    painter->endFrame();
    EXPECT_EQ(rgb(20, 30), 0x0000ffu) << frame;
    std::uint32_t half = rgb(80, 30);
    EXPECT_NEAR(double(half >> 16), 0x7f, 3) << frame;
    EXPECT_NEAR(double((half >> 8) & 0xff), 0x80, 3) << frame;
    EXPECT_EQ(half & 0xff, 0u) << frame;
    EXPECT_EQ(rgb(50, 90), 0xff0000u) << frame;
  }
}

TEST_F(PainterTest, CachedPictureGoesOnceAFrameEndsWithoutIt) {
  int key = 0, draws = 0;
  auto content = [&] {
    ++draws;
    quad(nullptr, {0, 0, 50, 50}, 0xffffffff);
  };
  ASSERT_TRUE(painter->drawCached(&key, {0, 0, 50, 50}, 0.5, 0, content));
  painter->endFrame();
  // Drawn every frame, it is kept and not drawn again.
  for (int frame = 0; frame < 3; ++frame) {
    painter->beginFrame(0x000000, {0, 0, 100, 100}, 0x000000);
    ASSERT_TRUE(painter->drawCached(&key, {0, 0, 50, 50}, 0.5, 0, content));
    painter->endFrame();
  }
  EXPECT_EQ(draws, 1);
  EXPECT_TRUE(painter->hasCached(&key));
  // A frame without it (the freeze lifted, the object gone) gives its pixels back.
  painter->beginFrame(0x000000, {0, 0, 100, 100}, 0x000000);
  painter->endFrame();
  EXPECT_FALSE(painter->hasCached(&key));
  EXPECT_EQ(painter->cachedPictures().count(), 0);
}

TEST_F(PainterTest, CachedPictureIsMadeAgainForANewViewport) {
  int key = 0, draws = 0;
  auto content = [&] {
    ++draws;
    quad(nullptr, {0, 0, 20, 20}, 0xffffffff);
  };
  ASSERT_TRUE(painter->drawCached(&key, {0, 0, 20, 20}, 0.5, 0, content));
  painter->setViewport(2, 10, 0);  // the window was resized
  ASSERT_TRUE(painter->drawCached(&key, {0, 0, 20, 20}, 0.5, 0, content));
  EXPECT_EQ(draws, 2);
  EXPECT_EQ(rgb(45, 30), 0xffffffu);
}

TEST_F(PainterTest, CachedDrawingRunsOnceUntilInvalidatedAndIsBlurred) {
  int key = 0, draws = 0;
  auto content = [&] {
    ++draws;
    quad(nullptr, {0, 0, 50, 100}, 0xffffffff);  // a hard edge at x = 50
  };
  Rect region{0, 0, 100, 100};
  ASSERT_TRUE(painter->drawCached(&key, region, 0.5, 8, content));
  EXPECT_EQ(draws, 1);
  EXPECT_TRUE(painter->hasCached(&key));
  ASSERT_TRUE(painter->drawCached(&key, region, 0.5, 8, content));
  EXPECT_EQ(draws, 1);
  // Far from the edge the picture keeps its colours; at the edge it is soft.
  EXPECT_GT(rgb(10, 50) >> 16, 240u);
  EXPECT_LT(rgb(90, 50) >> 16, 15u);
  std::uint32_t mid = rgb(50, 50) >> 16;
  EXPECT_GT(mid, 60u);
  EXPECT_LT(mid, 200u);
  painter->invalidateCache(&key);
  EXPECT_FALSE(painter->hasCached(&key));
  ASSERT_TRUE(painter->drawCached(&key, region, 0.5, 8, content));
  EXPECT_EQ(draws, 2);
}

namespace {

// Pixels of random opaque colours, the same each run.
std::shared_ptr<Texture> noise(int w, int h, std::uint32_t alpha = 0xff) {
  std::vector<std::uint32_t> px(static_cast<size_t>(w) * h);
  std::uint32_t seed = 12345;
  for (auto& p : px) {
    seed = seed * 1664525u + 1013904223u;
    p = (seed & 0xffffff00u) | alpha;
  }
  return Texture::fromPixels(w, h, px.data(), 1);
}

// A software renderer over its own w x h surface.
struct Canvas2 {
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  Canvas2(int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  ~Canvas2() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // How many channels of two canvases' pixels differ by more than `by`.
  int differing(const Canvas2& o, int by = 0) const {
    SDL_RenderFlush(renderer);
    SDL_RenderFlush(o.renderer);
    int n = 0;
    for (int y = 0; y < surface->h; ++y)
      for (int x = 0; x < surface->w * 4; ++x) {
        int a = static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x];
        int b = static_cast<const std::uint8_t*>(o.surface->pixels)[y * o.surface->pitch + x];
        if (std::abs(a - b) > by) ++n;
      }
    return n;
  }
};

}  // namespace

TEST(PainterFrame, LeavesOutWhatOpaqueDrawsAfterItHideAndKeepsThePicture) {
  // A page over a frozen list: the list's picture, a veil, a square the sheet hides, the sheet,
  // a label on it and a bar over the top.
  struct Case {
    const char* what;
    double sheetAlpha;
    BlendMode sheetBlend;
    bool shape;  // a flat shape of many triangles rather than a quad
    bool hides;
  };
  const Case cases[] = {{"an opaque sheet", 1.0, BlendMode::Normal, false, true},
                        {"an opaque shape", 1.0, BlendMode::Normal, true, true},
                        {"a sheet a little see-through", 0.99, BlendMode::Normal, false, false},
                        {"a sheet added", 1.0, BlendMode::Add, false, false}};
  // Each painter draws its own tree: a texture is uploaded to one renderer at a time.
  auto build = [](velora::Velora& v, const Case& c) {
    auto list = std::make_shared<velora::Sprite>();
    list->addChild(std::make_shared<velora::Image>(noise(100, 100)));
    auto freeze = std::make_shared<velora::BlurFilter>(0, 0.25);
    freeze->cache();
    list->setFilter(freeze);
    v.stage().addChild(list);
    auto veil = std::make_shared<velora::Quad>(100, 100, 0x000000);
    veil->setAlpha(0.6);
    v.stage().addChild(veil);
    auto under = std::make_shared<velora::Quad>(10, 10, 0x00ff00);
    under->setPosition(40, 40);
    v.stage().addChild(under);
    std::shared_ptr<velora::DisplayObject> sheet;
    if (c.shape) {
      auto oval = std::make_shared<velora::Canvas>();
      oval->beginFill(0xffffff);
      oval->drawEllipse(40, 30, 40, 30);
      oval->endFill();
      sheet = oval;
    } else {
      sheet = std::make_shared<velora::Quad>(80, 60, 0xffffff);
    }
    sheet->setPosition(10.3, 20.6);  // edges between pixels
    sheet->setAlpha(c.sheetAlpha);
    sheet->setBlendMode(c.sheetBlend);
    v.stage().addChild(sheet);
    auto label = std::make_shared<velora::Image>(noise(10, 10));
    label->setPosition(20, 30);
    v.stage().addChild(label);
    v.stage().addChild(std::make_shared<velora::Quad>(100, 15, 0x2040ff));  // the bar
  };
  for (const Case& c : cases) {
    velora::Clock clock;
    velora::Velora v(100, 100, 100, 100, &clock), w(100, 100, 100, 100, &clock);
    build(v, c);
    build(w, c);
    Canvas2 planned(100, 100), plain(100, 100);
    SdlPainter framePainter(planned.renderer), plainPainter(plain.renderer);
    for (int frame = 0; frame < 2; ++frame) {
      framePainter.resetStats();
      framePainter.paintFrame(v);
      // The same tree drawn draw by draw, nothing planned.
      plainPainter.setViewport(1, 0, 0);
      plainPainter.beginFrame(v.stage().nativeColor(), {0, 0, 100, 100}, v.stage().color());
      plainPainter.pushClipRect({0, 0, 100, 100});
      w.render(plainPainter);
      plainPainter.endFrame();
      EXPECT_EQ(planned.differing(plain), 0) << c.what << ", frame " << frame;
    }
    // Only an opaque sheet hides the square under it.
    EXPECT_EQ(framePainter.drawsHidden(), c.hides ? 1 : 0) << c.what;
    // Drawn only where they show: the canvas colour, the frozen picture and the veil under the
    // bar (and the sheet), and the sheet under its label.
    EXPECT_EQ(framePainter.drawsCut(), 4) << c.what;
  }
}

TEST_F(PainterTest, APictureUnderAShapedMaskIsCopiedInTheMasksShape) {
  auto picture = noise(60, 60);
  painter->resetStats();
  painter->pushClipPolygon({{50, 10}, {90, 50}, {50, 90}, {10, 50}});  // a diamond
  quad(picture, {20, 20, 60, 60}, 0xffffffff);
  painter->popClip();
  rgb(0, 0);
  EXPECT_EQ(painter->rectanglesCopied(), 1);
  EXPECT_EQ(painter->geometryCalls(), 0);
  const auto* texels = static_cast<const std::uint8_t*>(picture->surface()->pixels);
  int wrong = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      double cx = x + 0.5, cy = y + 0.5;
      bool inDiamond = std::abs(cx - 50) + std::abs(cy - 50) <= 40;
      bool inQuad = x >= 20 && x < 80 && y >= 20 && y < 80;
      std::uint32_t want = 0;
      if (inDiamond && inQuad) {
        const std::uint8_t* t = texels + ((y - 20) * 60 + (x - 20)) * 4;
        want = (std::uint32_t(t[0]) << 16) | (std::uint32_t(t[1]) << 8) | t[2];
      }
      if (rgb(x, y) != want) ++wrong;
    }
  EXPECT_EQ(wrong, 0);
}

TEST(PainterCopies, ALargeFadedOrStretchedPictureLooksAsWhenFadedAsItIsCopied) {
  // Pieces small enough are tinted and stretched by SDL as they are copied; one large picture
  // is made faded and stretched once it holds and then copied as it is, or, while its fade
  // changes from frame to frame, tinted as copied.
  struct Case {
    const char* what;
    int side;                          // of the picture, drawn over 256 x 256 pixels
    std::vector<std::uint32_t> tints;  // frame after frame
  };
  const Case cases[] = {
      {"held, then fading a frame at a time, then held again",
       256,
       {0xffc08080u, 0xffc08080u, 0xffc08060u, 0xe0c08040u, 0xe0c08040u}},
      {"stretched to twice its size, held", 128, {~0u, ~0u, ~0u}},
      {"stretched and faded", 128, {0xffc08080u, 0xffc08080u}},
  };
  for (const Case& c : cases) {
    // One picture for each renderer.
    auto pictureA = noise(c.side, c.side, 0xc0), pictureB = noise(c.side, c.side, 0xc0);
    Canvas2 whole(256, 256), pieces(256, 256);
    SdlPainter a(whole.renderer), b(pieces.renderer);
    auto draw = [&](SdlPainter& p, Rect r, std::uint32_t tint) {
      const auto& picture = &p == &a ? pictureA : pictureB;
      float u0 = float(r.x / 256), v0 = float(r.y / 256), u1 = float(r.right() / 256),
            v1 = float(r.bottom() / 256);
      Vertex q[4] = {{float(r.x), float(r.y), u0, v0, tint},
                     {float(r.right()), float(r.y), u1, v0, tint},
                     {float(r.x), float(r.bottom()), u0, v1, tint},
                     {float(r.right()), float(r.bottom()), u1, v1, tint}};
      int idx[6] = {0, 1, 2, 1, 3, 2};
      p.drawTriangles(picture, q, 4, idx, 6, BlendMode::Normal, TextureSmoothing::None, false);
    };
    for (std::uint32_t tint : c.tints) {
      for (SdlPainter* p : {&a, &b}) {
        p->beginFrame(0x000000, {0, 0, 256, 256}, 0x336699);
        p->resetStats();
      }
      draw(a, {0, 0, 256, 256}, tint);
      for (int y = 0; y < 256; y += 64)
        for (int x = 0; x < 256; x += 64) draw(b, {double(x), double(y), 64, 64}, tint);
      a.endFrame();
      b.endFrame();
      EXPECT_EQ(a.rectanglesCopied(), 1) << c.what << std::hex << " " << tint;
      EXPECT_EQ(a.geometryCalls(), 0) << c.what << std::hex << " " << tint;
      // SDL rounds its tint and blend a little otherwise.
      EXPECT_EQ(whole.differing(pieces, 2), 0) << c.what << std::hex << " " << tint;
    }
  }
}

TEST(PainterShapes, FilledAsFewRectanglesAsTheirRowsAllow) {
  auto fan = [](std::vector<SDL_FPoint> ring, Uint8 alpha) {
    std::vector<SDL_Vertex> tris;
    for (std::size_t i = 1; i + 1 < ring.size(); ++i)
      for (SDL_FPoint p : {ring[0], ring[i], ring[i + 1]})
        tris.push_back({p, {255, 255, 255, alpha}, {0, 0}});
    return tris;
  };
  auto area = [](const std::vector<SDL_Rect>& rects) {
    long a = 0;
    for (const SDL_Rect& r : rects) a += long(r.w) * r.h;
    return a;
  };
  struct Case {
    const char* what;
    std::vector<SDL_Vertex> triangles;
    bool join;
    std::size_t rects;  // 0: any number
    long pixels;
  };
  std::vector<SDL_Vertex> twice = fan({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, 128);
  std::vector<SDL_Vertex> again = twice;
  twice.insert(twice.end(), again.begin(), again.end());
  const Case cases[] = {
      {"a square of two triangles", fan({{0, 0}, {40, 0}, {40, 30}, {0, 30}}, 255), true, 1,
       40 * 30},
      {"an octagon's fan",
       fan({{10, 0}, {30, 0}, {40, 10}, {40, 30}, {30, 40}, {10, 40}, {0, 30}, {0, 10}}, 255), true,
       21, 40 * 40 - 4 * 50},
      // Drawn twice half see-through, each pixel is given twice, as the triangles would be.
      {"a see-through square drawn twice", twice, false, 0, 2 * 40 * 40},
  };
  for (const Case& c : cases) {
    std::vector<SDL_Rect> rects;
    velora::SoftwareCopy::spanRects(c.triangles.data(), c.triangles.size(), c.join, rects);
    if (c.rects) {
      EXPECT_EQ(rects.size(), c.rects) << c.what;
    }
    EXPECT_EQ(area(rects), c.pixels) << c.what;
  }
}

TEST(PainterShapes, AShapeMovedByWholePixelsKeepsItsPixelsMoved) {
  Canvas2 canvas(64, 64);
  velora::SoftwareCopy copy(canvas.renderer);
  std::vector<SDL_Vertex> shape;
  for (SDL_FPoint p : {SDL_FPoint{3, 1}, {30, 4}, {12, 29}, {30, 4}, {40, 33}, {12, 29}})
    shape.push_back({p, {255, 255, 255, 255}, {0, 0}});
  std::vector<SDL_Rect> at = copy.filledRects(shape.data(), shape.size(), true);
  for (SDL_Vertex& v : shape) {
    v.position.x += 5;
    v.position.y += 7;
  }
  std::vector<SDL_Rect> moved = copy.filledRects(shape.data(), shape.size(), true), fresh;
  velora::SoftwareCopy::spanRects(shape.data(), shape.size(), true, fresh);
  ASSERT_EQ(moved.size(), fresh.size());
  ASSERT_EQ(moved.size(), at.size());
  for (std::size_t i = 0; i < moved.size(); ++i) {
    EXPECT_TRUE(SDL_RectEquals(&moved[i], &fresh[i])) << i;
    EXPECT_EQ(moved[i].x, at[i].x + 5) << i;
    EXPECT_EQ(moved[i].y, at[i].y + 7) << i;
  }
}

TEST(PainterShapes, ALargeTranslucentFillLooksAsSdlBlendsIt) {
  // Each frame over stripes: a large see-through rectangle and a large see-through shape, the
  // same pixels as SDL's own blended fills of them, as their fade and colour change.
  struct Frame {
    SDL_Color colour;
  };
  const Frame frames[] = {
      {{200, 40, 90, 0x20}}, {{200, 40, 90, 0x80}}, {{200, 40, 90, 0xe0}}, {{10, 220, 120, 0x7f}}};
  Canvas2 ours(400, 400), sdls(400, 400);
  SdlPainter painter(ours.renderer);
  std::vector<SDL_Vertex> shape;
  for (SDL_FPoint p : {SDL_FPoint{5, 205}, {395, 230}, {5, 395}, {395, 230}, {395, 395}, {5, 395}})
    shape.push_back({p, {0, 0, 0, 0}, {0, 0}});
  for (const Frame& f : frames) {
    painter.beginFrame(0x000000, {0, 0, 400, 400}, 0x000000);
    for (Canvas2* c : {&ours, &sdls}) {
      SDL_SetRenderDrawBlendMode(c->renderer, SDL_BLENDMODE_NONE);
      for (int x = 0; x < 400; x += 10) {
        SDL_SetRenderDrawColor(c->renderer, Uint8(x), Uint8(255 - x / 2), Uint8(x * 7), 255);
        SDL_Rect stripe{x, 0, 10, 400};
        SDL_RenderFillRect(c->renderer, &stripe);
      }
    }
    std::uint32_t rgba = std::uint32_t(f.colour.r) << 24 | std::uint32_t(f.colour.g) << 16 |
                         std::uint32_t(f.colour.b) << 8 | f.colour.a;
    Vertex q[4] = {
        {5, 5, 0, 0, rgba}, {395, 5, 0, 0, rgba}, {5, 200, 0, 0, rgba}, {395, 200, 0, 0, rgba}};
    int idx[6] = {0, 1, 2, 1, 3, 2};
    painter.drawTriangles(nullptr, q, 4, idx, 6, BlendMode::Normal, TextureSmoothing::None, false);
    std::vector<Vertex> corners;
    std::vector<int> order;
    for (const SDL_Vertex& v : shape) {
      order.push_back(static_cast<int>(corners.size()));
      corners.push_back({v.position.x, v.position.y, 0, 0, rgba});
    }
    painter.drawTriangles(nullptr, corners.data(), static_cast<int>(corners.size()), order.data(),
                          static_cast<int>(order.size()), BlendMode::Normal, TextureSmoothing::None,
                          false);
    painter.endFrame();
    painter.flush();

    SDL_SetRenderDrawBlendMode(sdls.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdls.renderer, f.colour.r, f.colour.g, f.colour.b, f.colour.a);
    SDL_Rect top{5, 5, 390, 195};
    SDL_RenderFillRect(sdls.renderer, &top);
    std::vector<SDL_Rect> rows;
    velora::SoftwareCopy::spanRects(shape.data(), shape.size(), false, rows);
    SDL_RenderFillRects(sdls.renderer, rows.data(), static_cast<int>(rows.size()));
    EXPECT_GT(painter.rectanglesCopied(), 0);
    // SDL rounds a blended copy a little otherwise than a blended fill.
    EXPECT_EQ(ours.differing(sdls, 2), 0) << int(f.colour.a);
  }
}
