/*
 * Checks how the boost badges of a business line up, appear and close ranks. The right end of the
 * row is x = 0, so badges stand at negative positions, and a later one goes to the left of those
 * already shown. Showing, hiding and sliding are animated, so the tests advance the frames between
 * a call and its result.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gameDisplay/businessesPanel/other/BoostersLay.h"
#include "gameDisplay/other/WidgetFixture.h"

namespace {

using gameDisplay::businessesPanel::other::BoostersLay;

class BoostersLayTest : public widgettest::WidgetFixture {
 protected:
  BoostersLayTest() {
    lay = std::make_shared<BoostersLay>();
    stage().addChild(lay);
  }
  std::shared_ptr<BoostersLay> lay;
};

TEST_F(BoostersLayTest, BadgesGrowLeftwardsInTheOrderShown) {
  const auto& profit = lay->profitBadge();
  const auto& time = lay->timeBadge();
  lay->showProfitBooster();
  // It comes in transparent, 15 units above its place, and drops in.
  EXPECT_DOUBLE_EQ(profit.alpha(), 0);
  EXPECT_DOUBLE_EQ(profit.y(), -BoostersLay::DROP);
  EXPECT_DOUBLE_EQ(profit.x(), -profit.width());
  seconds(0.2);
  EXPECT_DOUBLE_EQ(profit.alpha(), 1);
  EXPECT_NEAR(profit.y(), 0, 1e-9);

  lay->showTimeBooster();
  // The repeated call must not add the badge a second time; the list still holds two.
  lay->showTimeBooster();
  ASSERT_EQ(lay->currentBoosters().size(), 2u);
  seconds(0.2);
  EXPECT_NEAR(profit.x(), -profit.width(), 1e-9);
  EXPECT_NEAR(time.x(), -profit.width() - BoostersLay::GAP - time.width(), 1e-9);
  EXPECT_NEAR(time.y(), 0, 1e-9);

  // The profit badge goes at once; the speed badge slides to the right end.
  lay->hideProfitBooster();
  EXPECT_FALSE(lay->isProfitShown());
  ASSERT_EQ(lay->currentBoosters().size(), 1u);
  // Six frames are only part of the slide, so the badge must be between its old and its new place
  // and not jump.
  frames(6);
  EXPECT_GT(time.x(), -profit.width() - BoostersLay::GAP - time.width());
  EXPECT_LT(time.x(), -time.width());
  seconds(0.2);
  EXPECT_NEAR(time.x(), -time.width(), 1e-9);
  EXPECT_DOUBLE_EQ(time.alpha(), 1);
}

TEST_F(BoostersLayTest, HidingWhatIsNotShownChangesNothing) {
  lay->hideTimeBooster();
  EXPECT_TRUE(lay->currentBoosters().empty());
  lay->showTimeBooster();
  seconds(0.2);
  // The hidden badge is not in the row, so the call must leave the other one shown and in place.
  lay->hideProfitBooster();
  EXPECT_TRUE(lay->isTimeShown());
  EXPECT_NEAR(lay->timeBadge().x(), -lay->timeBadge().width(), 1e-9);
  // Shown again after a hide, it drops in anew.
  lay->hideTimeBooster();
  lay->showTimeBooster();
  EXPECT_DOUBLE_EQ(lay->timeBadge().alpha(), 0);
  EXPECT_DOUBLE_EQ(lay->timeBadge().y(), -BoostersLay::DROP);
}

}  // namespace
