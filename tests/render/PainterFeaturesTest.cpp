// What the painter draws besides blending (smoothing, clips, the cached blur, large and
// repeated textures) looks the same on the GPU renderers as on the software one.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "render/RenderTarget.h"
#include "support/PictureDifference.h"
#include "velora/SdlPainter.h"
#include "velora/Texture.h"

using rendertest::SurfacePtr;
using velora::BlendMode;
using velora::Offscreen;
using velora::Rect;
using velora::RendererKind;
using velora::SdlPainter;
using velora::Texture;
using velora::TextureSmoothing;
using velora::Vertex;

namespace {

constexpr int kSide = 256;

// A picture with hard edges, soft gradients and transparent parts, w x h pixels.
std::shared_ptr<Texture> pattern(int w, int h) {
  std::vector<std::uint32_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint32_t r = 255u * x / std::max(1, w - 1), g = 255u * y / std::max(1, h - 1);
      std::uint32_t b = ((x * 8 / w) + (y * 8 / h)) % 2 ? 255 : 40;
      std::uint32_t a = (x * 4 / w) == 3 ? 128 : 255;
      px[static_cast<size_t>(y) * w + x] = (r << 24) | (g << 16) | (b << 8) | a;
    }
  return Texture::fromPixels(w, h, px.data(), 1);
}

// Soft colours only, w x h pixels.
std::shared_ptr<Texture> gradient(int w, int h) {
  std::vector<std::uint32_t> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint32_t r = 255u * x / (w - 1), g = 255u * y / (h - 1), b = 255u - r / 2;
      px[static_cast<size_t>(y) * w + x] = (r << 24) | (g << 16) | (b << 8) | 0xff;
    }
  return Texture::fromPixels(w, h, px.data(), 1);
}

void quad(SdlPainter& p, const std::shared_ptr<Texture>& t, Rect r, std::uint32_t rgba,
          TextureSmoothing smoothing = TextureSmoothing::Bilinear, double u1 = 1, double v1 = 1,
          bool repeat = false) {
  Vertex v[4] = {{float(r.x), float(r.y), 0, 0, rgba},
                 {float(r.right()), float(r.y), float(u1), 0, rgba},
                 {float(r.x), float(r.bottom()), 0, float(v1), rgba},
                 {float(r.right()), float(r.bottom()), float(u1), float(v1), rgba}};
  int idx[6] = {0, 1, 2, 1, 3, 2};
  p.drawTriangles(t, v, 4, idx, 6, BlendMode::Normal, smoothing, repeat);
}

