/*
 * Checks the cycle progress bar: its fill, the moving stripes and the burst of dots on a tap. The
 * fill glides upwards over six frames but drops at once, so a finished cycle empties without a
 * delay. Stripes and dots run on frames of their own, and the tests step through them frame by
 * frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Main.h"
#include "gameDisplay/businessesPanel/other/ProgressLine.h"
#include "gameDisplay/other/WidgetFixture.h"
#include "velora/Random.h"

namespace {

using gameDisplay::businessesPanel::other::MiniLight;
using gameDisplay::businessesPanel::other::ProgressLine;

class ProgressLineTest : public widgettest::WidgetFixture {
 protected:
  static constexpr double BAR_W = 200, BAR_H = 13.5;

  ProgressLineTest() {
    line = std::make_shared<ProgressLine>(BAR_W, BAR_H, 0x71BC3C);
    stage().addChild(line);
  }
  // The random source is global, so it is reset here even if a test stopped half way; otherwise
  // the next test would get fixed numbers.
  ~ProgressLineTest() override { velora::Random::setSource(nullptr); }

  int dotsShown() const {
    int n = 0;
    // A dot counts as shown while the line is its parent; the dot objects themselves stay in the
    // list between bursts.
    for (const auto& d : line->miniLight().dots()) n += d->parent() == line.get();
    return n;
  }

  std::shared_ptr<ProgressLine> line;
};

TEST_F(ProgressLineTest, FillGlidesUpInATenthOfASecondAndSnapsDown) {
  line->setProgress(40);
  // The report alone moves nothing yet. 40 % of 200 is 80, half of which is reached after three
  // frames of a steady glide.
  EXPECT_DOUBLE_EQ(line->getFillWidth(), 0);
  frames(3);
  EXPECT_NEAR(line->getFillWidth(), 40, 0.5);
  frames(3);
  EXPECT_NEAR(line->getFillWidth(), 80, 1e-6);

  // 40 % to full in 0.1 s.
  line->setProgress(100);
  frames(3);
  EXPECT_NEAR(line->getFillWidth(), 140, 0.5);
  frames(3);
  EXPECT_NEAR(line->getFillWidth(), BAR_W, 1e-6);

  // Already full: nothing visible happens.
  line->setProgress(100);
  frames(6);
  EXPECT_NEAR(line->getFillWidth(), BAR_W, 1e-6);

  // The end of a cycle empties it at once.
  line->setProgress(0);
  EXPECT_DOUBLE_EQ(line->getFillWidth(), 0);
  frames(6);
  EXPECT_DOUBLE_EQ(line->getFillWidth(), 0);
}

TEST_F(ProgressLineTest, ReportDuringAGlideRestartsItFromTheCurrentWidth) {
  line->setProgress(50);
  frames(3);
  ASSERT_NEAR(line->getFillWidth(), 50, 0.5);
  line->setProgress(60);
  frames(3);
  // The second glide runs from 50 to 120, so its middle is 85. Six frames are counted from the new
  // report, not from the first one.
  EXPECT_NEAR(line->getFillWidth(), 85, 0.5);
  frames(3);
  EXPECT_NEAR(line->getFillWidth(), 120, 1e-6);
  // A smaller report during a glide drops the glide and snaps.
  line->setProgress(90);
  frames(2);
  line->setProgress(10);
  EXPECT_DOUBLE_EQ(line->getFillWidth(), 20);
  // The six extra frames show that the dropped glide towards 180 no longer writes the width.
  frames(6);
  EXPECT_DOUBLE_EQ(line->getFillWidth(), 20);
}

TEST_F(ProgressLineTest, StripesSlideOneUnitAFrameAndWrapAtEighteen) {
  line->hideLight();
  EXPECT_FALSE(line->isLightShown());
  frames(3);
  EXPECT_EQ(line->getStripeOffset(), 0);

  line->showLight();
  // The second call must not start a second animation, or the stripes would move two units a
  // frame.
  line->showLight();
  EXPECT_TRUE(line->isLightShown());
  const double tw = line->stripes().texture()->width();
  for (int f = 1; f <= 18; ++f) {
    frames(1);
    // The offset runs from 0 to 17, so frame 18 is back at 0.
    const int expected = f % 18;
    ASSERT_EQ(line->getStripeOffset(), expected) << "frame " << f;
    // The window starts at the offset and keeps the pattern's width.
    EXPECT_NEAR(line->stripes().texCoords(0).x, expected / tw, 1e-9);
    EXPECT_NEAR(line->stripes().texCoords(1).x, (expected + BAR_W) / tw, 1e-9);
  }
  frames(5);
  EXPECT_EQ(line->getStripeOffset(), 5);

  line->hideLight();
  EXPECT_FALSE(line->isLightShown());
  frames(4);
  // Hiding the light stops the stripes where they are and does not reset the offset.
  EXPECT_EQ(line->getStripeOffset(), 5);
}

TEST_F(ProgressLineTest, BurstSendsThirtyDotsUpAndAway) {
  // With 0.5 from the random source the dots get no sideways movement, so they rise straight from
  // the middle and their path can be checked.
  velora::Random::setSource([] { return 0.5; });
  line->showTouchLight();
  EXPECT_EQ(dotsShown(), MiniLight::DOTS);
  ASSERT_NE(line->miniLight().dots()[0]->texture(), nullptr);
  for (const auto& d : line->miniLight().dots()) {
    EXPECT_DOUBLE_EQ(d->alpha(), 1);
    EXPECT_DOUBLE_EQ(d->scale(), Main::scaleHDtoCD);
    EXPECT_DOUBLE_EQ(d->x(), BAR_W / 2);
    EXPECT_DOUBLE_EQ(d->y(), BAR_H / 2);
  }
  // A burst lasts 90 frames. One frame before the end the dots are almost transparent but still
  // there; two frames later they are gone.
  frames(89);
  const auto& dot = *line->miniLight().dots()[0];
  EXPECT_NEAR(dot.y(), -15, 0.5);
  EXPECT_DOUBLE_EQ(dot.x(), BAR_W / 2);
  EXPECT_LT(dot.alpha(), 0.05);
  frames(2);
  EXPECT_EQ(dotsShown(), 0);
}

TEST_F(ProgressLineTest, SecondTapRestartsTheSameDotsWhereverTheyAre) {
  line->showTouchLight();
  seconds(0.75);
  const auto& dot = *line->miniLight().dots()[3];
  ASSERT_LT(dot.alpha(), 0.5);
  line->showTouchLight();
  // The track and the fill, and the thirty dots once, not twice.
  EXPECT_EQ(line->numChildren(), 2 + MiniLight::DOTS);
  EXPECT_DOUBLE_EQ(dot.alpha(), 1);
  EXPECT_DOUBLE_EQ(dot.scale(), Main::scaleHDtoCD);
  // The first burst's end passes without taking them away.
  seconds(0.8);
  // This is 1.55 s after the first tap, past the end of its burst, but only 0.8 s after the
  // second. A leftover ending of the first burst would remove the dots here.
  EXPECT_EQ(dotsShown(), MiniLight::DOTS);
  seconds(0.75);
  EXPECT_EQ(dotsShown(), 0);
  EXPECT_EQ(line->getTouchLightCount(), 2);
}

}  // namespace
