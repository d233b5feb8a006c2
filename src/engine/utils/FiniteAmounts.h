#pragma once
// Amounts the game adds up (money, stars, goods, totals, statistics) stay finite: a sum or product
// that would overflow stays at the largest finite value of its sign. An infinite amount would be
// saved as such and refused at the next start, losing the game.
#include <cmath>
#include <limits>

namespace engine::utils {

// x, or the largest finite value of its sign when x is infinite; NaN stays NaN.
inline double finiteAmount(double x) {
  return std::isinf(x) ? std::copysign(std::numeric_limits<double>::max(), x) : x;
}

inline double finiteSum(double a, double b) { return finiteAmount(a + b); }

inline double finiteProduct(double a, double b) { return finiteAmount(a * b); }

}  // namespace engine::utils