struct Case {
  const char* name;
  std::function<void(SdlPainter&)> draw;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"atItsOwnSize",
       [](SdlPainter& p) {
         quad(p, pattern(200, 200), {20, 30, 200, 200}, ~0u);
       }},
      // Pictures and glyphs land between pixels; a quarter-size one is averaged down.
      {"betweenPixels",
       [](SdlPainter& p) {
         quad(p, pattern(100, 100), {10.4, 20.6, 100, 100}, ~0u);
         quad(p, pattern(100, 100), {130.7, 10.2, 100, 100}, 0xffffffa0);
         quad(p, pattern(200, 200), {20.3, 140.5, 50, 50}, ~0u);
         quad(p, pattern(200, 200), {90.5, 140.5, 100, 100}, ~0u);
       }},
      // Within a pixel of their own size (glyphs of a size between the atlas's steps): texel
      // for texel all the same.
      {"nearlyOwnSize",
       [](SdlPainter& p) {
         quad(p, pattern(100, 100), {10.3, 20.6, 99.4, 99.7}, ~0u);
         quad(p, pattern(120, 40), {20.5, 150.2, 120.6, 40.4}, 0xffffffc0);
       }},
      // The software renderer samples the nearest texel, so smoothing shows as steps: small
      // ones on a picture without hard edges.
      {"scaledUpSmooth",
       [](SdlPainter& p) {
         quad(p, gradient(80, 80), {10, 10, 236, 236}, ~0u);
       }},
      {"scaledDown",
       [](SdlPainter& p) {
         quad(p, pattern(600, 600), {8, 8, 240, 240}, ~0u);
       }},
      {"wideTexture",
       [](SdlPainter& p) {
         auto t = pattern(2400, 120);
         quad(p, t, {0, 20, 256, 64}, ~0u);
         // Only a part of it, as an atlas's sub-texture is drawn.
         Vertex v[4] = {{0, 120, 0.25f, 0, ~0u},
                        {256, 120, 0.5f, 0, ~0u},
                        {0, 240, 0.25f, 1, ~0u},
                        {256, 240, 0.5f, 1, ~0u}};
         int idx[6] = {0, 1, 2, 1, 3, 2};
         p.drawTriangles(t, v, 4, idx, 6, BlendMode::Normal, TextureSmoothing::Bilinear, false);
       }},
      {"tintAndAlpha",
       [](SdlPainter& p) {
         quad(p, nullptr, {0, 0, 256, 256}, 0x3050a0ff);
         quad(p, pattern(100, 100), {20, 20, 100, 100}, 0xff808080);
         quad(p, pattern(100, 100), {130, 130, 100, 100}, 0x80ffffc0);
       }},
      {"clipRects",
       [](SdlPainter& p) {
         p.pushClipRect({20.5, 30.25, 180, 150});
         p.pushClipRect({60, 10, 170, 200});
         quad(p, pattern(256, 256), {0, 0, 256, 256}, ~0u);
         p.popClip();
         quad(p, nullptr, {0, 200, 256, 56}, 0xff0000ff);
         p.popClip();
         quad(p, nullptr, {0, 240, 256, 16}, 0x00ff00ff);
       }},
      {"polygonClip",
       [](SdlPainter& p) {
         p.pushClipPolygon({{128, 10}, {246, 230}, {10, 200}});
         quad(p, pattern(256, 256), {0, 0, 256, 256}, ~0u);
         p.popClip();
       }},
      {"repeated",
       [](SdlPainter& p) {
         quad(p, pattern(40, 40), {0, 0, 256, 256}, ~0u, TextureSmoothing::Bilinear, 6.4, 6.4,
              true);
       }},
      // Shapes of one colour (drawn as rows of pixels by the software renderer), half
      // transparent where their triangles meet, and one shaded from its corners.
      {"flatShapes",
       [](SdlPainter& p) {
         std::vector<Vertex> v{{128, 128, 0, 0, 0x40c0ffa0}};
         std::vector<int> idx;
         for (int i = 0; i <= 24; ++i) {
           double a = i * 3.14159265 * 2 / 24;
           v.push_back(
               {float(128 + 110 * std::cos(a)), float(128 + 90 * std::sin(a)), 0, 0, 0x40c0ffa0});
           if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
         }
         p.drawTriangles(nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()),
                         BlendMode::Normal, TextureSmoothing::Bilinear, false);
         Vertex t[3] = {
             {20, 230, 0, 0, 0xff0000ff}, {236, 200, 0, 0, 0x00ff00ff}, {60, 60, 0, 0, 0x0000ff80}};
         int ti[3] = {0, 1, 2};
         p.drawTriangles(nullptr, t, 3, ti, 3, BlendMode::Normal, TextureSmoothing::Bilinear,
                         false);
       }},
      // A frozen picture at a quarter of the pixels, stretched smoothly over what shows of it:
      // the GPU's smoothing and the software renderer's scaled copy differ by a level or two.
      {"frozenAtAQuarter",
       [](SdlPainter& p) {
         int key = 0;
         p.pushClipRect({0, 16, 256, 200});
         p.drawCached(&key, {8, 0, 240, 256}, 0.25, 0, [&] {
           // A picture at four times the pixels it is drawn with in the picture, as the
           // game's pictures are, and a smooth one scaled.
           quad(p, pattern(120, 120), {8, 20, 120, 120}, ~0u);
           quad(p, gradient(80, 80), {136, 20, 100, 100}, ~0u);
           quad(p, nullptr, {8, 150, 100, 60}, 0xd04000ff);
           quad(p, nullptr, {140, 150, 100, 60}, 0x2080f080);
         });
         p.popClip();
       }},
      {"cachedBlur",
       [](SdlPainter& p) {
         static int key;
         p.drawCached(&key, {0, 0, 256, 256}, 0.5, 12, [&] {
           quad(p, nullptr, {0, 0, 256, 256}, 0xffffffff);
           quad(p, pattern(120, 120), {30, 40, 120, 120}, ~0u);
           quad(p, nullptr, {160, 20, 60, 200}, 0x202020ff);
           p.pushClipRect({0, 180, 256, 60});
           quad(p, nullptr, {0, 0, 256, 256}, 0xd04000ff);
           p.popClip();
         });
         p.invalidateCache(&key);
       }},
  };
  return all;
}

SurfacePtr draw(RendererKind kind, const Case& c) {
  auto target = Offscreen::open(kind, kSide, kSide);
  if (!target) return nullptr;
  SdlPainter painter(target->renderer());
  painter.beginFrame(0x000000, {0, 0, kSide, kSide}, 0x204030);
  c.draw(painter);
  painter.endFrame();
  return SurfacePtr(target->readBack());
}

class PainterFeaturesTest : public testing::TestWithParam<RendererKind> {};

TEST_P(PainterFeaturesTest, LookLikeTheSoftwareRenderersPictures) {
  SKIP_WITHOUT_DISPLAY(GetParam());
  for (const Case& c : cases()) {
    SurfacePtr soft = draw(RendererKind::Software, c), gpu = draw(GetParam(), c);
    ASSERT_NE(soft, nullptr) << SDL_GetError();
    ASSERT_NE(gpu, nullptr) << SDL_GetError();
    auto d = testsupport::comparePictures(soft.get(), gpu.get(), 0.12);
    EXPECT_LE(d.share(), 0.005) << c.name << ": " << d.differing << " pixels differ";
    if (d.share() > 0.005) {
      // Both pictures, to look at.
      auto dir = std::filesystem::temp_directory_path();
      std::string base = (dir / (std::string("painter-") + c.name)).string();
      IMG_SavePNG(soft.get(), (base + "-software.png").c_str());
      IMG_SavePNG(gpu.get(), (base + "-" + Offscreen::name(GetParam()) + ".png").c_str());
      std::printf("pictures: %s-*.png\n", base.c_str());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Renderers, PainterFeaturesTest,
                         testing::ValuesIn(rendertest::kGpuRenderers), rendertest::rendererName);

}  // namespace
