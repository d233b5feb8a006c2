#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/utils/ColorChanger.h"

namespace engine::utils {
namespace {

TEST(ColorChangerTest, ChangeBrightness) {
  struct Case {
    std::uint32_t rgb;
    double factor;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {0xFFFFFF, 0.8, 0xCCCCCC},
      {0x0C9800, 0.8, 0x097900},
      {0xC0C0C0, 1.75, 0xFFFFFF},
      {0x102030, 1.0, 0x102030},
      {0x102030, 2.0, 0x204060},
      {0x000000, 1.75, 0x000000},
      // Bits above the colour are dropped.
      {0xFF102030, 1.0, 0x102030},
      // A factor out of the game's range never wraps a channel around.
      {0x102030, -1.0, 0x000000},
      {0x102030, std::numeric_limits<double>::quiet_NaN(), 0x000000},
      {0x102030, std::numeric_limits<double>::infinity(), 0xFFFFFF},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColorChanger::changeBrightness(c.rgb, c.factor), c.expected)
        << std::hex << c.rgb << " x " << c.factor;
  }
}

}  // namespace
}  // namespace engine::utils
