// Every blend mode on every renderer against its formula, alpha included.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/RenderTarget.h"
#include "velora/SdlPainter.h"
#include "velora/Texture.h"

using rendertest::SurfacePtr;
using velora::BlendMode;
using velora::Offscreen;
using velora::RendererKind;
using velora::SdlPainter;
using velora::Texture;
using velora::TextureSmoothing;
using velora::Vertex;

namespace {

// ground has no alpha byte, while colour and texel carry theirs in the lowest byte. texel counts
// only when textured is true.
struct Case {
  const char* what;
  BlendMode blend;
  std::uint32_t ground;  // 0xRRGGBB under the quad
  std::uint32_t colour;  // 0xRRGGBBAA of the quad's vertices: tint and object alpha
  bool textured;
  std::uint32_t texel;  // 0xRRGGBBAA of the texture's pixels
};

double channel(std::uint32_t c, int shift) { return double((c >> shift) & 255) / 255; }

// What the mode should give, per channel, from colours in 0..1 (the formula each means).
double expected(const Case& c, int shift) {
  // Without an alpha byte the ground's channels sit 8 bits lower: red is at shift 24 in colour but
  // at 16 here. So shift must be at least 8.
  double d = channel(c.ground, shift - 8);
  double s = channel(c.colour, shift), a = channel(c.colour, 0);
  if (c.textured) {
    s *= channel(c.texel, shift);
    a *= channel(c.texel, 0);
  }
  switch (c.blend) {
    case BlendMode::Add:
      // The sum stops at full brightness. In "add, half" red is 32 + 255 * 128/255 = 160.
      return std::min(1.0, d + s * a);
    case BlendMode::Multiply:
      // Alpha fades the factor towards 1, so white leaves the ground alone at any alpha. The faint
      // shadow's alpha of 20/255 takes red from 96 to 96 * 235/255, about 88.
      return d * (1 - a + a * s);
    case BlendMode::Screen:
      // Equal to 1 - (1 - d) * (1 - s * a), so it cannot pass 1. The caption at 70/255 lifts red
      // from 43 to 43 + 70 * 212/255, about 101.
      return d + s * a * (1 - d);
    case BlendMode::None:
      return s;
    // Normal blending: in "normal, half" red is 32 * 127/255 + 128, about 144.
    default:
      return d * (1 - a) + s * a;
  }
}

const Case kCases[] = {
    {"normal, half", BlendMode::Normal, 0x204060, 0xff8000ff, true, 0xffffff80},
    {"add, half", BlendMode::Add, 0x204060, 0xff000080, false, 0},
    {"add, texture and object alpha", BlendMode::Add, 0x204060, 0xffffff80, true, 0x80ff40c0},
    {"multiply, white at half changes nothing", BlendMode::Multiply, 0x6080a0, 0xffffff80, true,
     0xffffffff},
    {"multiply, a faint black shadow", BlendMode::Multiply, 0x6080a0, 0x00000014, false, 0},
    {"multiply, grey texture at 0.6", BlendMode::Multiply, 0xc0c0c0, 0xffffff99, true, 0x808080c0},
    {"multiply, opaque", BlendMode::Multiply, 0x00ff00, 0x808080ff, false, 0},
    {"screen, a caption at 70/255", BlendMode::Screen, 0x2b3350, 0xffffff46, true, 0xffffffff},
    {"screen, a transparent texel adds nothing", BlendMode::Screen, 0x2b3350, 0xffffffff, true,
     0xffffff00},
    {"screen, half a texel's alpha", BlendMode::Screen, 0x2b3350, 0xffffffff, true, 0xffffff80},
    {"screen, a coloured texture", BlendMode::Screen, 0x406080, 0xffffffc0, true, 0xff8000c0},
    {"screen, flat colour at half", BlendMode::Screen, 0x406080, 0x80c0ff80, false, 0},
    {"screen, opaque white", BlendMode::Screen, 0x406080, 0xffffffff, false, 0},
    {"none replaces", BlendMode::None, 0x406080, 0xff0000ff, false, 0},
};

class BlendModesTest : public testing::TestWithParam<RendererKind> {};

TEST_P(BlendModesTest, EachModeGivesItsFormula) {
  SKIP_WITHOUT_DISPLAY(GetParam());
  // The cases share one frame, each in its own 8 x 8 cell of a single row, so one read-back serves
  // them all.
  const int n = static_cast<int>(std::size(kCases)), cell = 8;
  auto target = Offscreen::open(GetParam(), n * cell, cell);
  ASSERT_NE(target, nullptr) << SDL_GetError();
  // Declared outside the painter's block so that the textures outlive both the frame and the
  // painter; t alone would let go of its texture at the end of each pass.
  std::vector<std::shared_ptr<Texture>> textures;
  SurfacePtr shot;
  {
    SdlPainter painter(target->renderer());
    painter.beginFrame(0x000000, {0, 0, double(n * cell), double(cell)}, 0x000000);
    for (int i = 0; i < n; ++i) {
      const Case& c = kCases[i];
      float x0 = float(i * cell), x1 = x0 + cell;
      // Corners run top left, top right, bottom left, bottom right, and the two triangles share
      // the edge from 1 to 2.
      int idx[6] = {0, 1, 2, 1, 3, 2};
      // Shifting makes room for full alpha, 0x204060 becoming 0x204060ff, so the quad blends over
      // exactly the ground colour.
      Vertex ground[4] = {{x0, 0, 0, 0, (c.ground << 8) | 0xff},
                          {x1, 0, 1, 0, (c.ground << 8) | 0xff},
                          {x0, float(cell), 0, 1, (c.ground << 8) | 0xff},
                          {x1, float(cell), 1, 1, (c.ground << 8) | 0xff}};
      painter.drawTriangles(nullptr, ground, 4, idx, 6, BlendMode::Normal,
                            TextureSmoothing::Bilinear, false);
      std::shared_ptr<Texture> t;
      if (c.textured) {
        // fromPixels takes 0xRRGGBBAA as its words.
        std::vector<std::uint32_t> px(4, c.texel);
        // All four texels are alike, so smoothing cannot change the colour wherever it samples.
        t = Texture::fromPixels(2, 2, px.data(), 1);
        textures.push_back(t);
      }
      Vertex quad[4] = {{x0, 0, 0, 0, c.colour},
                        {x1, 0, 1, 0, c.colour},
                        {x0, float(cell), 0, 1, c.colour},
                        {x1, float(cell), 1, 1, c.colour}};
      painter.drawTriangles(t, quad, 4, idx, 6, c.blend, TextureSmoothing::Bilinear, false);
    }
    painter.endFrame();
    shot.reset(target->readBack());
  }
  ASSERT_NE(shot, nullptr) << SDL_GetError();
  for (int i = 0; i < n; ++i) {
    // Reads the middle of the cell, clear of its edges: for case 1 that is row 4, column 12, byte
    // 48 of the row. Rows are stepped by pitch because they may be padded.
    const auto* p = static_cast<const std::uint8_t*>(shot->pixels) + (cell / 2) * shot->pitch +
                    (i * cell + cell / 2) * 4;
    // Channels 0, 1 and 2 map to shifts 24, 16 and 8. The picture's own alpha is not compared, and
    // 3 levels of 255 are allowed for rounding.
    for (int ch = 0; ch < 3; ++ch)
      EXPECT_NEAR(p[ch], expected(kCases[i], 24 - ch * 8) * 255, 3.0)
          << kCases[i].what << ", channel "
          << "rgb"[ch];
  }
}

INSTANTIATE_TEST_SUITE_P(Renderers, BlendModesTest, testing::ValuesIn(rendertest::kAllRenderers),
                         rendertest::rendererName);

}  // namespace
