// The launch-ad cover: its countdown text and the touches it keeps from the game.
#include <gtest/gtest.h>

#include <memory>

#include "AppStrings.h"
#include "gameDisplay/InterstitialCap.h"
#include "other/WidgetFixture.h"
#include "velora/Quad.h"

using gameDisplay::InterstitialCap;

namespace {
using InterstitialCapTest = widgettest::WidgetFixture;
}

TEST_F(InterstitialCapTest, TheCountdownReadsMinutesAndTwoDigitSeconds) {
  // A new cap already shows ten seconds, before any changeLeftTime() call.
  InterstitialCap cap(W, H);
  EXPECT_EQ(cap.getTimeField().text(), "0:10");
  EXPECT_EQ(cap.getTitle().text(), AppStrings::adLoading.toString());
  struct Case {
    int seconds;
    const char* shown;
  };
  // Values under ten need the leading zero: 9 must read "0:09", not "0:9".
  for (Case c :
       {Case{10, "0:10"}, Case{9, "0:09"}, Case{1, "0:01"}, Case{0, "0:00"}, Case{59, "0:59"}}) {
    cap.changeLeftTime(c.seconds);
    EXPECT_EQ(cap.getTimeField().text(), c.shown);
  }
}

TEST_F(InterstitialCapTest, ItCoversTheWholeCanvasAndTakesEveryTouch) {
  auto cap = std::make_shared<InterstitialCap>(W, H);
  int below = 0;
  auto under = std::make_shared<velora::Quad>(W, H, 0xFFFFFF);
  under->on("touch", [&](velora::Event&) { ++below; });
  stage().addChild(under);
  // Added after the quad, so the cap lies above it and meets the touch first.
  stage().addChild(cap);
  // Two opposite corners, one unit inside the edge, and the middle: a cap that is too small or
  // shifted would let one of these through.
  for (velora::Point p :
       {velora::Point{1, 1}, velora::Point{W / 2, H / 2}, velora::Point{W - 1, H - 1}})
    tap(p.x, p.y);
  EXPECT_EQ(below, 0);
  cap->hide();
  tap(5, 5);
  // The same listener now hears a tap, which proves that the zero above came from the cap and not
  // from a deaf quad.
  EXPECT_GT(below, 0);
  // The title sits 5 % of the canvas above the middle, the time 30 units under it.
  EXPECT_NEAR(cap->getTitle().y(), (H - cap->getTitle().height()) / 2 - 0.05 * H, 1e-9);
  // The distance is measured between the tops of the two fields, so it does not depend on the
  // title's height.
  EXPECT_DOUBLE_EQ(cap->getTimeField().y(), cap->getTitle().y() + 30);
}
