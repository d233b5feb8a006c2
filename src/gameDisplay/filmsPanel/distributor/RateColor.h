#pragma once
// The colour bands of a film score.
#include <cstdint>

namespace gameDisplay::filmsPanel::distributor {

class RateColor {
 public:
  static constexpr std::uint32_t VERY_NICE = 0x3CD32C;
  static constexpr std::uint32_t NICE = 0xD1EA00;
  static constexpr std::uint32_t SIMPLE = 0xFDA900;
  static constexpr std::uint32_t BAD = 0xFD7235;
  static constexpr std::uint32_t VERY_BAD = 0xFD4135;
  // A score that is not a number reads as the lowest band.
  static std::uint32_t getColor(double score) {
    if (score >= 9) return VERY_NICE;
    if (score >= 8) return NICE;
    if (score >= 6) return SIMPLE;
    if (score >= 5) return BAD;
    return VERY_BAD;
  }
};

}  // namespace gameDisplay::filmsPanel::distributor
