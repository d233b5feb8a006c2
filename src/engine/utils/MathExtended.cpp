#include "engine/utils/MathExtended.h"

#include <cmath>
#include <numbers>

#include "engine/utils/Rounding.h"
#include "velora/Random.h"

namespace engine::utils {

int MathExtended::getSign(double x) {
  if (x > 0) return 1;
  if (x < 0) return -1;
  return 0;
}

int MathExtended::getRandomSign() { return velora::Random::next() < 0.5 ? -1 : 1; }

int MathExtended::getRandomIndex(int a, int b) {
  // In doubles, so that a wide range cannot overflow an int on the way.
  const double span = static_cast<double>(b) - static_cast<double>(a) + 1 - 0.001;
  return toIntSafe(static_cast<double>(a) + std::trunc(velora::Random::next() * span));
}

double MathExtended::convertToRad(double degrees) { return std::numbers::pi * degrees / 180; }

double MathExtended::convertToDeg(double radians) { return radians * 180 / std::numbers::pi; }

}  // namespace engine::utils
