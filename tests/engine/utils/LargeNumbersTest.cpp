/*
 * Checks the two ways large amounts become text, plus the helpers for grouping digits and for the
 * value of a letter. getLargeString cuts to about three digits and starts using letters at a
 * threshold chosen by the caller. convertToLargeString rounds, groups with spaces and uses letters
 * from a billion up. Both must stay within their last letter and never show an exponent, whatever
 * double comes in.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/utils/LargeNumbers.h"

namespace engine::utils {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One row for getLargeString: its four arguments in order, then the text expected.
struct LargeCase {
  double x;
  std::string minLetter;
  bool space;
  std::string separator;
  std::string expected;
};

// Digits are cut, never rounded: 999.99 gives "999" and 999999 gives "999 K". Decimals shrink as
// the whole part grows, so 1234 gives 1.23, 12345 gives 12.3 and 123456 gives 123. Below the
// threshold letter the whole number is grouped with the separator instead, as 999999 with "M"
// gives "999,999". A negative amount that cuts to zero loses its minus.
TEST(LargeNumbersTest, GetLargeStringTable) {
  const LargeCase cases[] = {
      {0, "K", true, ",", "0"},
      {999.99, "K", true, ",", "999"},
      {1000, "K", true, ",", "1 K"},
      {1200, "K", true, ",", "1.2 K"},
      {1234, "K", true, ",", "1.23 K"},
      {1234, "K", false, ",", "1.23K"},
      {12345, "K", true, ",", "12.3 K"},
      {123456, "K", true, ",", "123 K"},
      {999999, "K", true, ",", "999 K"},
      {1234567, "K", true, ",", "1.23 M"},
      {2500000000, "K", true, ",", "2.5 B"},
      {-1234, "K", true, ",", "-1.23 K"},
      {-12, "K", true, ",", "-12"},
      {-12.3, "K", true, ",", "-12"},
      {-0.5, "K", true, ",", "0"},
      {999999, "M", true, ",", "999,999"},
      {5000000, "M", true, ",", "5 M"},
      {123456789, "B", true, " ", "123 456 789"},
      {1234567890, "B", true, " ", "1.23 B"},
      {123456789, "B", true, ",", "123,456,789"},
      // The cut follows the repeated division in doubles.
      {1e33, "K", true, ",", "999 CC"},
      {1e60, "K", true, ",", "999 H"},
      {1.5e33, "K", true, ",", "1.5 D"},
      // An unknown letter counts as "K".
      {1234, "X", true, ",", "1.23 K"},
      {5e12, "T", true, ",", "5 T"},
      {999e78, "K", true, ",", "999 HG"},
      {5e81, "K", true, ",", "5 HH"},
  };
  for (const LargeCase& c : cases) {
    EXPECT_EQ(LargeNumbers::getLargeString(c.x, c.minLetter, c.space, c.separator), c.expected)
        << "x = " << c.x << " minLetter " << c.minLetter;
  }
}

// HH stands for 1e81, so 1.5e84 is 1500 of them and is grouped as "1,500 HH". The separator and
// the space flag still apply there: -2e87 with " " and no space gives "-2 000 000HH". NaN reads as
// "0" whatever its sign.
TEST(LargeNumbersTest, GetLargeStringNeverLeavesItsTable) {
  const LargeCase cases[] = {
      {kInf, "K", true, ",", "∞"},
      {-kInf, "K", true, ",", "-∞"},
      {kNaN, "K", true, ",", "0"},
      {-kNaN, "B", true, " ", "0"},
      // Past "HH" the whole count of "HH" is written out, grouped.
      {1.5e84, "K", true, ",", "1,500 HH"},
      {-2e87, "M", false, " ", "-2 000 000HH"},
      {1.5e84, "HH", true, ",", "1,500 HH"},
  };
  for (const LargeCase& c : cases) {
    EXPECT_EQ(LargeNumbers::getLargeString(c.x, c.minLetter, c.space, c.separator), c.expected)
        << "x = " << c.x << " minLetter " << c.minLetter;
  }
  // The largest double still ends in "HH" with plain digits.
  const std::string top = LargeNumbers::getLargeString(std::numeric_limits<double>::max());
  // Called with the amount alone, so this also fixes that the default puts a space before the
  // letters.
  EXPECT_EQ(top.substr(top.size() - 3), " HH");
  EXPECT_EQ(top.find('e'), std::string::npos);
}

TEST(LargeNumbersTest, BelowTheThresholdWholeDigitsAreWrittenOut) {
  // With the last letter as threshold, amounts up to 10^81 are whole digits, never exponents.
  EXPECT_EQ(LargeNumbers::getLargeString(1e22, "HH", true, ","), "10,000,000,000,000,000,000,000");
}

// Groups of three are counted from the right and the minus is no digit, so "-123" does not become
// "-,123".
TEST(LargeNumbersTest, AddSeparators) {
  struct Case {
    std::string digits;
    std::string separator;
    std::string expected;
  };
  const Case cases[] = {
      {"-1234567", ",", "-1,234,567"}, {"123", ",", "123"},    {"", ",", ""},
      {"-123", ",", "-123"},           {"1000", " ", "1 000"}, {"123456", ",", "123,456"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LargeNumbers::addSeparators(c.digits, c.separator), c.expected) << c.digits;
  }
}

TEST(LargeNumbersTest, GetN) {
  EXPECT_EQ(LargeNumbers::getN("M"), 1000000);
  EXPECT_EQ(LargeNumbers::getN("K"), 1000);
  EXPECT_EQ(LargeNumbers::getN("HH"), 1e81);
  // Zero means the letter is unknown; getLargeString treats the same letter as "K" instead.
  EXPECT_EQ(LargeNumbers::getN("X"), 0);
  EXPECT_EQ(LargeNumbers::getN("k"), 0);  // letters are case-sensitive
}

// Below 1e9 the amount is rounded to a whole number with halves going up, so 12.5 gives 13 but
// -2.5 gives -2. From 1e9 on it is rounded to thousandths of its band, without trailing zeros:
// 1234567890 gives "1.235 B". As the band is already fixed, 999.9996 billion shows as "1000 B".
TEST(LargeNumbersTest, ConvertToLargeString) {
  struct Case {
    double x;
    std::string expected;
  };
  const Case cases[] = {
      {0, "0"},
      {12.5, "13"},
      {2500, "2 500"},
      {999.5, "1 000"},
      {1234567, "1 234 567"},
      {999999999.4, "999 999 999"},
      {-2.5, "-2"},
      {-1234.6, "-1 235"},
      {1e9, "1 B"},
      {1234567890, "1.235 B"},
      {6.939e28, "69.39 O"},
      // The band is chosen before the rounding to thousandths.
      {999999600000, "1000 B"},
      {2.5e15, "2.5 q"},
      {1.2345e40, "12.345 Dd"},
      // Past " Dd" the amount stays in " Dd".
      {5e44, "500000 Dd"},
      {kNaN, "0"},
      {kInf, "∞"},
      {-kInf, "-∞"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LargeNumbers::convertToLargeString(c.x), c.expected) << "x = " << c.x;
  }
  const std::string top = LargeNumbers::convertToLargeString(1e300);
  EXPECT_EQ(top.substr(top.size() - 3), " Dd");
  EXPECT_EQ(top.find('e'), std::string::npos);
}

}  // namespace
}  // namespace engine::utils
