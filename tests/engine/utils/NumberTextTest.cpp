/*
 * Checks that doubles are written as the shortest decimal text that reads back as the same value,
 * and that the digits behind it come out separately.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/utils/NumberText.h"

using engine::utils::numberText;
using engine::utils::shortestDigits;

// Plain notation runs from 1e-6 up to just below 1e21; outside that an exponent with an explicit
// sign is used, as in "1e+21" and "1e-7". Minus zero loses its sign.
TEST(NumberText, WritesNumbersLikeTheTextsShowThem) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {2500000000, "2500000000"},
      {0.5, "0.5"},
      {8.5, "8.5"},
      {3, "3"},
      {-42, "-42"},
      {1e21, "1e+21"},
      {999999999999999900000.0, "999999999999999900000"},
      {1.5e21, "1.5e+21"},
      {123456789012345680000.0, "123456789012345680000"},
      {0.1 + 0.2, "0.30000000000000004"},
      {0.000001, "0.000001"},
      {1e-7, "1e-7"},
      {-2.5e-8, "-2.5e-8"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {5e-324, "5e-324"},
      {-0.0, "0"},
      {0.0, "0"},
      {std::nan(""), "NaN"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
      {100, "100"},
      {123.456, "123.456"},
  };
  for (const Case& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.text;
}

TEST(NumberText, ShortestDigitsReadBackTheSameValue) {
  const double values[] = {0.1, 1.0 / 3, 2.0 / 3 * 1e300, 6.02214076e23, 1e-300, 12345.678};
  for (double v : values) {
    std::string t = numberText(v);
    double back = 0;
    std::from_chars(t.data(), t.data() + t.size(), back);
    EXPECT_EQ(back, v) << t;
  }
  auto d = shortestDigits(-1250);
  // Trailing zeros are dropped and pointPos counts places from the first digit: "125" with the
  // point after four places is 1250. The sign is kept apart.
  EXPECT_EQ(d.digits, "125");
  EXPECT_EQ(d.pointPos, 4);
  EXPECT_TRUE(d.negative);
}
