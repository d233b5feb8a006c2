#include "engine/utils/ColorChanger.h"

#include <algorithm>

#include "engine/utils/Rounding.h"

namespace engine::utils {

std::uint32_t ColorChanger::changeBrightness(std::uint32_t rgb, double factor) {
  const auto scale = [factor](std::uint32_t channel) {
    // A negative or NaN factor gives black rather than wrapping around.
    return static_cast<std::uint32_t>(std::clamp(toIntSafe(channel * factor), 0, 255));
  };
  const std::uint32_t r = scale((rgb >> 16) & 0xFF);
  const std::uint32_t g = scale((rgb >> 8) & 0xFF);
  const std::uint32_t b = scale(rgb & 0xFF);
  return r << 16 | g << 8 | b;
}

}  // namespace engine::utils
