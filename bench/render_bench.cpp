// Frame cost of the framework's renderer beside plain SDL_RenderGeometry calls drawing the
// same triangles, both with the software renderer into an offscreen surface.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/RecordingPainter.h"
#include "velora/Clock.h"
#include "velora/Font.h"
#include "velora/Image.h"
#include "velora/SdlPainter.h"
#include "velora/TextField.h"
#include "velora/Texture.h"
#include "velora/Velora.h"

namespace {

// Draws one fixed scene in two ways and reports time, geometry calls and triangles for each. Both
// benchmarks share the scene and its renderer, built on first use. The framework run goes through
// the display tree on every pass, while the plain run records the tree's draws once, converts them
// before timing starts and then only replays them. The clock never advances, so the scene stands
// still between passes.
constexpr int W = 540, H = 960;

// Owns the display tree and the SDL surface and renderer. The clock is declared before the tree
// that takes its address, so it is built first and outlives it.
struct Scene {
  velora::Clock clock;
  std::unique_ptr<velora::Velora> v;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;

  Scene() {
    clock.makeCurrent();
    v = std::make_unique<velora::Velora>(W, H, W, H, &clock);
    std::string sans = velora::FontRegistry::findFontFile("DejaVuSans.ttf");
    // With no font file found, the name stays unregistered and the text fields are still added.
    if (!sans.empty()) velora::FontRegistry::registerFont("benchSans", sans);
    std::vector<std::shared_ptr<velora::Texture>> pictures = {
        velora::Texture::fromSvg("goldCoin", 0.3, 1), velora::Texture::fromSvg("star", 0.3, 1),
        velora::Texture::fromSvg("moneyBag", 0.3, 1),
        velora::Texture::filledCircle(24, 0xffffff, 1)};
    for (int i = 0; i < 2000; ++i) {
      // Runs of one picture, as lists of rows show them.
      auto img = std::make_shared<velora::Image>(pictures[(i / 50) % pictures.size()]);
      // Scatters the pictures with their origin at least 40 pixels from the right and bottom
      // edges: number 100 lands at 200, 700.
      img->setPosition((i * 37) % (W - 40), (i * 53) % (H - 40));
      v->stage().addChild(img);
    }
    // Added after the pictures, so the texts lie above them. The growing amount makes each string
    // different.
    for (int i = 0; i < 200; ++i) {
      auto tf = std::make_shared<velora::TextField>(
          160, 24, "Profit " + std::to_string(i * 1250) + " $ · Прибыль", "benchSans", 13,
          0x203040);
      tf->setPosition((i * 71) % (W - 160), (i * 29) % (H - 24));
      v->stage().addChild(tf);
    }
    surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~Scene() {
    // The tree goes first, then the renderer, and last the surface it draws into.
    v.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

Scene& scene() {
  static Scene s;
  return s;
}

void BM_FrameworkFrame(benchmark::State& state) {
  Scene& s = scene();
  velora::SdlPainter painter(s.renderer);
  for (auto _ : state) {
    // Clears the counts on every pass, so the counters below describe the last frame and not a
    // sum.
    painter.resetStats();
    painter.paintFrame(*s.v);
    // SDL may queue draw commands. The flush makes the drawing happen inside the timed pass.
    SDL_RenderFlush(s.renderer);
  }
  state.counters["geometryCalls"] = painter.geometryCalls();
  state.counters["triangles"] = painter.trianglesSubmitted();
}
BENCHMARK(BM_FrameworkFrame)->Unit(benchmark::kMillisecond);

void BM_PlainRenderGeometry(benchmark::State& state) {
  Scene& s = scene();
  benchsupport::RecordingPainter rec;
  s.v->render(rec);
  // The same triangles, already in SDL's vertex form, one call per draw.
  std::map<velora::Texture*, SDL_Texture*> uploaded;
  struct Call {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  std::vector<Call> calls;
  int triangles = 0;
  for (std::size_t i = 0; i < rec.used; ++i) {
    auto& d = rec.draws[i];
    SDL_Texture* t = nullptr;
    if (d.texture && d.texture->surface()) {
      // Draws sharing a picture share one SDL texture: the map yields null on first sight and the
      // filled slot afterwards. Draws without a picture keep a null texture and show their vertex
      // colours alone.
      auto& slot = uploaded[d.texture.get()];
      if (!slot) {
        slot = SDL_CreateTextureFromSurface(s.renderer, d.texture->surface());
        SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
      }
      t = slot;
    }
    Call c{t, {}, d.indices};
    // Unpacks colour from the high byte down: 0x80C0A0E0 becomes red 0x80, green 0xC0, blue 0xA0,
    // alpha 0xE0.
    for (auto& v : d.vertices)
      c.vertices.push_back(
          {{v.x, v.y},
           {Uint8(v.rgba >> 24), Uint8(v.rgba >> 16), Uint8(v.rgba >> 8), Uint8(v.rgba)},
           {v.u, v.v}});
    triangles += int(c.indices.size() / 3);
    calls.push_back(std::move(c));
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
    for (auto& c : calls)
      SDL_RenderGeometry(s.renderer, c.texture, c.vertices.data(), int(c.vertices.size()),
                         c.indices.data(), int(c.indices.size()));
    SDL_RenderFlush(s.renderer);
  }
  state.counters["geometryCalls"] = double(calls.size());
  state.counters["triangles"] = triangles;
  // The renderer belongs to the shared scene and lives on, so the textures made here are freed by
  // hand.
  for (auto& [k, t] : uploaded) SDL_DestroyTexture(t);
}
BENCHMARK(BM_PlainRenderGeometry)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
