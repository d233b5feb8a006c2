/*
 * Checks rounding to whole numbers and to tenths, and the conversions from double to integer.
 * Rounding sends halves upward and passes infinities and NaN through. The conversions cut the
 * fraction, turn NaN into 0 and clamp what does not fit, because a plain cast of such values is
 * undefined in C++.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/utils/Rounding.h"

namespace engine::utils {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Adding 0.5 and taking the floor would fail two rows. 0.49999999999999994 + 0.5 rounds to 1.0 in
// doubles, and 4503599627370497 + 0.5 is a tie that rounds to the next even number.
TEST(RoundingTest, NearestTakesHalvesUpward) {
  struct Case {
    double x;
    double expected;
  };
  const Case cases[] = {
      {0.0, 0.0},
      {0.5, 1.0},
      {1.5, 2.0},
      {2.5, 3.0},
      {-0.5, 0.0},
      {-1.5, -1.0},
      {-2.5, -2.0},
      {-2.6, -3.0},
      {12.5, 13.0},
      {999.5, 1000.0},
      {999999999.4, 999999999.0},
      // The largest double below one half must not round up.
      {0.49999999999999994, 0.0},
      {-0.49999999999999994, 0.0},
      // Past 2^52 every double is whole.
      {4503599627370497.0, 4503599627370497.0},
      {1e300, 1e300},
  };
  for (const Case& c : cases) {
    // EXPECT_EQ holds -0.0 and 0.0 equal, so the sign of a zero result is not checked.
    EXPECT_EQ(nearest(c.x), c.expected) << "x = " << c.x;
  }
}

// Halves go up for negatives too: -0.25 is -2.5 tenths, which becomes -2 tenths, or -0.2.
TEST(RoundingTest, NearestTenthTakesHalvesUpward) {
  struct Case {
    double x;
    double expected;
  };
  // Ratios, multipliers and scores as the views write them.
  const Case cases[] = {
      {1.25, 1.3},   {1.24, 1.2},  {2.0, 2.0},   {0.05, 0.1}, {-0.25, -0.2},
      {-0.26, -0.3}, {12.5, 12.5}, {7.349, 7.3}, {0.0, 0.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(nearestTenth(c.x), c.expected) << "x = " << c.x;
  // NaN is unequal even to itself, so it needs isnan.
  EXPECT_TRUE(std::isnan(nearestTenth(kNaN)));
  EXPECT_EQ(nearestTenth(kInf), kInf);
}

TEST(RoundingTest, NearestKeepsNonFiniteValues) {
  EXPECT_EQ(nearest(kInf), kInf);
  EXPECT_EQ(nearest(-kInf), -kInf);
  EXPECT_TRUE(std::isnan(nearest(kNaN)));
}

TEST(RoundingTest, ToIntSafeCutsTowardsZeroAndClamps) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    double x;
    int expected;
  };
  const Case cases[] = {
      {0.0, 0},
      {2.9, 2},
      {-2.9, -2},
      {-0.5, 0},
      {kNaN, 0},
      {-kNaN, 0},
      {kInf, kMax},
      {-kInf, kMin},
      {1e10, kMax},
      {-1e10, kMin},
      {2147483647.0, kMax},
      {2147483647.9, kMax},
      {2147483648.0, kMax},
      {-2147483648.0, kMin},
      {-2147483648.9, kMin},
      {-2147483649.0, kMin},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toIntSafe(c.x), c.expected) << "x = " << c.x;
  }
}

// The largest int64 has no exact double and rounds up to 2^63, so a check against it must also
// clamp the value equal to the limit. The next double down, 2^63 - 1024, must pass unchanged.
TEST(RoundingTest, ToInt64SafeCutsTowardsZeroAndClamps) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  struct Case {
    double x;
    std::int64_t expected;
  };
  const Case cases[] = {
      {0.0, 0},
      {-7.99, -7},
      {1e15 + 0.5, 1000000000000000},
      {kNaN, 0},
      {kInf, kMax},
      {-kInf, kMin},
      {9223372036854775808.0, kMax},  // 2^63, one past the largest value
      {-9223372036854775808.0, kMin},
      {9223372036854774784.0, 9223372036854774784},  // largest double below 2^63
      {1e300, kMax},
      {-1e300, kMin},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toInt64Safe(c.x), c.expected) << "x = " << c.x;
  }
}

}  // namespace
}  // namespace engine::utils
