#pragma once
#include <cstdint>

namespace engine::utils {

// Pressed and highlighted shades: a colour's brightness scaled.
class ColorChanger {
 public:
  // Each 8-bit channel times factor, the fraction cut, kept within 0..255.
  static std::uint32_t changeBrightness(std::uint32_t rgb, double factor);
};

}  // namespace engine::utils
