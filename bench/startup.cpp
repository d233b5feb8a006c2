// Start-up of the real game binary, headless (dummy video, SDL's software renderer): from the
// process start to the first frame of the game screen, beside SDL's own start with an empty
// window; and the game's resident memory once its screen has stood a second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/Figures.h"
#include "support/GameProcess.h"

namespace {

using benchsupport::binDir;
using benchsupport::Child;
using benchsupport::finish;
using benchsupport::Home;
using benchsupport::nowNs;
using benchsupport::readValue;

// Headless, every start a first run in its own data folder.
Child spawn(const std::vector<std::string>& args, const Home& home) {
  std::vector<std::string> env = benchsupport::headless();
  env.push_back("TYCOON_START_REPORT=1");
  return benchsupport::spawn(args, home, env);
}

// From the spawn to the line the program prints at its first frame.
void startTime(benchmark::State& state, const std::vector<std::string>& args, const char* key,
               bool kill) {
  Home home;
  for (auto _ : state) {
    home.clear();
    long long t0 = nowNs();
    Child c = spawn(args, home);
    long long shown = readValue(c, key);
    finish(c, kill);
    if (shown < 0) {
      state.SkipWithError("the program ended before its first frame");
      return;
    }
    state.SetIterationTime(double(shown - t0) / 1e9);
  }
}

std::vector<std::string> gameArgs(int w, int h) {
  return {(binDir() / "tycoon").string(), "--size", std::to_string(w) + "x" + std::to_string(h)};
}

void firstGameFrame(benchmark::State& state) {
  int w = int(state.range(0)), h = int(state.range(1));
  startTime(state, gameArgs(w, h), "first_game_frame_ns", true);
}
BENCHMARK(firstGameFrame)
    ->Name("first_game_frame")
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void sdlWindowStart(benchmark::State& state) {
  int w = int(state.range(0)), h = int(state.range(1));
  startTime(state, {(binDir() / "sdl-empty-window").string(), std::to_string(w), std::to_string(h)},
            "first_frame_ns", false);
}
BENCHMARK(sdlWindowStart)
    ->Name("sdl_window_start")
    ->Args({540, 960})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The game's resident memory a second after its screen first stood, at 1080 x 1920.
void residentMemory(benchmark::State& state) {
  Home home;
  double mb = 0;
  for (auto _ : state) {
    home.clear();
    Child c = spawn(gameArgs(1080, 1920), home);
    long long kb = readValue(c, "rss_kb");
    finish(c, kb < 0);
    if (kb < 0) {
      state.SkipWithError("the game ended before it told its memory");
      return;
    }
    mb = double(kb) / 1024;
  }
  state.counters["rss_mb"] = mb;
}
BENCHMARK(residentMemory)->Name("rss/1080x1920")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::runWithFigures(
      argc, argv,
      {benchsupport::timeFigure("first_game_frame_ms", "first_game_frame/540/960"),
       benchsupport::fixedFigure("first_game_frame_limit_ms", 300, "ms"),
       benchsupport::timeFigure("first_game_frame_1080x1920_ms", "first_game_frame/1080/1920"),
       benchsupport::timeFigure("sdl_window_start_ms", "sdl_window_start/540/960"),
       benchsupport::counterFigure("rss_1080x1920_mb", "rss/1080x1920", "rss_mb", "MB")});
}
