// Every page of the game on the real game screen in full swing, opened as a player opens it
// (taps on its button, or the game's own call where no button exists), drawn by SDL's software
// renderer into an offscreen surface at two phone sizes: the steady frame with the page open,
// and the worst frame of its opening, from the tap to the end of its opening animation.
#include "support/Pages.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gameDisplay/GameDisplay.h"
#include "support/Figures.h"
#include "support/GameScreen.h"
#include "support/SoftwareTarget.h"
#include "velora/Clock.h"
#include "velora/SdlPainter.h"
#include "velora/Velora.h"

namespace {

using benchsupport::Page;
using benchsupport::PlayerStep;

// The game screen of one size with the renderer that draws it, both living as long as a
// player's run: pictures drawn once stay uploaded.
struct Screen {
  benchsupport::GameScreen& game;
  benchsupport::SoftwareTarget out;
  velora::SdlPainter painter;
  // The page left open, so the repetitions of its steady frame go on where the last one ended.
  const Page* shown = nullptr;
  // The worst frame of each page's first opening.
  std::map<std::string, double> firstOpen;
  Screen(int w, int h) : game(benchsupport::gameScreenAt(w, h)), out(w, h), painter(out.renderer) {
    painter.paintFrame(game.velora());
    SDL_RenderFlush(out.renderer);
  }
  gameDisplay::GameDisplay& display() { return *game.game().game(); }
};

std::unique_ptr<Screen> current;

Screen& screenAt(int w, int h) {
  if (!current || current->game.windowWidth() != w || current->game.windowHeight() != h) {
    current.reset();
    current = std::make_unique<Screen>(w, h);
  }
  return *current;
}

// One frame as the app plays it: the frame's input, the logical frame, then the drawing. What
// it took, ms.
double frame(Screen& s, const std::function<void()>& input = {}) {
  auto start = std::chrono::steady_clock::now();
  if (input) input();
  s.game.playFrame();
  s.painter.paintFrame(s.game.velora());
  SDL_RenderFlush(s.out.renderer);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Plays the steps a frame at a time, each tap held as a finger holds it; the worst frame, ms.
double play(Screen& s, const std::vector<PlayerStep>& steps) {
  double worst = 0;
  velora::Velora& v = s.game.velora();
  for (const PlayerStep& step : steps) {
    if (step.call) {
      worst = std::max(worst, frame(s, [&] { step.call(s.display()); }));
      continue;
    }
    velora::Point at = step.tapAt(s.display());
    worst = std::max(worst, frame(s, [&] { v.touchDownAt(at.x, at.y); }));
    for (int i = 1; i < benchsupport::TAP_FRAMES; ++i) worst = std::max(worst, frame(s));
    worst = std::max(worst, frame(s, [&] { v.touchUpAt(at.x, at.y); }));
  }
  return worst;
}

// Every frame drawn for that long; the worst, ms.
double frames(Screen& s, double ms) {
  double worst = 0;
  for (double t = 0; t < ms; t += velora::Clock::FRAME_MS) worst = std::max(worst, frame(s));
  return worst;
}

// Play goes on for that long, then one frame is drawn: what stays on the screen is drawn
// without paying for every frame on the way.
void settle(Screen& s, double ms) {
  s.game.game().advance(ms);
  frame(s);
}

constexpr double SETTLE_MS = 500;
// The frames after a page's opening animation where work put off by its show would fall.
constexpr double OPENING_TAIL_MS = 100;

// Closes the page left open, if any; false when it stays open.
bool closeShown(Screen& s) {
  const Page* page = std::exchange(s.shown, nullptr);
  if (!page) return true;
  play(s, page->close);
  settle(s, SETTLE_MS);
  return !page->isOpen(s.display());
}

// Opens the page from the home screen; the worst frame from the tap that opens it to the end of
// its opening animation, ms.
double open(Screen& s, const Page& page) {
  closeShown(s);
  double worst = std::max(play(s, page.open), frames(s, page.openingMs + OPENING_TAIL_MS));
  s.firstOpen.try_emplace(page.name, worst);
  s.shown = &page;
  return worst;
}

std::string sizeName(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

void pageFrame(benchmark::State& state, const Page& page, int w, int h) {
  Screen& s = screenAt(w, h);
  if (s.shown != &page) {
    open(s, page);
    settle(s, page.openingMs);
    play(s, page.view);
    settle(s, SETTLE_MS);
    if (!page.isOpen(s.display())) {
      state.SkipWithError(("the " + page.name + " page did not open").c_str());
      return;
    }
    // The first frame of each, to look at what is measured and compare it across changes.
    if (const char* dir = std::getenv("TYCOON_BENCH_PICTURES"); dir && *dir)
      IMG_SavePNG(
          s.out.surface,
          (std::string(dir) + "/page_" + page.name + "_" + sizeName(w, h) + ".png").c_str());
  }
  for (auto _ : state) {
    state.PauseTiming();
    s.game.playFrame();
    s.painter.resetStats();
    state.ResumeTiming();
    s.painter.paintFrame(s.game.velora());
    SDL_RenderFlush(s.out.renderer);
  }
  state.counters["geometryCalls"] = s.painter.geometryCalls();
  state.counters["triangles"] = s.painter.trianglesSubmitted();
  state.counters["copies"] = s.painter.rectanglesCopied();
  // Draws left out, and drawn only in part, under opaque ones drawn after them.
  state.counters["hidden"] = s.painter.drawsHidden();
  state.counters["cut"] = s.painter.drawsCut();
}

void pageOpen(benchmark::State& state, const Page& page, int w, int h) {
  Screen& s = screenAt(w, h);
  // Each opening shows the view last left (a tab, a magazine page), so the page comes from its
  // steady frame, or is opened to its view first. The first opening in a run makes the page's
  // pictures too; the figure is of the ones after.
  if (s.shown != &page) {
    open(s, page);
    play(s, page.view);
  }
  if (!closeShown(s)) {
    state.SkipWithError("the page left open did not close");
    return;
  }
  for (auto _ : state) {
    double worst = open(s, page);
    if (!page.isOpen(s.display())) {
      state.SkipWithError(("the " + page.name + " page did not open").c_str());
      return;
    }
    state.SetIterationTime(worst / 1e3);
    if (!closeShown(s)) {
      state.SkipWithError(("the " + page.name + " page did not close").c_str());
      return;
    }
  }
  state.counters["first_open_ms"] = s.firstOpen[page.name];
}

const std::pair<int, int> SIZES[] = {{540, 960}, {1080, 1920}};

std::string frameRun(const Page& p, int w, int h) {
  return "software_page_frame/" + p.name + "/" + sizeName(w, h);
}
std::string openRun(const Page& p, int w, int h) {
  return "page_open/" + p.name + "/" + sizeName(w, h);
}

std::vector<std::pair<std::string, std::string>> runsOf(std::string (*run)(const Page&, int, int),
                                                        int w, int h) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const Page& p : benchsupport::pages()) out.push_back({run(p, w, h), p.name});
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  // In size order, so each game screen is built once; each page's openings right after its
  // steady frame, so they show the view it was left at.
  for (auto [w, h] : SIZES)
    for (const Page& p : benchsupport::pages()) {
      benchmark::RegisterBenchmark(
          frameRun(p, w, h).c_str(),
          [&p, w = w, h = h](benchmark::State& s) { pageFrame(s, p, w, h); })
          ->Unit(benchmark::kMillisecond)
          ->Iterations(10)
          ->Repetitions(3)
          ->ReportAggregatesOnly(true);
      benchmark::RegisterBenchmark(
          openRun(p, w, h).c_str(),
          [&p, w = w, h = h](benchmark::State& s) { pageOpen(s, p, w, h); })
          ->Unit(benchmark::kMillisecond)
          ->UseManualTime()
          ->Iterations(1)
          ->Repetitions(3)
          ->ReportAggregatesOnly(true);
    }
  using benchsupport::fixedFigure;
  using benchsupport::worstTimeFigure;
  int code = benchsupport::runWithFigures(
      argc, argv,
      {worstTimeFigure("software_page_frame_540x960_ms", "page", runsOf(frameRun, 540, 960)),
       fixedFigure("software_page_frame_540x960_limit_ms", 10, "ms"),
       worstTimeFigure("software_page_frame_1080x1920_ms", "page", runsOf(frameRun, 1080, 1920)),
       fixedFigure("software_page_frame_1080x1920_limit_ms", 1000.0 / 30, "ms"),
       worstTimeFigure("page_open_worst_frame_540x960_ms", "page", runsOf(openRun, 540, 960)),
       fixedFigure("page_open_worst_frame_540x960_limit_ms", 1000.0 / 60, "ms"),
       worstTimeFigure("page_open_worst_frame_1080x1920_ms", "page", runsOf(openRun, 1080, 1920)),
       fixedFigure("page_open_worst_frame_1080x1920_limit_ms", 1000.0 / 30, "ms")});
  current.reset();
  benchsupport::closeGameScreen();
  return code;
}
