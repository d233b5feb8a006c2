/*
 * Checks a blink effect that hides and shows a sprite twice in steps of 200 ms and leaves it
 * visible. Time comes from a hand-driven clock, which the fixture makes current because Flashing
 * is given only the quad. The tests read visible() after each step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/gameFeatures/animations/Flashing.h"
#include "velora/Clock.h"
#include "velora/Quad.h"

using engine::gameFeatures::animations::Flashing;

namespace {

class FlashingTest : public ::testing::Test {
 protected:
  FlashingTest() { clock.makeCurrent(); }
  velora::Clock clock;
  std::shared_ptr<velora::Quad> quad = std::make_shared<velora::Quad>(10, 10);
};

}  // namespace

TEST_F(FlashingTest, BlinksTwiceAndEndsVisibleAlsoWhenHiddenBefore) {
  // Both passes share one clock that is never set back, so the steps count from each flash() call
  // and not from time 0.
  for (bool startVisible : {true, false}) {
    quad->setVisible(startVisible);
    Flashing flashing(quad);
    flashing.flash();
    EXPECT_TRUE(quad->visible());
    // The states at 200, 400, 600 and 800 ms after flash().
    const bool expected[] = {false, true, false, true};
    for (bool e : expected) {
      clock.advance(200);
      EXPECT_EQ(quad->visible(), e) << "at " << clock.now();
    }
    clock.advance(1000);
    EXPECT_TRUE(quad->visible());
  }
}

TEST_F(FlashingTest, NewFlashDuringABlinkStartsOver) {
  Flashing flashing(quad);
  flashing.flash();
  clock.advance(300);  // hidden since 200
  EXPECT_FALSE(quad->visible());
  flashing.flash();
  EXPECT_TRUE(quad->visible());
  // Passes 400 ms on the clock, when the first blink would have taken its next step. The quad must
  // change only 200 ms after the second flash().
  clock.advance(199);
  EXPECT_TRUE(quad->visible());
  clock.advance(1);
  EXPECT_FALSE(quad->visible());
  clock.advance(600);
  EXPECT_TRUE(quad->visible());
  // A step left over from either blink would show up here.
  clock.advance(600);
  EXPECT_TRUE(quad->visible());
}
