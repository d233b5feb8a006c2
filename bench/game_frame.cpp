// The real game screen drawn each frame: by SDL's software renderer into an offscreen surface
// at two phone sizes, by a painter that only records the draws (the framework's own cost), and
// beside them one full-screen texture copy at each size, the fill limit of the same renderer.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/Figures.h"
#include "support/GameScreen.h"
#include "support/RecordingPainter.h"
#include "support/SoftwareTarget.h"
#include "velora/SdlPainter.h"
#include "velora/Velora.h"

namespace {

using benchsupport::gameScreenAt;

void softwareFrame(benchmark::State& state, int w, int h) {
  auto& screen = gameScreenAt(w, h);
  benchsupport::SoftwareTarget out(w, h);
  velora::SdlPainter painter(out.renderer);
  painter.paintFrame(screen.velora());  // uploads the pictures once
  SDL_RenderFlush(out.renderer);
  // The first frame, the same in every run, to compare the picture across changes (the
  // benchmark is called more than once, the game going on).
  static std::set<int> shown;
  if (const char* dir = std::getenv("TYCOON_BENCH_PICTURES"); dir && *dir && shown.insert(w).second)
    IMG_SavePNG(out.surface, (std::string(dir) + "/software_frame_" + std::to_string(w) + "x" +
                              std::to_string(h) + ".png")
                                 .c_str());
  for (auto _ : state) {
    state.PauseTiming();
    screen.playFrame();
    painter.resetStats();
    state.ResumeTiming();
    painter.paintFrame(screen.velora());
    SDL_RenderFlush(out.renderer);
  }
  state.counters["geometryCalls"] = painter.geometryCalls();
  state.counters["triangles"] = painter.trianglesSubmitted();
  state.counters["copies"] = painter.rectanglesCopied();
}

void frameworkFrame(benchmark::State& state, int w, int h) {
  auto& screen = gameScreenAt(w, h);
  benchsupport::RecordingPainter painter;
  screen.velora().render(painter);
  for (auto _ : state) {
    state.PauseTiming();
    screen.playFrame();
    state.ResumeTiming();
    painter.begin();
    screen.velora().render(painter);
  }
  state.counters["draws"] = double(painter.used);
  state.counters["triangles"] = painter.triangles;
}

void gameLogicFrame(benchmark::State& state, int w, int h) {
  auto& screen = gameScreenAt(w, h);
  for (auto _ : state) screen.playFrame();
}

void fillLimit(benchmark::State& state, int w, int h) {
  benchsupport::SoftwareTarget out(w, h);
  SDL_Texture* t =
      SDL_CreateTexture(out.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  std::vector<Uint32> px(std::size_t(w) * h, 0x80C0A0E0u);
  SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    SDL_RenderCopy(out.renderer, t, nullptr, nullptr);
    SDL_RenderFlush(out.renderer);
  }
  SDL_DestroyTexture(t);
}

void add(const char* name, void (*fn)(benchmark::State&, int, int), int w, int h) {
  benchmark::RegisterBenchmark(
      (std::string(name) + "/" + std::to_string(w) + "x" + std::to_string(h)).c_str(),
      [fn, w, h](benchmark::State& s) { fn(s, w, h); })
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  // In size order, so each game screen is built once.
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
    add("software_frame", softwareFrame, w, h);
    if (w == 540) {
      add("framework_frame", frameworkFrame, w, h);
      add("game_logic_frame", gameLogicFrame, w, h);
    }
    add("fill_limit", fillLimit, w, h);
  }
  int code = benchsupport::runWithFigures(
      argc, argv,
      {benchsupport::timeFigure("software_frame_540x960_ms", "software_frame/540x960"),
       benchsupport::timeFigure("software_frame_1080x1920_ms", "software_frame/1080x1920"),
       benchsupport::timeFigure("framework_frame_ms", "framework_frame/540x960"),
       benchsupport::fixedFigure("framework_frame_limit_ms", 1, "ms"),
       benchsupport::timeFigure("game_logic_frame_ms", "game_logic_frame/540x960"),
       benchsupport::timeFigure("fill_limit_540x960_ms", "fill_limit/540x960"),
       benchsupport::timeFigure("fill_limit_1080x1920_ms", "fill_limit/1080x1920"),
       benchsupport::fixedFigure("frame_budget_60hz_ms", 1000.0 / 60.0, "ms")});
  benchsupport::closeGameScreen();
  return code;
}
