// A list of 500 rows flung up and down for 10 virtual seconds: the cost of one frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/ui/stackScroll/StackScroll.h"
#include "engine/ui/stackScroll/StackScrollItem.h"
#include "velora/Clock.h"
#include "velora/Quad.h"
#include "velora/Velora.h"

namespace {

using engine::ui::stackScroll::StackScroll;
using engine::ui::stackScroll::StackScrollItem;

// Builds a long list in a small window, then feeds it scripted touches while a virtual clock moves
// one frame at a time. Building and a first virtual second happen before the stopwatch starts, so
// us_per_frame covers only touch handling and the work the clock sets off.
constexpr int kRows = 500;
constexpr int kFrames = 600;  // 10 s at 60 Hz

void BM_ScrollList(benchmark::State& state) {
  double frameSeconds = 0;
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    velora::Clock clock;
    clock.makeCurrent();
    velora::Velora framework(303, 540, 303, 540, &clock);
    auto list = std::make_shared<StackScroll>(framework.juggler(), 303, 540);
    list->changeMask(false);  // as the business list: culling alone
    framework.stage().addChild(list);
    for (int i = 0; i < kRows; ++i) {
      auto row = std::make_shared<StackScrollItem>(303, 96);
      row->addChild(std::make_shared<velora::Quad>(303, 94, 0x2A3140));
      row->addChild(std::make_shared<velora::Quad>(60, 60, 0xF5B041));
      list->addItem(row);
    }
    clock.advance(1000);
    state.ResumeTiming();

    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
      // A fling every 40 frames, alternating direction: five quick moves, then release.
      const int phase = f % 40;
      // Two flings go up for each one down, so the list moves on through its rows: frames 0 to 79
      // drag up, 80 to 119 down.
      const double dir = (f / 40) % 3 == 2 ? 1 : -1;
      if (phase == 0) framework.touchDownAt(150, 270);
      if (phase >= 1 && phase <= 5) framework.touchMoveTo(150, 270 + dir * 25 * phase);
      // Releases where the last move ended, 125 pixels from the start, leaving the remaining
      // frames of the 40 without a finger down.
      if (phase == 6) framework.touchUpAt(150, 270 + dir * 125);
      clock.advance(velora::Clock::FRAME_MS);
    }
    frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames += kFrames;
    benchmark::DoNotOptimize(list->getItems().front()->y());
  }
  // For example, 0.03 s over 600 frames gives 50. The test avoids dividing by zero when no pass
  // ran.
  state.counters["us_per_frame"] = frames ? frameSeconds / frames * 1e6 : 0;
}

}  // namespace

BENCHMARK(BM_ScrollList)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
