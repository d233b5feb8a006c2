#pragma once
// Numbers as the texts show them: the shortest decimal that reads back to the same double.
#include <string>

namespace engine::utils {

// The shortest digits of a finite, non-zero |x| that read back to the same 64-bit value,
// as x = 0.d1d2d3... × 10^pointPos (digits has no leading or trailing zeros).
struct ShortestDigits {
  std::string digits;
  int pointPos = 0;
  bool negative = false;
};
ShortestDigits shortestDigits(double x);

// Whole numbers below 1e21 in plain digits ("2500000000"), fractions with a point ("0.5",
// "0.000001"), exponent form beyond ("1e+21", "1e-7"); -0 gives "0", NaN "NaN", infinities
// "Infinity" and "-Infinity".
std::string numberText(double x);

}  // namespace engine::utils
