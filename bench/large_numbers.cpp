// Times the compact money text, written for every visible amount many times a second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/utils/LargeNumbers.h"

namespace {

// Amounts spread evenly over the powers of ten from 1 to 10^80, with uneven mantissas.
const std::vector<double>& amounts() {
  static const std::vector<double> list = [] {
    std::vector<double> v;
    const int n = 1024;
    for (int i = 0; i < n; ++i)
      v.push_back(std::pow(10.0, 80.0 * i / (n - 1)) * (1 + (i % 7) / 9.0));
    return v;
  }();
  return list;
}

void BM_GetLargeString(benchmark::State& state) {
  const auto& list = amounts();
  for (auto _ : state) {
    for (double x : list) benchmark::DoNotOptimize(engine::utils::LargeNumbers::getLargeString(x));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(list.size()));
}
BENCHMARK(BM_GetLargeString);

// The top bar's form: digits up to a billion, then letters without a space.
void BM_GetLargeStringTopBar(benchmark::State& state) {
  const auto& list = amounts();
  for (auto _ : state) {
    for (double x : list)
      benchmark::DoNotOptimize(engine::utils::LargeNumbers::getLargeString(x, "B", false, " "));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(list.size()));
}
BENCHMARK(BM_GetLargeStringTopBar);

void BM_ConvertToLargeString(benchmark::State& state) {
  const auto& list = amounts();
  for (auto _ : state) {
    for (double x : list)
      benchmark::DoNotOptimize(engine::utils::LargeNumbers::convertToLargeString(x));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(list.size()));
}
BENCHMARK(BM_ConvertToLargeString);

}  // namespace

BENCHMARK_MAIN();
