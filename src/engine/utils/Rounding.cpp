#include "engine/utils/Rounding.h"

#include <cmath>
#include <limits>

namespace engine::utils {

double nearest(double x) {
  if (!std::isfinite(x)) return x;
  const double r = std::floor(x);
  // x - r is exact for every finite double, so 0.49999999999999994 stays below the half.
  return x - r >= 0.5 ? r + 1 : r;
}

double nearestTenth(double x) { return nearest(x * 10) / 10; }

namespace {

template <typename T>
T cutSafe(double x) {
  if (std::isnan(x)) return 0;
  // Both bounds are powers of two (or their negatives), so they are exact doubles.
  constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
  constexpr double hi = -lo;  // one past the largest value
  const double t = std::trunc(x);
  if (t < lo) return std::numeric_limits<T>::min();
  if (t >= hi) return std::numeric_limits<T>::max();
  return static_cast<T>(t);
}

}  // namespace

int toIntSafe(double x) { return cutSafe<int>(x); }

std::int64_t toInt64Safe(double x) { return cutSafe<std::int64_t>(x); }

}  // namespace engine::utils
