/*
 * Turns amounts into short text from two separate tables. getLargeString finds a letter by
 * repeated division and cuts to three digits, while convertToLargeString finds a band and rounds
 * to three decimals, so 1,239,600,000 reads "1.23 B" in the first and "1.24 B" in the second. Both
 * answer NaN and infinities before any arithmetic.
 */
#include "engine/utils/LargeNumbers.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/utils/MathExtended.h"
#include "engine/utils/NumberText.h"
#include "engine/utils/Rounding.h"

namespace engine::utils {

namespace {

struct Letter {
  std::string_view name;
  double amount;
};

// Letter k stands for 10^(3(k + 1)); the literals are the nearest doubles to those powers.
constexpr std::array<Letter, 27> kLetters{{
    {"K", 1e3},   {"M", 1e6},   {"B", 1e9},   {"T", 1e12},  {"Q", 1e15},  {"QQ", 1e18},
    {"S", 1e21},  {"SS", 1e24}, {"C", 1e27},  {"CC", 1e30}, {"D", 1e33},  {"DD", 1e36},
    {"E", 1e39},  {"EE", 1e42}, {"F", 1e45},  {"FF", 1e48}, {"G", 1e51},  {"GG", 1e54},
    {"H", 1e57},  {"HO", 1e60}, {"HB", 1e63}, {"HC", 1e66}, {"HD", 1e69}, {"HE", 1e72},
    {"HF", 1e75}, {"HG", 1e78}, {"HH", 1e81},
}};
constexpr int kLastLetter = static_cast<int>(kLetters.size()) - 1;

struct Band {
  double from;
  double unit;  // the band's amount divided by a thousand, so rounding keeps three decimals
  std::string_view suffix;
};

constexpr std::array<Band, 11> kBands{{
    {1e9, 1e6, " B"},
    {1e12, 1e9, " T"},
    {1e15, 1e12, " q"},
    {1e18, 1e15, " Qq"},
    {1e21, 1e18, " s"},
    {1e24, 1e21, " Ss"},
    {1e27, 1e24, " O"},
    {1e30, 1e27, " N"},
    {1e33, 1e30, " d"},
    {1e36, 1e33, " U"},
    {1e39, 1e36, " Dd"},
}};

int letterIndex(std::string_view letter) {
  for (int k = 0; k <= kLastLetter; ++k) {
    if (kLetters[static_cast<std::size_t>(k)].name == letter) return k;
  }
  return -1;
}

// The digits of a whole, non-negative double, never in exponent form.
std::string wholeDigits(double w) {
  if (w == 0) return "0";
  ShortestDigits d = shortestDigits(w);
  std::string out = d.digits;
  // The shortest digits drop trailing zeros: 1500 comes as "15" with the point after four places,
  // so two zeros are added back.
  if (d.pointPos > static_cast<int>(out.size())) {
    out.append(static_cast<std::size_t>(d.pointPos) - out.size(), '0');
  }
  return out;
}

// The shortest form, in plain digits also for whole values of 10^21 and more.
std::string plainText(double v) {
  if (std::fabs(v) < 1e21) return numberText(v);
  return (v < 0 ? "-" : "") + wholeDigits(std::fabs(v));
}

}  // namespace

std::string LargeNumbers::getLargeString(double x, const std::string& minLetter,
                                         bool spaceBeforeLetter, const std::string& separator) {
  if (std::isnan(x)) return "0";
  if (std::isinf(x)) return x > 0 ? "∞" : "-∞";
  const int s = MathExtended::getSign(x);
  const double a = std::fabs(x);
  int m = letterIndex(minLetter);
  if (m < 0) m = 0;
  const double t = kLetters[static_cast<std::size_t>(m)].amount;

  if (a < t) {
    const double whole = std::trunc(a);
    const std::string digits = wholeDigits(whole);
    // The sign is dropped when nothing is left after the cut, so -0.5 gives "0" and not "-0".
    return addSeparators(s < 0 && whole != 0 ? "-" + digits : digits, separator);
  }

  // Repeated division, as the shown figures depend on its rounding (10^33 shows as "999 CC").
  double v = a;
  int k = m;
  // Stops with v between t and 1000t and k at the amount's letter. With "M" as minLetter, 2.5e9
  // stops at 2.5e6 on "B"; the spare thousands are divided out further down.
  while (v / 1000 >= t && k < kLastLetter) {
    v /= 1000;
    ++k;
  }
  const std::string space = spaceBeforeLetter ? " " : "";
  if (k == kLastLetter && v / 1000 >= t) {
    // Past the last letter: the whole count of "HH", grouped.
    for (int i = 0; i < m; ++i) v /= 1000;
    // The steps from m to the last letter, the m divisions above and this one make 27 in all, so
    // the result is the amount over 10^81.
    const std::string digits = wholeDigits(std::trunc(v / 1000));
    return addSeparators(s < 0 ? "-" + digits : digits, separator) + space +
           std::string(kLetters[kLastLetter].name);
  }
  while (v / 1000 >= 1000) v /= 1000;

  // d is the number of decimals that leaves three significant digits. For 45678 there are 45
  // thousands, so d is 1 and trunc(45678 / 100) / 10 gives 45.6.
  const int d = v / 1000 < 10 ? 2 : (v / 1000 < 100 ? 1 : 0);
  static constexpr double kPow10[] = {1, 10, 100, 1000};
  v = std::trunc(v / kPow10[3 - d]) / kPow10[d];
  return plainText(s * v) + space + std::string(kLetters[static_cast<std::size_t>(k)].name);
}

std::string LargeNumbers::addSeparators(const std::string& digits, const std::string& separator) {
  // The sign is set aside so that it does not count as a digit; otherwise "-123456" would become
  // "-,123,456".
  const bool negative = !digits.empty() && digits[0] == '-';
  const std::string body = negative ? digits.substr(1) : digits;
  std::string out = negative ? "-" : "";
  const std::size_t n = body.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A separator goes in wherever a multiple of three digits remains: in "1234567" before the 2
    // and the 5.
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out += body[i];
  }
  return out;
}

double LargeNumbers::getN(const std::string& letter) {
  const int k = letterIndex(letter);
  return k < 0 ? 0 : kLetters[static_cast<std::size_t>(k)].amount;
}

std::string LargeNumbers::convertToLargeString(double x) {
  if (std::isnan(x)) return "0";
  if (std::isinf(x)) return x > 0 ? "∞" : "-∞";
  // Rounding comes before the band is chosen, so 999,999,999.6 already counts as a billion and
  // gives "1 B". Negative amounts stay below the first band and are written in full digits.
  const double r = nearest(x);
  if (r >= kBands[0].from) {
    // The last band also takes every larger amount.
    std::size_t b = kBands.size() - 1;
    while (b > 0 && r < kBands[b].from) --b;
    const Band& band = kBands[b];
    // 1,234,567,890 over 1e6 is 1234.56789, rounded to 1235, which gives "1.235 B".
    return plainText(nearest(r / band.unit) / 1000) + std::string(band.suffix);
  }
  return addSeparators(wholeDigits(std::fabs(r)).insert(0, r < 0 ? "-" : ""), " ");
}

}  // namespace engine::utils
