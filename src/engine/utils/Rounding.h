#pragma once
// Engine-wide rounding: nearest with halves upward, and safe cuts of restored numbers to integers.
#include <cstdint>

namespace engine::utils {

// Nearest whole number, halves towards plus infinity: nearest(2.5) = 3, nearest(-2.5) = -2.
// Non-finite values come back unchanged.
double nearest(double x);
// One decimal, halves upward: nearestTenth(1.25) = 1.3, nearestTenth(-0.25) = -0.2.
double nearestTenth(double x);

// Cut towards zero; NaN gives 0; infinities and out-of-range values clamp to the type's limits.
int toIntSafe(double x);
std::int64_t toInt64Safe(double x);

}  // namespace engine::utils
