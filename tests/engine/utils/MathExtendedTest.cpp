/*
 * Checks the sign, random and angle helpers. The random ones draw from velora::Random, so a test
 * either seeds it for repeatable draws or replaces its source with a fixed value to reach an exact
 * edge. The fixture restores the source after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <set>

#include "engine/utils/MathExtended.h"
#include "velora/Random.h"

namespace engine::utils {
namespace {

// Puts the seeded generator back after tests that replace the random source.
class MathExtendedTest : public ::testing::Test {
 protected:
  // The sources installed below capture a loop variable by reference, so one left in place would
  // dangle after its test.
  void TearDown() override { velora::Random::setSource(nullptr); }
};

// There is no tolerance around zero, so even -1e-300 is negative. Both zeros and NaN give 0.
TEST_F(MathExtendedTest, GetSign) {
  EXPECT_EQ(MathExtended::getSign(3.5), 1);
  EXPECT_EQ(MathExtended::getSign(-1e-300), -1);
  EXPECT_EQ(MathExtended::getSign(0.0), 0);
  EXPECT_EQ(MathExtended::getSign(-0.0), 0);
  EXPECT_EQ(MathExtended::getSign(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(MathExtended::getSign(-std::numeric_limits<double>::infinity()), -1);
}

TEST_F(MathExtendedTest, GetRandomIndexStaysWithinItsBounds) {
  velora::Random::seed(12345);
  std::set<int> seen;
  for (int i = 0; i < 3000; ++i) {
    const int r = MathExtended::getRandomIndex(3, 5);
    ASSERT_GE(r, 3);
    ASSERT_LE(r, 5);
    seen.insert(r);
  }
  // Both bounds are included. With 3000 draws over three values, missing one is practically
  // impossible.
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
  for (int i = 0; i < 100; ++i) ASSERT_EQ(MathExtended::getRandomIndex(0, 0), 0);
}

// From -2 to 2 there are five values, and half of five is 2.5, which falls on the third, 0. The
// full int range holds 2^32 values, and 0.9999999999 of that is about 4294967295.6, just enough to
// land on the last one.
TEST_F(MathExtendedTest, GetRandomIndexAtTheEndsOfTheSource) {
  struct Case {
    double random;
    int a;
    int b;
    int expected;
  };
  const Case cases[] = {
      {0.0, 3, 5, 3},
      {0.9999999999, 3, 5, 5},
      {0.9999999999, 0, 0, 0},
      {0.5, -2, 2, 0},
      // A range as wide as int does not overflow on the way.
      {0.0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
       std::numeric_limits<int>::min()},
      {0.9999999999, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
       std::numeric_limits<int>::max()},
  };
  for (const Case& c : cases) {
    velora::Random::setSource([&] { return c.random; });
    EXPECT_EQ(MathExtended::getRandomIndex(c.a, c.b), c.expected)
        << "random " << c.random << " in " << c.a << ".." << c.b;
  }
}

TEST_F(MathExtendedTest, GetRandomSignSplitsAtOneHalf) {
  struct Case {
    double random;
    int expected;
  };
  for (const Case& c : {Case{0.0, -1}, Case{0.4999, -1}, Case{0.5, 1}, Case{0.99, 1}}) {
    velora::Random::setSource([&] { return c.random; });
    EXPECT_EQ(MathExtended::getRandomSign(), c.expected) << c.random;
  }
}

TEST_F(MathExtendedTest, AngleConversions) {
  // Compared within a few units in the last place, since products with pi are rounded.
  EXPECT_DOUBLE_EQ(MathExtended::convertToRad(180), std::numbers::pi);
  EXPECT_DOUBLE_EQ(MathExtended::convertToRad(-90), -std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(MathExtended::convertToDeg(std::numbers::pi / 4), 45);
  EXPECT_DOUBLE_EQ(MathExtended::convertToDeg(MathExtended::convertToRad(37.5)), 37.5);
}

}  // namespace
}  // namespace engine::utils
