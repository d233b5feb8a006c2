/*
 * These tests check what one upgrade row shows and does as its upgrade goes from locked to
 * available to bought. Purchase tests open the burger chain on the card, set the shared money
 * counter and tap a row at its place on the stage, then read the row, the balance and the number
 * of sounds. Other tests build a lone row and point it at chosen upgrades with changeUpgrade,
 * which checks that nothing from the previous upgrade is left behind. The last one walks the whole
 * upgrade list to check the pictures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "gameDisplay/BusinessIds.h"
#include "gameDisplay/Upgrade.h"
#include "gameDisplay/UpgradeTypes.h"
#include "gameDisplay/upgrades/CardWorld.h"
#include "gameDisplay/upgrades/UpgradeCard.h"
#include "velora/Assets.h"

namespace {

using gameDisplay::BusinessIds;
using gameDisplay::upgrades::UpgradeCard;

class UpgradeCardTest : public cardtest::CardWorld {
 protected:
  // The business is chosen before the card is shown, so upgradeRow(i) then means the i-th upgrade
  // of the burger chain. Tests that tap rows call this first.
  void openBurger() {
    card->changeBusiness(byId(BusinessIds::BURGER_BUSINESS));
    card->show();
  }
};

TEST_F(UpgradeCardTest, NewGameBurgerChainShowsFirstUpgradeAndLocksTheRest) {
  openBurger();
  auto& first = upgradeRow(0);
  EXPECT_FALSE(first.isLockedShown());
  EXPECT_EQ(first.titleText().text(), "DOUBLE CUTLET");
  EXPECT_EQ(first.effectText().text(), "Increase profit");
  EXPECT_EQ(first.percentText().text(), "+5%");
  EXPECT_EQ(first.priceLabel().text(), "Price:");
  EXPECT_EQ(first.priceLabel().color(), UpgradeCard::PRICE_LABEL_COLOR);
  EXPECT_EQ(first.priceText().text(), "$ 10,000");
  EXPECT_TRUE(first.priceText().visible());
  // The percentage stands right after the effect text.
  EXPECT_GT(first.percentText().x(), first.effectText().x() + first.effectText().width());
  // Every later row waits for the one before it, so all six give the same hint, not only the
  // second.
  for (int i = 1; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(upgradeRow(i).isLockedShown());
    EXPECT_EQ(upgradeRow(i).hintText().text(), "Buy previous upgrade\nto unlock this one.");
  }
}

TEST_F(UpgradeCardTest, BuyingTheFirstUpgradeMarksItPurchasedAndUnlocksTheNext) {
  openBurger();
  // Exactly the price of the first upgrade: having just enough is enough, and the balance ends at
  // 10,000 - 10,000 = 0.
  money.setNumber(10000);
  tapRowOf(upgradeRow(0));
  EXPECT_DOUBLE_EQ(money.getNumber(), 0);
  auto& first = upgradeRow(0);
  EXPECT_TRUE(first.getUpgrade()->isBought());
  EXPECT_EQ(first.priceLabel().text(), "Purchased");
  EXPECT_EQ(first.priceLabel().color(), UpgradeCard::TITLE_COLOR);
  // With the price hidden, the label is stretched to nearly the full row height.
  EXPECT_DOUBLE_EQ(first.priceLabel().height(), UpgradeCard::HEIGHT - 3);
  EXPECT_FALSE(first.priceText().visible());
  EXPECT_EQ(effectsPlayed(), 1);

  auto& second = upgradeRow(1);
  EXPECT_FALSE(second.isLockedShown());
  EXPECT_EQ(second.titleText().text(), "FRESH AND JUICY TOMATOES");
  EXPECT_EQ(second.effectText().text(), "Decrease time");
  // The sign comes from the kind of upgrade, minus for time and plus for profit, and the fraction
  // is kept.
  EXPECT_EQ(second.percentText().text(), "-7.25%");
  EXPECT_EQ(second.priceText().text(), "$ 1.37 M");
  EXPECT_TRUE(upgradeRow(2).isLockedShown());
}

TEST_F(UpgradeCardTest, TapsThatCannotBuyChangeNothingAndStaySilent) {
  openBurger();
  // One short of the 10,000 price, the closest balance that must still be refused.
  money.setNumber(9999);
  struct Case {
    const char* what;
    int row;
  };
  // Too little money for the first, the second still locked.
  for (const Case& c : {Case{"unaffordable", 0}, Case{"locked", 1}}) {
    SCOPED_TRACE(c.what);
    tapRowOf(upgradeRow(c.row));
    EXPECT_FALSE(upgradeRow(c.row).getUpgrade()->isBought());
    EXPECT_DOUBLE_EQ(money.getNumber(), 9999);
  }
  // Enough for many purchases, so a second charge for the same row could not be stopped by lack of
  // money and would show in the balance.
  money.setNumber(1e7);
  tapRowOf(upgradeRow(0));
  // The count runs from the start of the test, so exactly one play also proves that the two
  // refused taps above were silent.
  ASSERT_EQ(effectsPlayed(), 1);
  // A bought row takes no second payment.
  tapRowOf(upgradeRow(0));
  EXPECT_DOUBLE_EQ(money.getNumber(), 1e7 - 10000);
  EXPECT_EQ(effectsPlayed(), 1);
}

TEST_F(UpgradeCardTest, PurchaseIsSilentWhileSoundsAreOff) {
  // The controller is started while sounds are still on, so the switch to 0 below happens on a
  // running controller.
  soundController.onStart();
  settings.setValue(gameDisplay::SettingsKeys::SOUND_ENABLED, 0);
  openBurger();
  money.setNumber(10000);
  tapRowOf(upgradeRow(0));
  EXPECT_TRUE(upgradeRow(0).getUpgrade()->isBought());
  EXPECT_EQ(effectsPlayed(), 0);
}

TEST_F(UpgradeCardTest, RowPointedFromBoughtToUnboughtShowsThePriceAgain) {
  auto chain = upgrades.getUpgradesBy(BusinessIds::BURGER_BUSINESS);
  money.setNumber(10000);
  // Bought directly and before the row exists, so the row has to read the bought state when it is
  // pointed at the upgrade, not learn it from an event.
  chain[0]->tryBuy();
  UpgradeCard row(225, soundController);
  row.changeUpgrade(*chain[0]);
  ASSERT_EQ(row.priceLabel().text(), "Purchased");
  row.changeUpgrade(*chain[1]);
  EXPECT_EQ(row.priceLabel().text(), "Price:");
  EXPECT_EQ(row.priceLabel().color(), UpgradeCard::PRICE_LABEL_COLOR);
  EXPECT_TRUE(row.priceText().visible());
  EXPECT_EQ(row.priceText().text(), "$ 1.37 M");
  // It follows the new upgrade only: news of the old one no longer reaches it.
  chain[0]->dispatchEventWith(gameDisplay::Upgrade::UPGRADE_BOUGHT);
  EXPECT_EQ(row.priceLabel().text(), "Price:");
  EXPECT_EQ(effectsPlayed(), 0);
}

TEST_F(UpgradeCardTest, PricesAcrossTheRangeUseMillionsAndUp) {
  struct Case {
    const char* business;
    int index;
    const char* price;
  };
  // Below a million the price is written in full with commas; from there it is cut to two decimals
  // and a letter. One row is reused for all cases, so each price must replace the last.
  const Case cases[] = {{BusinessIds::BURGER_BUSINESS, 0, "$ 10,000"},
                        {BusinessIds::WOOD_BUSINESS, 0, "$ 524,162"},
                        {BusinessIds::BURGER_BUSINESS, 1, "$ 1.37 M"}};
  UpgradeCard row(225, soundController);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    row.changeUpgrade(*upgrades.getUpgradesBy(c.business).at(c.index));
    EXPECT_EQ(row.priceText().text(), c.price);
  }
}

TEST_F(UpgradeCardTest, UpgradeWithoutPictureShowsTheGreyAxe) {
  // Declared before the row, so it is destroyed after it and the row never refers to a dead
  // upgrade.
  gameDisplay::Upgrade bare(money, "x0_0", BusinessIds::BURGER_BUSINESS, "Bare",
                            gameDisplay::UpgradeTypes::DECREASE_TIME, 12, 5);
  bare.changeAvailable(true);
  UpgradeCard row(225, soundController);
  row.changeUpgrade(bare);
  EXPECT_EQ(row.icon().texture(), UpgradeCard::greyAxe());
  EXPECT_EQ(row.percentText().text(), "-12%");
  row.changeUpgrade(*upgrades.getUpgradesBy(BusinessIds::BURGER_BUSINESS).at(0));
  ASSERT_NE(row.icon().texture(), nullptr);
  // Textures are compared by pointer: the grey axe is one shared picture, and it must give way
  // once the row gets an upgrade with its own.
  EXPECT_NE(row.icon().texture(), UpgradeCard::greyAxe());
}

TEST_F(UpgradeCardTest, EveryUpgradeShowsAPictureOfItsOwn) {
  std::set<std::string> names;
  for (const auto& u : upgrades.getUpgrades()) {
    const std::string& name = u->getIconTexture();
    SCOPED_TRACE(u->getId() + " " + name);
    // insert reports false for a name already in the set, which catches two upgrades sharing a
    // picture.
    EXPECT_TRUE(names.insert(name).second) << "picture shared with another upgrade";
    EXPECT_TRUE(std::filesystem::exists(velora::Assets::picturePath(name)));
    const auto texture = UpgradeCard::iconFor(*u);
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(texture, UpgradeCard::greyAxe());
  }
  EXPECT_EQ(names.size(), 58u);
}

}  // namespace
