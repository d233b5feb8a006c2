#include "velora/Random.h"

#include <random>
#include <utility>

namespace velora {
namespace {
std::mt19937_64& engine() {
  static std::mt19937_64 e{std::random_device{}()};
  return e;
}
std::function<double()>& source() {
  static std::function<double()> s;
  return s;
}
}  // namespace

double Random::next() {
  if (source()) return source()();
  // 53 random bits give every double of [0, 1) on an even grid.
  return static_cast<double>(engine()() >> 11) * 0x1.0p-53;
}

void Random::seed(std::uint64_t s) { engine().seed(s); }

std::function<double()> Random::setSource(std::function<double()> s) {
  return std::exchange(source(), std::move(s));
}

}  // namespace velora
