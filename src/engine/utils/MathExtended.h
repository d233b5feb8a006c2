#pragma once
// Sign, random sign and index, and angle conversions.

namespace engine::utils {

class MathExtended {
 public:
  // +1, -1, or 0 for 0 and for NaN.
  static int getSign(double x);
  // -1 or +1 with even chances.
  static int getRandomSign();
  // A whole number from a to b; b comes slightly less often than the others.
  static int getRandomIndex(int a, int b);
  static double convertToRad(double degrees);
  static double convertToDeg(double radians);
};

}  // namespace engine::utils
