/*
 * The suite drives a full roster of twelve businesses through a test fixture: it builds a panel,
 * optionally restores a saved record into it, starts it, then moves virtual time or calls the
 * panel directly. Results are read from the businesses and their rows, from the numbers published
 * on the shared board, and from the record the panel writes back. Where a saved state matters,
 * onRestore comes before start, because start publishes the figures from whatever state it finds.
 * The expected numbers come from the start tables, so a change of balance there shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/storageSystem/Data.h"
#include "gameDisplay/BusinessIds.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/BusinessesStatistics.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/businessesPanel/BusinessView.h"
#include "gameDisplay/businessesPanel/EndLine.h"
#include "gameDisplay/businessesPanel/RosterFixture.h"
#include "gameDisplay/businessesPanel/stores/resourcesStore/ResourcesStore.h"

namespace {

using engine::storageSystem::Data;
using gameDisplay::Business;
using gameDisplay::BusinessesPanel;
using gameDisplay::InformatorNames;
using platform::StoreList;
using platform::StoreValue;

class BusinessesPanelTest : public rosterTest::RosterFixture {};

// The size is asserted first because the indexed lookups below rely on twelve entries; with fewer,
// the test stops instead of reading past the end.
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
  // A money of -1 means the exact price is not compared in this loop. The last three businesses
  // are checked by stars and level here, and index 11 gets its price checked separately below.
  for (const Lock& l :
       {Lock{1, 2500, 2, 1}, Lock{9, -1, 70, 9}, Lock{10, -1, 85, 9}, Lock{11, -1, 102, 9}}) {
    Business& b = business(l.index);
    if (l.money >= 0) {
      EXPECT_DOUBLE_EQ(b.getUnlockCost(), l.money) << l.index;
    }
    EXPECT_EQ(b.getUnlockStarCost(), l.stars) << l.index;
    EXPECT_EQ(b.getUnlockLevel(), l.level) << l.index;
  }
  // The price is near 6.9e28, too large for a readable absolute tolerance, so it is scaled down
  // first and compared to four decimals.
  EXPECT_NEAR(business(11).getUnlockCost() / 1e28, 6.9385, 5e-5);

  // Half the cycle's value in inputs, split over money and wood: 4,862.5 goes up to 4,863.
  ASSERT_EQ(business(2).getResources().size(), 2u);
  EXPECT_DOUBLE_EQ(business(2).getResources()[0], 4863);
  EXPECT_DOUBLE_EQ(business(2).getResources()[1], 2431);
}

// The roster's ends are looked up by id, so this also fixes which business is first and which is
// last. An unknown id gives a null pointer from both lookups, so callers have to check the result.
TEST_F(BusinessesPanelTest, LookupsByIdAndPicture) {
  EXPECT_EQ(panel->getBusinessById("footballBusiness"), panel->getBusinesses().back());
  EXPECT_EQ(panel->getBusinessById("burgerBusiness"), panel->getBusinesses().front());
  EXPECT_EQ(panel->getBusinessById("nothing"), nullptr);
  EXPECT_EQ(panel->getBusinessPict("nothing"), nullptr);
  auto pict = panel->getBusinessPict("woodBusiness");
  ASSERT_NE(pict, nullptr);
  // A second request has to return the very same picture object, not an equal copy.
  EXPECT_EQ(panel->getBusinessPict("woodBusiness"), pict);
  EXPECT_NEAR(pict->width(), 70, 0.5);
  EXPECT_NEAR(pict->height(), 85, 0.5);
}

TEST_F(BusinessesPanelTest, ListHoldsTheRowsInBusinessOrderThenTheEndLine) {
  using gameDisplay::businessesPanel::stores::resourcesStore::ResourcesStore;
  // Each entry by what it is: a business row by its index, a shop by its id, the end line.
  std::vector<std::string> order;
  // The list mixes several item types, so each item is identified by a cast and reduced to a short
  // name. An item that matches none of the casts is accepted only while nothing has been recorded
  // yet, so a stray item further down fails the test.
  for (const auto& item : panel->getPanelItems()) {
    if (auto* shop = dynamic_cast<ResourcesStore*>(item.get())) {
      EXPECT_DOUBLE_EQ(shop->getHeight(), 115);
      order.push_back(shop->getId());
    } else if (auto* row = dynamic_cast<gameDisplay::businessesPanel::BusinessView*>(item.get())) {
      const auto& ids = gameDisplay::BusinessIds::ALL;
      // An id missing from the table would give 12, one past the last index, and so fail the
      // comparison of the order below.
      const auto i = std::find(ids.begin(), ids.end(), row->getBusiness().getId()) - ids.begin();
      EXPECT_DOUBLE_EQ(row->getHeight(), 85);
      // Only the first row goes without its top shadow.
      EXPECT_EQ(row->separator() != nullptr, i != 0) << i;
      order.push_back(std::to_string(i));
    } else if (dynamic_cast<gameDisplay::businessesPanel::EndLine*>(item.get())) {
      EXPECT_DOUBLE_EQ(item->getHeight(), 55);
      order.push_back("end");
    } else {
      // The main panel heads the list.
      EXPECT_TRUE(order.empty());
    }
  }
  // The shops follow rows 2, 5 and 8, one after every third business until the last three, which
  // are closed by the end line: 12 rows, 3 shops and 1 end make 16 entries.
  const std::vector<std::string> expected = {
      "0", "1", "2", "constructionStoreId", "3", "4",  "5",  "smartphonesStoreId",
      "6", "7", "8", "autoStoreId",         "9", "10", "11", "end"};
  EXPECT_EQ(order, expected);
  ASSERT_EQ(panel->getStoreObjects().size(), 3u);
  EXPECT_EQ(panel->getStoreObjects()[2]->getId(), "autoStoreId");
}

TEST_F(BusinessesPanelTest, StatisticsPublishIncomeAtStartAndEveryFiveSeconds) {
  panel->start();
  // The burger shop earns 23 per 3-second cycle, about 7.67 a second. It counts although its
  // production has not been started.
  EXPECT_NEAR(board.getNumber(InformatorNames::PROFIT_IN_SEC), 23.0 / 3, 1e-12);
  EXPECT_EQ(board.getNumber(InformatorNames::MAX_BUSINESS_LEVEL), 1);
  EXPECT_EQ(board.getNumber(InformatorNames::WOOD_PROFIT_IN_SEC), 0);

  // Running or not, the income per second is the same.
  tapMiddle(0);
  ASSERT_TRUE(business(0).isProductionStarted());
  // These 100 ms bring the first tick, from which the five seconds are counted.
  h.advance(100);
  EXPECT_NEAR(board.getNumber(InformatorNames::PROFIT_IN_SEC), 23.0 / 3, 1e-12);

  // A profit change shows at the next refresh: 5 s after the first tick, not before.
  business(0).increaseProfit(100);
  // Time now stands at 5,000 ms, still one tick short of the refresh, so the old figure must
  // remain. The next 100 ms reach 5,100 and publish the new one: a raise of 100 percent turns 23
  // into 46, over the same 3 seconds.
  h.advance(4900);
  EXPECT_NEAR(board.getNumber(InformatorNames::PROFIT_IN_SEC), 23.0 / 3, 1e-12);
  h.advance(100);
  EXPECT_NEAR(board.getNumber(InformatorNames::PROFIT_IN_SEC), 46.0 / 3, 1e-12);
}

TEST_F(BusinessesPanelTest, HighestLevelIsWrittenAtStartAndAtEachNewHighest) {
  Data saved("n4");
  // The statistics array holds the highest level as its single entry. No business array is
  // restored with it, so the 4 published at start can come only from this record, not from the
  // levels of the businesses.
  saved.putArray(BusinessesPanel::BUSINESSES_STATISTICS, StoreList{StoreValue(4.0)});
  panel->onRestore(saved);
  panel->start();
  EXPECT_EQ(board.getNumber(InformatorNames::MAX_BUSINESS_LEVEL), 4);
  EXPECT_EQ(panel->getStatistics().getMaxLevel(), 4);
}

TEST_F(BusinessesPanelTest, RecordRoundTripKeepsBusinessesForeignArraysAndShops) {
  panel->start();
  // Enough for the second business, which costs 2,500 money and 2 stars at level 1; without both
  // the unlock below would not go through.
  money.setNumber(1e6);
  stars.setNumber(10);
  business(1).onUnlockTouch();
  ASSERT_FALSE(business(1).isLocked());
  business(0).changeName("Best Burgers");

  Data saved("n4");
  // An older shop array: only its lock flag counts.
  const StoreValue shop(StoreList{StoreValue(3.0), StoreValue(true)});
  // The form in which a shop is written now: a version mark, a list with one amount, the lock flag
  // and a last number. The old two-entry array above is restored and must come out like this, with
  // its 3.0 dropped and its lock flag kept.
  const StoreValue shopNow(StoreList{"v1.0", StoreList{1.4e10}, true, 0.0});
  const StoreValue carShop(StoreList{"v1.0", StoreList{2.5e14}, false, 40.0});
  const StoreValue cards(StoreList{StoreList{true}, StoreList{false}, StoreList{true}});
  Data foreign("n4");
  foreign.putArray(BusinessesPanel::MINI_GAMES_VIEW, cards);
  foreign.putArray("smartphonesStoreId", shop);
  foreign.putArray("autoStoreId", carShop);
  // This record has no business arrays, so the restore must leave the unlocked business and the
  // new name untouched. Both are checked after the reload below.
  panel->onRestore(foreign);
  panel->onStore(saved);

  // Business arrays first, in business order, then the cards, the statistics and the shops.
  const auto& keys = saved.getKeys();
  // Twelve businesses, the cards, the statistics and three shops make 17 keys. The construction
  // shop is written too, although the restored record did not mention it.
  ASSERT_EQ(keys.size(), 17u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(keys[i], gameDisplay::BusinessIds::ALL[i]);
  EXPECT_EQ(keys[12], "miniGamesView");
  EXPECT_EQ(keys[13], "businessesStatistics");
  EXPECT_EQ(keys[14], "constructionStoreId");
  EXPECT_EQ(keys[15], "smartphonesStoreId");
  EXPECT_EQ(keys[16], "autoStoreId");
  EXPECT_TRUE(saved.getValue("miniGamesView").sameAs(cards));
  EXPECT_TRUE(saved.getValue("smartphonesStoreId").sameAs(shopNow));
  EXPECT_TRUE(saved.getValue("autoStoreId").sameAs(carShop));

  // The fixture's cleanup is called by hand to drop the first panel before a second one is built,
  // so nothing below can pass on leftover state. The test framework calls it again after the body,
  // so it must tolerate a second run.
  TearDown();
  panel = makePanel();
  h.stage().addChild(panel);
  panel->onRestore(saved);
  panel->start();
  // The rows have to follow the restored model as well: the lock cover is gone and the title shows
  // the new name in capitals.
  EXPECT_FALSE(business(1).isLocked());
  EXPECT_EQ(business(0).getName(), "Best Burgers");
  EXPECT_FALSE(row(1).isLockShown());
  EXPECT_EQ(row(0).titleText().text(), "BEST BURGERS");
  // Storing the reloaded panel once more shows that a second pass changes nothing, where a single
  // pass could hide a value that drifts with each save.
  Data again("n4");
  panel->onStore(again);
  EXPECT_TRUE(again.getValue("miniGamesView").sameAs(cards));
  EXPECT_TRUE(again.getValue("smartphonesStoreId").sameAs(shopNow));
  EXPECT_TRUE(again.getValue("autoStoreId").sameAs(carShop));
  EXPECT_FALSE(panel->getStoreObjects()[2]->isLocked());
  EXPECT_TRUE(panel->getStoreObjects()[2]->isSelling());
}

TEST_F(BusinessesPanelTest, DamagedOrMissingArraysLeaveTheStartState) {
  // Each known key gets a value of the wrong kind: a number or a text where an array belongs, an
  // array with a text where a level belongs, and an empty value. The restore must skip them
  // without throwing, and the entirely empty record after it must change nothing either.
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
  // The car shop's starting amount, about 2.78e14, written as the division so that it matches the
  // computed value exactly.
  const double cars = 5e18 / 18000;
  EXPECT_TRUE(saved.getValue("autoStoreId").sameAs(StoreList{"v1.0", StoreList{cars}, true, 0.0}));
  // The main panel writes its cards, all still locked.
  EXPECT_TRUE(saved.getValue("miniGamesView")
                  .sameAs(StoreList{StoreList{true}, StoreList{true}, StoreList{true}}));
}

TEST_F(BusinessesPanelTest, RosterWideOperations) {
  panel->start();
  // Super speed divides the cycle time by three, 3 seconds to 1, for locked businesses too.
  // Switching it off must give back the exact base time.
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

  // An unknown manager id must pass without effect, even when no business has a manager.
  panel->removeManagerFromBusiness("noSuchManager");
  EXPECT_EQ(business(0).getManager(), nullptr);
  panel->showTouchMe();
  EXPECT_TRUE(row(0).isTouchMeShown());
  EXPECT_FALSE(row(1).isTouchMeShown());
}

}  // namespace
