#include <gtest/gtest.h>

#include <cmath>

#include "engine/storageSystem/Data.h"
#include "gameDisplay/BusinessIds.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/BusinessesStatistics.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/businessesPanel/BusinessView.h"
#include "gameDisplay/businessesPanel/EndLine.h"
#include "gameDisplay/businessesPanel/RosterFixture.h"

namespace {

using engine::storageSystem::Data;
using gameDisplay::Business;
using gameDisplay::BusinessesPanel;
using gameDisplay::InformatorNames;
using platform::StoreList;
using platform::StoreValue;

class BusinessesPanelTest : public rosterTest::RosterFixture {};

TEST_F(BusinessesPanelTest, NewGameHasTheBurgerShopOpenAndTheRestLocked) {
  ASSERT_EQ(panel->getBusinesses().size(), 12u);
  Business& burger = business(0);
  EXPECT_FALSE(burger.isLocked());
  EXPECT_DOUBLE_EQ(burger.getTime(), 3);
  EXPECT_DOUBLE_EQ(burger.getProfit(), 23);
  EXPECT_DOUBLE_EQ(burger.getSingleUpgradeCost(), 38);
  EXPECT_EQ(burger.getName(), "Burger Company");
  for (int i = 1; i < 12; ++i) EXPECT_TRUE(business(i).isLocked()) << i;

  struct Lock {
    int index;
    double money;
    int stars;
    int level;
  };
  for (const Lock& l :
       {Lock{1, 2500, 2, 1}, Lock{9, -1, 70, 9}, Lock{10, -1, 85, 9}, Lock{11, -1, 102, 9}}) {
    Business& b = business(l.index);
    if (l.money >= 0) {
      EXPECT_DOUBLE_EQ(b.getUnlockCost(), l.money) << l.index;
    }
    EXPECT_EQ(b.getUnlockStarCost(), l.stars) << l.index;
    EXPECT_EQ(b.getUnlockLevel(), l.level) << l.index;
  }
  EXPECT_NEAR(business(11).getUnlockCost() / 1e28, 6.9385, 5e-5);

  // Half the cycle's value in inputs, split over money and wood: 4,862.5 goes up to 4,863.
  ASSERT_EQ(business(2).getResources().size(), 2u);
  EXPECT_DOUBLE_EQ(business(2).getResources()[0], 4863);
  EXPECT_DOUBLE_EQ(business(2).getResources()[1], 2431);
}

TEST_F(BusinessesPanelTest, LookupsByIdAndPicture) {
  EXPECT_EQ(panel->getBusinessById("footballBusiness"), panel->getBusinesses().back());
  EXPECT_EQ(panel->getBusinessById("burgerBusiness"), panel->getBusinesses().front());
  EXPECT_EQ(panel->getBusinessById("nothing"), nullptr);
  EXPECT_EQ(panel->getBusinessPict("nothing"), nullptr);
  auto pict = panel->getBusinessPict("woodBusiness");
  ASSERT_NE(pict, nullptr);
  EXPECT_EQ(panel->getBusinessPict("woodBusiness"), pict);
  EXPECT_NEAR(pict->width(), 70, 0.5);
  EXPECT_NEAR(pict->height(), 85, 0.5);
}

TEST_F(BusinessesPanelTest, ListHoldsTheRowsInBusinessOrderThenTheEndLine) {
  const auto& items = panel->getPanelItems();
  ASSERT_EQ(items.size(), 13u);
  for (int i = 0; i < 12; ++i) {
    auto* row = dynamic_cast<gameDisplay::businessesPanel::BusinessView*>(items[i].get());
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(row->getBusiness().getId(), gameDisplay::BusinessIds::ALL[i]);
    EXPECT_DOUBLE_EQ(row->getHeight(), 85);
    // Only the first row goes without its top shadow.
    EXPECT_EQ(row->separator() != nullptr, i != 0) << i;
  }
  EXPECT_NE(dynamic_cast<gameDisplay::businessesPanel::EndLine*>(items[12].get()), nullptr);
  EXPECT_DOUBLE_EQ(items[12]->getHeight(), 55);
}

TEST_F(BusinessesPanelTest, StatisticsPublishIncomeAtStartAndEveryFiveSeconds) {
  panel->start();
  EXPECT_NEAR(board.getNumber(InformatorNames::PROFIT_IN_SEC), 23.0 / 3, 1e-12);
  EXPECT_EQ(board.getNumber(InformatorNames::MAX_BUSINESS_LEVEL), 1);
  EXPECT_EQ(board.getNumber(InformatorNames::WOOD_PROFIT_IN_SEC), 0);

  // Running or not, the income per second is the same.
  tapMiddle(0);
  ASSERT_TRUE(business(0).isProductionStarted());
  h.advance(100);
  EXPECT_NEAR(board.getNumber(InformatorNames::PROFIT_IN_SEC), 23.0 / 3, 1e-12);

  // A profit change shows at the next refresh: 5 s after the first tick, not before.
  business(0).increaseProfit(100);
  h.advance(4900);
  EXPECT_NEAR(board.getNumber(InformatorNames::PROFIT_IN_SEC), 23.0 / 3, 1e-12);
  h.advance(100);
  EXPECT_NEAR(board.getNumber(InformatorNames::PROFIT_IN_SEC), 46.0 / 3, 1e-12);
}

TEST_F(BusinessesPanelTest, HighestLevelIsWrittenAtStartAndAtEachNewHighest) {
  Data saved("n4");
  saved.putArray(BusinessesPanel::BUSINESSES_STATISTICS, StoreList{StoreValue(4.0)});
  panel->onRestore(saved);
  panel->start();
  EXPECT_EQ(board.getNumber(InformatorNames::MAX_BUSINESS_LEVEL), 4);
  EXPECT_EQ(panel->getStatistics().getMaxLevel(), 4);
}

TEST_F(BusinessesPanelTest, RecordRoundTripKeepsBusinessesAndForeignArrays) {
  panel->start();
  money.setNumber(1e6);
  stars.setNumber(10);
  business(1).onUnlockTouch();
  ASSERT_FALSE(business(1).isLocked());
  business(0).changeName("Best Burgers");

  Data saved("n4");
  const StoreValue shop(StoreList{StoreValue(3.0), StoreValue(true)});
  const StoreValue cards(StoreList{StoreList{true}, StoreList{false}, StoreList{true}});
  Data foreign("n4");
  foreign.putArray(BusinessesPanel::MINI_GAMES_VIEW, cards);
  foreign.putArray("smartphonesStoreId", shop);
  panel->onRestore(foreign);
  panel->onStore(saved);

  // Business arrays first, in business order, then the cards, the statistics and the shops.
  const auto& keys = saved.getKeys();
  ASSERT_EQ(keys.size(), 17u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(keys[i], gameDisplay::BusinessIds::ALL[i]);
  EXPECT_EQ(keys[12], "miniGamesView");
  EXPECT_EQ(keys[13], "businessesStatistics");
  EXPECT_EQ(keys[14], "constructionStoreId");
  EXPECT_EQ(keys[15], "smartphonesStoreId");
  EXPECT_EQ(keys[16], "autoStoreId");
  EXPECT_TRUE(saved.getValue("miniGamesView").sameAs(cards));
  EXPECT_TRUE(saved.getValue("smartphonesStoreId").sameAs(shop));
  EXPECT_TRUE(saved.getValue("autoStoreId").isNone());

  TearDown();
  panel = makePanel();
  h.stage().addChild(panel);
  panel->onRestore(saved);
  panel->start();
  EXPECT_FALSE(business(1).isLocked());
  EXPECT_EQ(business(0).getName(), "Best Burgers");
  EXPECT_FALSE(row(1).isLockShown());
  EXPECT_EQ(row(0).titleText().text(), "BEST BURGERS");
  Data again("n4");
  panel->onStore(again);
  EXPECT_TRUE(again.getValue("miniGamesView").sameAs(cards));
  EXPECT_TRUE(again.getValue("smartphonesStoreId").sameAs(shop));
}

TEST_F(BusinessesPanelTest, DamagedOrMissingArraysLeaveTheStartState) {
  Data damaged("n4");
  damaged.putNumber("woodBusiness", 7);
  damaged.putString("burgerBusiness", "broken");
  damaged.putArray(BusinessesPanel::BUSINESSES_STATISTICS, StoreList{StoreValue("x")});
  damaged.putArray("autoStoreId", StoreValue());
  panel->onRestore(damaged);
  panel->onRestore(Data("n4"));
  panel->start();
  EXPECT_FALSE(business(0).isLocked());
  EXPECT_TRUE(business(1).isLocked());
  EXPECT_EQ(panel->getStatistics().getMaxLevel(), 1);
  Data saved("n4");
  panel->onStore(saved);
  EXPECT_TRUE(saved.getValue("autoStoreId").isNone());
  EXPECT_TRUE(saved.getValue("miniGamesView").isNone());
}

TEST_F(BusinessesPanelTest, RosterWideOperations) {
  panel->start();
  panel->superSpeed(true);
  EXPECT_DOUBLE_EQ(business(0).getTime(), 1);
  EXPECT_DOUBLE_EQ(business(11).getTime(), business(11).getBaseTime() / 3);
  panel->superSpeed(false);
  EXPECT_DOUBLE_EQ(business(0).getTime(), 3);

  // Only bought businesses take the market's profit raise.
  const double woodProfit = business(1).getProfit();
  panel->increaseProfit(10);
  EXPECT_NEAR(business(0).getProfit(), 25.3, 1e-9);
  EXPECT_DOUBLE_EQ(business(1).getProfit(), woodProfit);

  panel->removeManagerFromBusiness("noSuchManager");
  EXPECT_EQ(business(0).getManager(), nullptr);
  panel->showTouchMe();
  EXPECT_TRUE(row(0).isTouchMeShown());
  EXPECT_FALSE(row(1).isTouchMeShown());
}

}  // namespace
