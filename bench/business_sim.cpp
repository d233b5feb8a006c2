// Ten hours of virtual play of the twelve businesses, unlocked, upgraded and managed, no views.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "AppStrings.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/Managers.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/businessesPanel/BusinessStartTables.h"
#include "velora/Clock.h"

namespace {

using gameDisplay::Business;
using gameDisplay::businessesPanel::BusinessStartTables;

// Compares the cost of a production tick in the full game objects with the same sums in plain
// arrays. Both benchmarks run 360000 ticks and read the same start tables, so their ns_per_tick
// counters can be set side by side. The game run is driven by one virtual clock: it is made
// current before the game objects are built, and the timed loop does nothing but advance it. Setup
// stays out of wallSeconds, and so out of the counters, though the library's own time includes it.
constexpr int TICKS = 10 * 3600 * 10;  // ten hours of 100 ms ticks

void BM_BusinessSim(benchmark::State& state) {
  engine::appStringsSystem::AppStringsControl::init(AppStrings::aLangs);
  double wallSeconds = 0;
  for (auto _ : state) {
    velora::Clock clock;
    clock.makeCurrent();
    engine::Counter money(1e250);
    engine::Counter stars(0);
    gameDisplay::ResourceStorage stock;
    gameDisplay::LevelAndXp level(gameDisplay::GameValues::getXpForLevels(9));
    level.addXp(6000);
    engine::Informator board;
    gameDisplay::Managers managers(money, level);
    managers.onStart();
    for (const char* k : {gameDisplay::ResourceTypes::WOOD, gameDisplay::ResourceTypes::TIMBER,
                          gameDisplay::ResourceTypes::METAL, gameDisplay::ResourceTypes::PROCESSOR,
                          gameDisplay::ResourceTypes::OIL})
      stock.addResource(k, 1e40);
    // Declared last, so destroyed first at the end of a pass, before the counters, stock and
    // managers handed to the constructors.
    std::vector<std::unique_ptr<Business>> businesses;
    for (int i = 0; i < BusinessStartTables::COUNT; ++i) {
      const auto& s = BusinessStartTables::get(i);
      businesses.push_back(std::make_unique<Business>(
          s.id, s.id, money, stars, stock, managers, level, board, s.costsTypes, s.costs,
          s.profitType, s.profit, s.upgradeCost, s.time, false));
    }
    // Set before the upgrade touches below, so the value is on the board when they run.
    board.changeValue("upgradesMultiplier", 5.0);
    for (int i = 0; i < BusinessStartTables::COUNT; ++i) {
      auto& b = *businesses[i];
      b.onStart();
      for (int k = 0; k < 6; ++k) b.onUpgradeTouch();
      // Pairs by index, so the manager list needs an entry for each row of the start tables.
      // Ownership stays with that list.
      b.setManager(managers.getManagers()[i].get());
    }
    const auto t0 = std::chrono::steady_clock::now();
    for (int t = 0; t < TICKS; ++t) clock.advance(Business::PRODUCTION_TICK_MS);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(money.getNumber());
  }
  const double virtualSeconds = TICKS / 10.0 * static_cast<double>(state.iterations());
  // A pass covers 36000 virtual seconds. If it took 0.36 s of wall time, this would give 100000,
  // and ns_per_tick 1000.
  state.counters["virtual_s_per_wall_s"] = virtualSeconds / wallSeconds;
  state.counters["ns_per_tick"] =
      wallSeconds * 1e9 / (static_cast<double>(TICKS) * static_cast<double>(state.iterations()));
  engine::appStringsSystem::AppStringsControl::resetForTests();
}
BENCHMARK(BM_BusinessSim)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same additions with nothing around them: twelve progress sums and their payouts per tick.
void BM_BareLoop(benchmark::State& state) {
  double wallSeconds = 0;
  for (auto _ : state) {
    std::array<double, BusinessStartTables::COUNT> percent{}, step{}, profit{};
    for (int i = 0; i < BusinessStartTables::COUNT; ++i) {
      // Percent gained in one 100 ms tick: a time of 4 s gives 2.5, so the payout comes on the
      // 40th tick.
      step[i] = 0.1 / BusinessStartTables::get(i).time * 100;
      profit[i] = BusinessStartTables::get(i).profit;
    }
    double money = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (int t = 0; t < TICKS; ++t) {
      for (int i = 0; i < BusinessStartTables::COUNT; ++i) {
        percent[i] += step[i];
        if (percent[i] >= 100) {
          // A step above 100 pays several rounds at once: at 250 percent the floor gives 2
          // payouts, and the reset to zero drops the other 50.
          money += profit[i] * std::floor(percent[i] / 100);
          percent[i] = 0;
        }
      }
      // Makes the compiler produce the array on every tick, so it can't fold the ticks together.
      benchmark::DoNotOptimize(percent);
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(money);
  }
  state.counters["ns_per_tick"] =
      wallSeconds * 1e9 / (static_cast<double>(TICKS) * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
