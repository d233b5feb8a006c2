// The real game binary played as a player plays it, headless with SDL's software renderer at
// 1080 x 1920: a game in full swing, every page that a button opens opened by its taps and
// closed again, then the peak of its resident memory.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/Figures.h"
#include "support/GameProcess.h"
#include "support/PageScript.h"
#include "support/PlayedGame.h"

namespace {

void peakMemory(benchmark::State& state) {
  constexpr int W = 1080, H = 1920;
  benchsupport::PageScript script = benchsupport::scriptOfPages(W, H, {});
  if (!script.error.empty()) {
    state.SkipWithError(script.error.c_str());
    return;
  }
  benchsupport::PlayedGame played;
  for (auto _ : state)
    played = benchsupport::playGame(benchsupport::binDir() / "tycoon", W, H, script,
                                    benchsupport::headless());
  if (!played.error.empty()) {
    state.SkipWithError(played.error.c_str());
    return;
  }
  state.counters["peak_rss_mb"] = double(played.peakRssKb) / 1024;
  // The same peak as the kernel counted it for the ended process.
  state.counters["maxrss_mb"] = double(played.kernelPeakKb) / 1024;
  state.counters["pages"] = double(script.pages.size());
  state.counters["frames"] = double(played.frames.size());
}
BENCHMARK(peakMemory)->Name("peak_rss/1080x1920")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::runWithFigures(
      argc, argv,
      {benchsupport::counterFigure("peak_rss_1080x1920_mb", "peak_rss/1080x1920", "peak_rss_mb",
                                   "MB"),
       benchsupport::fixedFigure("peak_rss_1080x1920_limit_mb", 150, "MB")});
}
