#pragma once
// The one uniform random source in [0, 1); tests seed or replace it.
#include <cstdint>
#include <functional>

namespace velora {

class Random {
 public:
  static double next();
  static void seed(std::uint64_t seed);
  // Replaces the source (nullptr restores the seeded generator); returns the one it replaces.
  static std::function<double()> setSource(std::function<double()> source);
};

}  // namespace velora
