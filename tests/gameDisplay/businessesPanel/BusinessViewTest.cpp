/*
 * Drives single rows of the business list through taps, clock steps and changes to the shared
 * counters, then reads back what the row shows and what it asked of its services. A tap goes to
 * the stage at a point of the row and acts on the business behind it; the row then follows the
 * changed business, money, board or upgrades. Sounds, pop-ups and opened cards land in the
 * fixture's lists. Where the first state of a row matters, money and stars are set before
 * panel->start().
 */
#include <gtest/gtest.h>

#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/Manager.h"
#include "gameDisplay/businessesPanel/BusinessView.h"
#include "gameDisplay/businessesPanel/RosterFixture.h"
#include "gameDisplay/businessesPanel/other/ForMoney.h"
#include "gameDisplay/businessesPanel/other/LevelView.h"
#include "gameDisplay/businessesPanel/other/ProgressLine.h"
#include "gameDisplay/businessesPanel/other/UpgradeAnim.h"

namespace {

using gameDisplay::InformatorNames;

class BusinessViewTest : public rosterTest::RosterFixture {
 protected:
  void SetUp() override {
    RosterFixture::SetUp();
    // Makes one tap worth half a second of production; the "-0.5 sec" of the pop-ups comes from
    // here.
    board.changeValue(InformatorNames::CLICK_TIME, 0.5);
  }
};

TEST_F(BusinessViewTest, StartedRowsShowTheirBusinessState) {
  panel->start();
  auto& burger = row(0);
  EXPECT_FALSE(burger.isLockShown());
  EXPECT_EQ(burger.titleText().text(), "BURGER COMPANY");
  EXPECT_EQ(burger.managerText().text(), "No manager");
  // Filled by the business's own start, which comes after the rows'.
  EXPECT_EQ(burger.averageText().text(), "$ 7");
  EXPECT_EQ(burger.percentText().text(), "+25%");
  EXPECT_EQ(burger.forUpgradeCost().priceText().text(), "$ 38");
  // This business has no inputs, so the strip holds just its product.
  EXPECT_EQ(burger.stripTexts(), std::vector<std::string>{"23"});
  EXPECT_FALSE(burger.upgradeButton().isLocked());

  auto& wood = row(1);
  EXPECT_TRUE(wood.isLockShown());
  EXPECT_EQ(wood.unlockCostText()->text(), "$ 2 500");
  EXPECT_FALSE(wood.isPlayFlash());
  // Locked rows draw the separator across the whole width.
  EXPECT_DOUBLE_EQ(wood.separator()->x(), 0);
  // Inputs come first and the product last. 1556 is cut to 1.55K, where rounding would give 1.56K.
  EXPECT_EQ(row(2).stripTexts(), (std::vector<std::string>{"4.86K", "2.43K", "1.55K"}));
}

TEST_F(BusinessViewTest, StripWritesTheProductWithoutRoundingItUp) {
  panel->start();
  // 23 a cycle, raised by half: 34.5 is written "34", not rounded up.
  business(0).increaseProfit(50);
  ASSERT_DOUBLE_EQ(business(0).getProfit(), 34.5);
  EXPECT_EQ(row(0).stripTexts(), std::vector<std::string>{"34"});
}

TEST_F(BusinessViewTest, MiddleTapStartsOrShortensTheCycle) {
  panel->start();
  // The first tap starts the cycle without shortening it. Had it taken 0.5 s off, the cycle would
  // be over after 2.5 s, and the second tap would start a new one instead of ending this one.
  tapMiddle(0);
  EXPECT_TRUE(business(0).isProductionStarted());
  ASSERT_EQ(popUps.size(), 1u);
  EXPECT_EQ(popUps[0].text, "-0.5 sec");
  EXPECT_DOUBLE_EQ(popUps[0].size, 15);
  const auto c = centre(row(0).middleAreaBounds());
  EXPECT_DOUBLE_EQ(popUps[0].at.x, c.x - 4);
  EXPECT_DOUBLE_EQ(popUps[0].at.y, c.y - 12);
  EXPECT_EQ(sounds, std::vector<std::string>{"click1SoundsNames"});
  EXPECT_EQ(row(0).progressLine().getTouchLightCount(), 1);

  // 2.5 s into the 3 s cycle, a tap finishes it: production stops for want of a manager, yet
  // the pop-up still tells the time won.
  h.advance(2500);
  const double before = money.getNumber();
  tapMiddle(0);
  EXPECT_FALSE(business(0).isProductionStarted());
  EXPECT_DOUBLE_EQ(money.getNumber(), before + 23);
  ASSERT_EQ(popUps.size(), 2u);
  EXPECT_EQ(popUps[1].text, "-0.5 sec");
}

TEST_F(BusinessViewTest, MiddleTapWithoutInputsSaysSo) {
  // Exactly what row 1 asks for: 2500 money and 2 stars, at player level 1.
  money.setNumber(2500);
  stars.setNumber(2);
  panel->start();
  tapRow(1);
  ASSERT_FALSE(business(1).isLocked());
  // Emptied after the unlocking, so the next tap finds its input missing. Clearing the list below
  // leaves only that tap's pop-up to count.
  money.setNumber(0);
  popUps.clear();
  tapMiddle(1);
  EXPECT_FALSE(business(1).isProductionStarted());
  ASSERT_EQ(popUps.size(), 1u);
  EXPECT_EQ(popUps[0].text, "Not enough resources");
  EXPECT_DOUBLE_EQ(popUps[0].size, 11);
}

TEST_F(BusinessViewTest, UnlockTapBuysTheBusinessAndSwapsTheLayers) {
  money.setNumber(2500);
  stars.setNumber(2);
  panel->start();
  auto& wood = row(1);
  EXPECT_TRUE(wood.isPlayFlash());
  tapRow(1);
  EXPECT_FALSE(business(1).isLocked());
  EXPECT_FALSE(wood.isLockShown());
  EXPECT_FALSE(wood.isPlayFlash());
  // The price text goes away with the lock, so a pointer to it taken earlier must not be used
  // after unlocking.
  EXPECT_EQ(wood.unlockCostText(), nullptr);
  EXPECT_DOUBLE_EQ(wood.separator()->x(), 70);
  EXPECT_EQ(sounds, std::vector<std::string>{"cashRegister1SoundsNames"});
  EXPECT_EQ(wood.stripTexts(), (std::vector<std::string>{"225", "225"}));
}

TEST_F(BusinessViewTest, UnlockPriceBlinksEveryThirtyFramesWhileAffordable) {
  money.setNumber(2500);
  stars.setNumber(2);
  panel->start();
  const auto* price = row(1).unlockCostText();
  // The alpha flips between 1 and 0.5 at frames 30, 60 and 90; one frame before the first flip it
  // is still 1.
  frames(29);
  EXPECT_DOUBLE_EQ(price->alpha(), 1);
  frames(1);
  EXPECT_DOUBLE_EQ(price->alpha(), 0.5);
  frames(30);
  EXPECT_DOUBLE_EQ(price->alpha(), 1);
  frames(30);
  EXPECT_DOUBLE_EQ(price->alpha(), 0.5);
  // Spending the money ends the blink at full alpha.
  money.setNumber(100);
  // The money dropped while the price stood at 0.5, so the full alpha below shows a real reset and
  // not a lucky phase of the blink.
  EXPECT_FALSE(row(1).isPlayFlash());
  EXPECT_DOUBLE_EQ(price->alpha(), 1);
  frames(60);
  EXPECT_DOUBLE_EQ(price->alpha(), 1);
}

TEST_F(BusinessViewTest, TooLowLevelBlinksAndOnlyShakesThePrice) {
  // Timber: money and stars enough, player level 1 of the 2 it needs.
  money.setNumber(1e7);
  stars.setNumber(5);
  panel->start();
  auto& timber = row(2);
  // The blink depends on money and stars but not on the level, so it runs although a tap cannot
  // unlock the row.
  EXPECT_TRUE(timber.isPlayFlash());
  // Read before the first shake, since the later returns are measured against it.
  const double rest = timber.unlockCostRestX();
  tapRow(2);
  EXPECT_TRUE(business(2).isLocked());
  EXPECT_TRUE(sounds.empty());
  // The price moves 25 units out in 250 ms and comes back within the next 300.
  h.advance(250);
  EXPECT_NEAR(timber.unlockCostText()->x(), rest - 25, 0.5);
  // 25 units away: ignored.
  tapRow(2);
  h.advance(300);
  EXPECT_NEAR(timber.unlockCostText()->x(), rest, 0.5);
  // Half way out a new shake moves it 25 further from where it stands, then home.
  tapRow(2);
  // Stops in the middle of the outward move: less than 25 units from rest, a tap counts again.
  h.advance(125);
  const double mid = timber.unlockCostText()->x();
  ASSERT_LT(rest - mid, 25);
  tapRow(2);
  h.advance(250);
  // The second shake starts from mid but ends at rest, so quick taps do not make the price drift
  // away for good.
  EXPECT_NEAR(timber.unlockCostText()->x(), mid - 25, 0.5);
  h.advance(300);
  EXPECT_NEAR(timber.unlockCostText()->x(), rest, 0.5);
}

TEST_F(BusinessViewTest, GreyUpgradeButtonStillClicks) {
  money.setNumber(0);
  panel->start();
  EXPECT_TRUE(row(0).upgradeButton().isLocked());
  const auto& button = row(0).upgradeButton();
  // Bounds in stage coordinates, read once and used for both taps, as unlocking the button does
  // not move it.
  const auto b = button.getBounds(nullptr);
  h.tap(centre(b));
  // A locked button answers with the click sound, but neither an upgrade nor its animation
  // follows.
  EXPECT_EQ(sounds, std::vector<std::string>{"click1SoundsNames"});
  EXPECT_EQ(business(0).getLevelProgress(), 0);
  EXPECT_EQ(row(0).upgradeAnim().getPlayCount(), 0);

  money.setNumber(38);
  EXPECT_FALSE(row(0).upgradeButton().isLocked());
  // 38 is the exact upgrade price, so the balance ends at 0.
  h.tap(centre(b));
  EXPECT_DOUBLE_EQ(money.getNumber(), 0);
  EXPECT_EQ(row(0).upgradeAnim().getPlayCount(), 1);
  // The level bar glides to its new width.
  h.advance(300);
  EXPECT_GT(row(0).levelView().getFillWidth(), 0);
}

TEST_F(BusinessViewTest, LightSpeedModeFollowsTheEffectiveCycleTime) {
  panel->start();
  auto& burger = row(0);
  // 3 s / 15 = 0.2 s exactly: no change.
  board.changeValue(InformatorNames::ACTIVATORS_SPEED_MULT, 15);
  ASSERT_DOUBLE_EQ(business(0).getTime(), 0.2);
  EXPECT_FALSE(burger.isLightSpeed());
  // 3 s / 20 = 0.15 s is below the 0.2 s limit; the limit itself still counts as normal speed.
  board.changeValue(InformatorNames::ACTIVATORS_SPEED_MULT, 20);
  EXPECT_TRUE(burger.isLightSpeed());
  EXPECT_TRUE(burger.progressLine().isLightShown());
  // No tap has started production, yet the bar has to stand at 133 in this mode.
  h.advance(200);
  EXPECT_DOUBLE_EQ(burger.progressLine().getFillWidth(), 133);
  board.changeValue(InformatorNames::ACTIVATORS_SPEED_MULT, 1);
  EXPECT_FALSE(burger.isLightSpeed());
  EXPECT_FALSE(burger.progressLine().isLightShown());
}

TEST_F(BusinessViewTest, NameAndManagerChangesShowAtOnce) {
  panel->start();
  // Ñ and ú take two bytes each in UTF-8, so upper-casing byte by byte would not do for them.
  business(0).changeName("Ñandú burgers");
  EXPECT_EQ(row(0).titleText().text(), "ÑANDÚ BURGERS");
  auto* manager = managers.getManagers().front().get();
  business(0).setManager(manager);
  EXPECT_EQ(row(0).managerText().text(), manager->getName());
  business(0).removeManager();
  EXPECT_EQ(row(0).managerText().text(), "No manager");
}

TEST_F(BusinessViewTest, ANameOfFortyCharactersKeepsItsTitleOnOneLineInItsRoom) {
  panel->start();
  const velora::TextField& title = row(0).titleText();
  const double room = title.width();
  const double lineHeight = title.textBounds().height;
  business(0).changeName("Burger Company Abcdefghijklmnopqrstuvwxy");
  // size() counts bytes, which equals characters here because the name is plain ASCII.
  ASSERT_EQ(business(0).getName().size(), 40u);
  EXPECT_LE(title.textBounds().height, lineHeight + 0.5);
  EXPECT_FALSE(title.wrapsInsideWord());
  // The text bounds do not include the squeeze, so the drawn width is their width times scaleX.
  EXPECT_LE(title.textBounds().width * title.scaleX(), room + 0.5);
  // A short name again is drawn unsqueezed.
  business(0).changeName("Buns");
  EXPECT_EQ(title.scaleX(), 1);
  EXPECT_EQ(title.width(), room);
}

TEST_F(BusinessViewTest, TouchHintIsShownOnceAndGoesWithTheFirstPictureTap) {
  panel->start();
  row(0).showTouchMe();
  EXPECT_TRUE(row(0).isTouchMeShown());
  tapPicture(0);
  EXPECT_FALSE(row(0).isTouchMeShown());
  ASSERT_EQ(cardsOpened.size(), 1u);
  EXPECT_EQ(cardsOpened[0], &business(0));
  EXPECT_EQ(sounds, std::vector<std::string>{"click1SoundsNames"});
  // The picture tap has used the hint up: asking for it again shows nothing.
  row(0).showTouchMe();
  EXPECT_FALSE(row(0).isTouchMeShown());
  // The picture tap does not start production.
  EXPECT_FALSE(business(0).isProductionStarted());
}

TEST_F(BusinessViewTest, OneTimeUpgradeMarkFollowsTheUpgradesRefresh) {
  panel->start();
  money.setNumber(1e12);
  // Sent by hand, so the check does not depend on when the upgrades announce a change themselves.
  // The expected state is asked from the same object instead of being fixed here.
  upgrades.dispatchEventWith(gameDisplay::Upgrades::UPDATE);
  EXPECT_EQ(row(0).levelView().isUpgradeMarkShown(),
            upgrades.isPurchaseAvailable("burgerBusiness"));
  // Locked rows don't follow it.
  EXPECT_FALSE(row(1).levelView().isUpgradeMarkShown());
}

}  // namespace
