/*
 * Checks which touches on an object count as taps. The fixture plays synthetic touches at a 100 by
 * 100 quad on the stage, and the listener under test reports through two optional callbacks,
 * counted here.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"
#include "kel/utils/SimplifyTouchListener.h"
#include "velora/Quad.h"
#include "velora/TouchEvent.h"

using kel::utils::SimplifyTouchListener;

namespace {

class SimplifyTouchListenerTest : public uitest::UiFixture {
 protected:
  SimplifyTouchListenerTest() : box(std::make_shared<velora::Quad>(100, 100)) {
    stage().addChild(box);
  }
  std::shared_ptr<velora::Quad> box;
};

}  // namespace

TEST_F(SimplifyTouchListenerTest, EndsCloserThanMaxDistAreTaps) {
  SimplifyTouchListener listener(box.get());
  int started = 0, ended = 0;
  listener.onTouchStarted = [&] { ++started; };
  listener.onTouchEnded = [&] { ++ended; };
  const struct {
    double dx;
    int taps;
  } cases[] = {{0, 1}, {9.9, 1}, {10, 0}, {-30, 0}};
  for (const auto& c : cases) {
    started = ended = 0;
    down(20, 20);
    // The detour goes far past the limit, yet the first two cases still count as taps, because
    // only the distance between start and end matters.
    moveTo(60, 60);
    up(20 + c.dx, 20);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, c.taps) << "end " << c.dx << " away";
  }
  listener.maxDist = 40;
  ended = 0;
  tap(20, 20);
  down(20, 20);
  // This touch ends 30 away, which was refused above but lies within the new limit of 40, so it
  // and the plain tap make 2.
  up(50, 20);
  EXPECT_EQ(ended, 2);
}

TEST_F(SimplifyTouchListenerTest, MissingCallbacksAreSkippedAndTheListenerMayGoFirst) {
  {
    SimplifyTouchListener listener(box.get());
    tap(20, 20);  // neither callback set
  }
  // The listener's destructor has to take its handler off the box, which lives on and is tapped
  // again.
  EXPECT_FALSE(box->hasEventListener(velora::TouchEvent::TOUCH));
  tap(20, 20);
}
