/*
 * Turns a double into the shortest decimal text that reads back to the same value. shortestDigits
 * lets std::to_chars choose the digits, then separates them from the exponent. numberText answers
 * NaN, zero and the infinities itself, because the digit splitting needs a finite, non-zero
 * number, and then places the point by comparing the digit count k with the point position n.
 */
#include "engine/utils/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace engine::utils {

ShortestDigits shortestDigits(double x) {
  ShortestDigits r;
  r.negative = std::signbit(x);
  // Scientific shortest form: "d.ddde+XX" or "de-XX".
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
  std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
  std::size_t e = s.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (s[i] != '.') r.digits += s[i];
  }
  int exp10 = 0;
  // std::from_chars rejects a leading plus, so "e+03" is read from the 0, while "e-07" is read
  // from its minus.
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exp10);
  // 2500 arrives as "2.5e+03": digits "25", exponent 3, pointPos 4, that is 0.25 × 10^4.
  r.pointPos = exp10 + 1;
  while (r.digits.size() > 1 && r.digits.back() == '0') r.digits.pop_back();
  return r;
}

std::string numberText(double x) {
  if (std::isnan(x)) return "NaN";
  if (x == 0) return "0";
  if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
  ShortestDigits d = shortestDigits(x);
  const int k = static_cast<int>(d.digits.size());
  const int n = d.pointPos;
  std::string out = d.negative ? "-" : "";
  // For 2500, k = 2 and n = 4, so two zeros follow the digits.
  if (k <= n && n <= 21) {
    out += d.digits;
    out.append(static_cast<std::size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    out += d.digits.substr(0, static_cast<std::size_t>(n));
    out += '.';
    out += d.digits.substr(static_cast<std::size_t>(n));
  } else if (-6 < n && n <= 0) {
    // 0.00025 has digits "25" and n = -3, so three zeros stand between the point and the digits.
    out += "0.";
    out.append(static_cast<std::size_t>(-n), '0');
    out += d.digits;
  } else {
    out += d.digits[0];
    if (k > 1) {
      out += '.';
      out += d.digits.substr(1);
    }
    const int e = n - 1;
    out += e < 0 ? "e-" : "e+";
    out += std::to_string(std::abs(e));
  }
  return out;
}

}  // namespace engine::utils
