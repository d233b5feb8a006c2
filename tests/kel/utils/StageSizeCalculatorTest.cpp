/*
 * Checks that a stage size has the screen's aspect ratio, starts at the origin and is never
 * smaller than the minimum in either direction.
 */
#include <gtest/gtest.h>

#include "kel/utils/StageSizeCalculator.h"

using kel::utils::StageSizeCalculator;

TEST(StageSizeCalculatorTest, CanvasHasTheScreensShapeAndAtLeastTheMinimum) {
  struct Case {
    double screenW, screenH, width, height;
  };
  // For 1080 x 2340 the width stays 303 and the height becomes 303 * 2340 / 1080 = 656.5.
  const Case cases[] = {
      {1080, 1920, 303.75, 540},  // wider than the minimum: 540 high
      {1080, 2340, 303, 656.5},   // taller: 303 wide
      {1536, 2048, 405, 540},     // 3:4 tablet
      {606, 1080, 303, 540},      // exactly the minimum's shape
  };
  for (const Case& c : cases) {
    velora::Rect r = StageSizeCalculator::calculate(c.screenW / c.screenH, 303, 540);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_DOUBLE_EQ(r.width, c.width) << c.screenW << " x " << c.screenH;
    EXPECT_DOUBLE_EQ(r.height, c.height) << c.screenW << " x " << c.screenH;
  }
}
