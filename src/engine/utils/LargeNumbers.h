#pragma once
// How amounts of money, goods and prices are written: compact forms with letter suffixes.
#include <string>

namespace engine::utils {

class LargeNumbers {
 public:
  // Three significant digits, cut, with the letter of the amount's power of a thousand
  // ("1.23 K", "2.5 B"); below the minLetter's amount the whole digits, grouped ("123,456").
  // An unknown minLetter counts as "K". Infinities give "∞" / "-∞", NaN "0"; amounts past the
  // last letter stay in "HH" with their whole digits grouped.
  static std::string getLargeString(double x, const std::string& minLetter = "K",
                                    bool spaceBeforeLetter = true,
                                    const std::string& separator = ",");
  // The separator between groups of three digits from the right; a leading "-" stays in front.
  static std::string addSeparators(const std::string& digits, const std::string& separator = ",");
  // The amount a letter stands for ("M" = 1000000); 0 for a text that is not a letter.
  static double getN(const std::string& letter);
  // The older form of the unlock prices: grouped digits below a billion, then " B" to " Dd" with
  // at most three decimals, rounded; amounts past " Dd" stay in " Dd".
  static std::string convertToLargeString(double x);
};

}  // namespace engine::utils
