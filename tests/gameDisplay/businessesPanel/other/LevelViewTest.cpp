/*
 * Checks the level label, the progress bar under it and the pulsing upgrade mark. A new progress
 * value cuts the bar's texture at once, while the visible width glides to its target in 18 frames,
 * or 0.3 s. The mark runs its own endless pulse from the moment it is shown until it is hidden.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gameDisplay/businessesPanel/other/LevelView.h"
#include "gameDisplay/other/WidgetFixture.h"

namespace {

using gameDisplay::businessesPanel::other::LevelView;
using gameDisplay::businessesPanel::other::UpgradeIcon;

class LevelViewTest : public widgettest::WidgetFixture {
 protected:
  LevelViewTest() {
    view = std::make_shared<LevelView>(70);
    stage().addChild(view);
  }
  // The cut is read from one corner of the fill; the bar test also reads corner 1, since both must
  // move together or the picture would be skewed.
  double cut() const { return view->levelBarFill().texCoords(3).x; }
  std::shared_ptr<LevelView> view;
};

TEST_F(LevelViewTest, ShowsTheLevelNumber) {
  EXPECT_EQ(view->levelText().text(), "Level 1");
  view->changeLevel(27);
  EXPECT_EQ(view->levelText().text(), "Level 27");
}

TEST_F(LevelViewTest, BarIsCutAtOnceAndItsWidthGlides) {
  view->setProgress(0.6);
  EXPECT_DOUBLE_EQ(cut(), 0.6);
  EXPECT_DOUBLE_EQ(view->levelBarFill().texCoords(1).x, 0.6);
  EXPECT_DOUBLE_EQ(view->getFillWidth(), 0);
  frames(9);
  // Ease-out: past half way at half time.
  EXPECT_GT(view->getFillWidth(), 0.6 * LevelView::FULL_FILL / 2);
  EXPECT_LT(view->getFillWidth(), 0.6 * LevelView::FULL_FILL);
  frames(9);
  // The full fill is 35 units wide, so a progress of 0.6 ends at 21.
  EXPECT_NEAR(view->getFillWidth(), 21, 1e-6);

  // A super upgrade starts the bar over: the fill shrinks to nothing in 0.3 s.
  view->setProgress(0);
  EXPECT_DOUBLE_EQ(cut(), 0);
  frames(9);
  EXPECT_GT(view->getFillWidth(), 0);
  frames(9);
  EXPECT_NEAR(view->getFillWidth(), 0, 1e-6);
}

TEST_F(LevelViewTest, NewProgressDropsTheRunningGlide) {
  view->setProgress(1);
  frames(6);
  const double mid = view->getFillWidth();
  ASSERT_GT(mid, 0);
  view->setProgress(0.2);
  // The new glide starts from the width reached so far and ends at 0.2 x 35 = 7. If the first
  // glide were still running, it would pull the fill on towards 35.
  frames(18);
  EXPECT_NEAR(view->getFillWidth(), 7, 1e-6);
}

TEST_F(LevelViewTest, UpgradeMarkPulsesWhileShownAndIsNotRestarted) {
  EXPECT_FALSE(view->isUpgradeMarkShown());
  view->changeAvailUpgr(false);
  EXPECT_FALSE(view->isUpgradeMarkShown());

  view->changeAvailUpgr(true);
  ASSERT_TRUE(view->isUpgradeMarkShown());
  const auto& pic = view->upgradeMark().picture();
  EXPECT_TRUE(view->upgradeMark().isPlaying());
  EXPECT_DOUBLE_EQ(pic.scale(), UpgradeIcon::restScale());
  EXPECT_DOUBLE_EQ(pic.alpha(), UpgradeIcon::BRIGHT_ALPHA);
  frames(15);
  const double quarter = pic.scale();
  // Shown already: the pulse goes on from where it is.
  view->changeAvailUpgr(true);
  EXPECT_DOUBLE_EQ(pic.scale(), quarter);
  // The first half of the pulse is now over, after 30 frames: the picture is at its dim size and
  // faintest. About as many frames bring it back to rest.
  frames(15);
  EXPECT_NEAR(pic.scale(), UpgradeIcon::dimScale(), 1e-3);
  EXPECT_NEAR(pic.alpha(), UpgradeIcon::DIM_ALPHA, 1e-2);
  frames(31);
  EXPECT_NEAR(pic.scale(), UpgradeIcon::restScale(), 1e-3);
  // And again, without end.
  frames(31);
  EXPECT_NEAR(pic.scale(), UpgradeIcon::dimScale(), 1e-3);

  view->changeAvailUpgr(false);
  EXPECT_FALSE(view->isUpgradeMarkShown());
  EXPECT_FALSE(view->upgradeMark().isPlaying());
  const double stopped = pic.scale();
  frames(20);
  // Hiding must stop the animation itself, not just remove the mark, so the scale stays frozen
  // over 20 frames.
  EXPECT_DOUBLE_EQ(pic.scale(), stopped);
  // The next show starts the pulse from rest.
  view->changeAvailUpgr(true);
  EXPECT_DOUBLE_EQ(pic.scale(), UpgradeIcon::restScale());
}

}  // namespace
