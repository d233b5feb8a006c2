// The video loading overlay: its two modes, the pulse while shown, Cancel and the touches it
// keeps from the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../other/WidgetFixture.h"
#include "AppStrings.h"
#include "gameDisplay/marketPanel/VideoLoadingPanel.h"
#include "velora/Quad.h"

using gameDisplay::marketPanel::VideoLoadingPanel;

namespace {

class VideoLoadingPanelTest : public widgettest::WidgetFixture {
 protected:
  VideoLoadingPanelTest() {
    // A button of the game under the overlay, counting the touches that reach it.
    under->on("touch", [this](velora::Event&) { ++touchesBelow; });
    stage().addChild(under);
    panel->hide();
    stage().addChild(panel);
  }
  double discScale() const { return panel->getDisc().scaleX(); }
  void tapCancel() {
    velora::Rect b = panel->getCancelButton().getBounds(&stage());
    tap(b.x + b.width / 2, b.y + b.height / 2);
  }

  std::shared_ptr<velora::Quad> under = std::make_shared<velora::Quad>(W, H, 0x8FD3F4);
  std::shared_ptr<VideoLoadingPanel> panel = std::make_shared<VideoLoadingPanel>(W, H);
  int touchesBelow = 0;
};

}  // namespace

TEST_F(VideoLoadingPanelTest, TheModesSetTheStatusTextAndAnyOtherStringChangesNothing) {
  const std::string loading = AppStrings::loading.toString();
  const std::string fail = AppStrings::failToLoadAd.toString();
  EXPECT_EQ(panel->getDescription().text(), loading);  // as built

  EXPECT_TRUE(panel->getDisc().visible());

  panel->setMode(VideoLoadingPanel::FAIL_MODE);
  EXPECT_EQ(panel->getDescription().text(), fail);
  EXPECT_FALSE(panel->getDisc().visible());  // nothing is loading any more
  for (const char* other : {"", "LOADINGMODE", "loading", "show"}) {
    SCOPED_TRACE(other);
    for (bool shown : {false, true}) {
      shown ? panel->show() : panel->hide();
      panel->setMode(other);
      EXPECT_EQ(panel->getDescription().text(), fail);
      EXPECT_EQ(panel->visible(), shown);
    }
  }
  EXPECT_FALSE(panel->getDisc().visible());
  panel->setMode(VideoLoadingPanel::LOADING_MODE);
  EXPECT_EQ(panel->getDescription().text(), loading);
  EXPECT_TRUE(panel->getDisc().visible());
  EXPECT_TRUE(panel->visible());  // a mode never shows or hides
}

TEST_F(VideoLoadingPanelTest,
       TheDiscPulsesFromThreeQuartersToFullHalfASecondEachWayOnlyWhileShown) {
  EXPECT_DOUBLE_EQ(discScale(), 0.75);
  seconds(1);
  EXPECT_DOUBLE_EQ(discScale(), 0.75);  // hidden: at rest

  panel->show();
  seconds(0.25);
  EXPECT_NEAR(discScale(), 0.875, 1e-9);
  seconds(0.25);
  EXPECT_NEAR(discScale(), 1, 1e-9);
  seconds(0.5);
  EXPECT_NEAR(discScale(), 0.75, 1e-9);
  seconds(0.5);
  EXPECT_NEAR(discScale(), 1, 1e-9);

  panel->show();  // showing again keeps the one pulse going
  EXPECT_EQ(juggler().numAnimations(), 1);

  seconds(0.25);
  panel->hide();
  EXPECT_DOUBLE_EQ(discScale(), 0.75);
  seconds(2);
  EXPECT_DOUBLE_EQ(discScale(), 0.75);
  EXPECT_FALSE(juggler().containsTweens(&panel->getDisc()));

  panel->show();  // starts again from rest
  EXPECT_DOUBLE_EQ(discScale(), 0.75);
  seconds(0.5);
  EXPECT_NEAR(discScale(), 1, 1e-9);
}

TEST_F(VideoLoadingPanelTest, CancelHidesItAndWhileShownNoTouchReachesTheGame) {
  panel->setMode(VideoLoadingPanel::FAIL_MODE);
  panel->show();
  tap(10, 10);
  tap(W / 2, H / 2);
  EXPECT_EQ(touchesBelow, 0);

  tapCancel();
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(panel->getDescription().text(), AppStrings::failToLoadAd.toString());  // kept
  tap(10, 10);
  EXPECT_GT(touchesBelow, 0);
}

TEST_F(VideoLoadingPanelTest, TheBoxSitsInTheMiddleWithCancelAtItsFoot) {
  velora::Rect c = panel->getCancelButton().getBounds(&stage());
  EXPECT_DOUBLE_EQ(c.width, 75);
  EXPECT_DOUBLE_EQ(c.height, 25);
  EXPECT_DOUBLE_EQ(c.x + c.width / 2, W / 2);
  // Its bottom 15 units above the bottom of the 145-unit box centred on the canvas.
  EXPECT_DOUBLE_EQ(c.y + c.height, (H + VideoLoadingPanel::BOX_HEIGHT) / 2 - 15);
  velora::Rect d = panel->getDisc().getBounds(&stage());
  EXPECT_NEAR(d.x + d.width / 2, W / 2, 1e-9);
  EXPECT_NEAR(d.y + d.height / 2, (H - VideoLoadingPanel::BOX_HEIGHT) / 2 + 75, 1e-9);
}
