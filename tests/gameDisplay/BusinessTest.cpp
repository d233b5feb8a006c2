/*
 * Runs single businesses against shared money, stars, stock, managers and a board, without a
 * display. A tap or a manager starts a cycle, which takes its inputs at once; ticks move it on,
 * and its end pays the profit into money or stock. Upgrades, unlocking, boosts and manager skills
 * change the figures that this cycle uses. The last tests save a business as a list, restore it
 * into a newly built one and then start it, the order a restart needs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "BusinessWorld.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/Manager.h"
#include "gameDisplay/ManagerIds.h"
#include "gameDisplay/ResourceTypes.h"

using gameDisplay::Business;
using gameDisplay::ManagerIds;
using gameDisplay::ResourceTypes;
using platform::StoreList;
using platform::StoreValue;

namespace {

// Positions given to make(). Its second argument, when true, gives a business that is already
// unlocked.
constexpr int BURGER = 0, WOOD = 1, TIMBER = 2;

class BusinessTest : public ::testing::Test, protected testworld::BusinessWorld {
 protected:
  // Records every event of the business, in order.
  void log(Business& b) {
    // The handlers stay on for the life of the business and write into the fixture's one list.
    // Call this after the setup, so that earlier events stay out of the comparison.
    for (const std::string& t :
         {Business::UNLOCK, Business::TIME_BOOST_CHANGED, Business::PROFIT_BOOST_CHANGED,
          Business::LEVEL_CHANGED, Business::MANAGER_CHANGED, Business::TIME_CHANGED,
          Business::PROFIT_AND_COSTS_CHANGED})
      b.on(t, [this](velora::Event& e) { events.push_back(e.type()); });
  }
  std::vector<std::string> events;
};

TEST_F(BusinessTest, TappedBurgerPaysOnThe31stTickAndStopsWithoutManager) {
  auto burger = make(BURGER);
  burger->onStart();
  EXPECT_FALSE(burger->isProductionStarted());
  burger->onTouch();
  ASSERT_TRUE(burger->isProductionStarted());
  // A tick is a tenth of a second, so a cycle of 3 seconds moves by 10 / 3 percent each time. The
  // rounded sum stays a little below 100, and one more tick is needed.
  ticks(30);
  // Thirty steps of a thirtieth add to just under 100.
  EXPECT_EQ(money.getNumber(), 500);
  EXPECT_NEAR(burger->getProductionPercent(), 100, 1e-12);
  ticks(1);
  EXPECT_EQ(money.getNumber(), 523);
  EXPECT_FALSE(burger->isProductionStarted());
  EXPECT_EQ(burger->getProductionPercent(), 0);
  // Without a manager a finished cycle does not start another, so the money stays at 523.
  ticks(50);
  EXPECT_EQ(money.getNumber(), 523);
}

TEST_F(BusinessTest, WoodCompletesOnThe50thTick) {
  auto wood = make(WOOD, true);
  wood->onStart();
  wood->onTouch();
  EXPECT_EQ(money.getNumber(), 500 - 225);
  // Five seconds are 50 steps of 2 percent, which add up without rounding error. Unlike the burger
  // business, this one needs no extra tick.
  ticks(49);
  EXPECT_EQ(stock.getResourceInfo(ResourceTypes::WOOD), 0);
  ticks(1);
  EXPECT_EQ(stock.getResourceInfo(ResourceTypes::WOOD), 225);
}

TEST_F(BusinessTest, TapOnRunningCycleShortensItByClickTime) {
  auto burger = make(BURGER);
  burger->onStart();
  // The first tap starts the cycle, and a tap while it runs moves it on by this many seconds.
  board.changeValue("clickTime", 0.5);
  burger->onTouch();
  burger->onTouch();  // half a second of three
  EXPECT_NEAR(burger->getProductionPercent(), 0.5 / 3 * 100, 1e-12);
  // A tap worth two cycles pays two cycles' profit.
  board.changeValue("clickTime", 6.0);
  burger->onTouch();
  // 16.67 percent plus 6 / 3 cycles makes 2.17 cycles, so two are paid. The rest is dropped,
  // because the business stops without a manager.
  EXPECT_EQ(money.getNumber(), 500 + 2 * 23);
  EXPECT_FALSE(burger->isProductionStarted());
}

TEST_F(BusinessTest, UpgradesAtMultiplierOne) {
  auto burger = make(BURGER);
  board.changeValue("upgradesMultiplier", 1.0);
  burger->onStart();
  EXPECT_EQ(burger->getUpgradeCost(), 38);
  EXPECT_EQ(burger->getBusinessPercent(), 25);
  burger->onUpgradeTouch();
  EXPECT_EQ(money.getNumber(), 500 - 38);
  EXPECT_DOUBLE_EQ(burger->getProfit(), 28.75);
  // The cost grows by the current percent: 38 × 1.25 = 47.5. The profit takes the same step, 23 ×
  // 1.25 = 28.75, and then the percent drops by half a point for the next upgrade.
  EXPECT_DOUBLE_EQ(burger->getSingleUpgradeCost(), 47.5);
  EXPECT_DOUBLE_EQ(burger->getUpgradeCost(), 47.5);
  EXPECT_DOUBLE_EQ(burger->getSingleBusinessPercent(), 24.5);
  EXPECT_DOUBLE_EQ(burger->getUpgradePercent(), 24.5);
  EXPECT_DOUBLE_EQ(burger->getBusinessPercent(), 24.5);
}

TEST_F(BusinessTest, PreviewFollowsTheMultiplier) {
  auto burger = make(BURGER);
  burger->onStart();
  // Never written: one step.
  EXPECT_EQ(burger->getUpgradeCost(), 38);
  EXPECT_EQ(burger->getBusinessPercent(), 25);
  board.changeValue("upgradesMultiplier", 5.0);
  // The sum of five prices: 38 + 47.5 + 59.1375 + 73.3305 + 90.5631675, each the one before raised
  // by 25, 24.5, 24 and 23.5 percent.
  EXPECT_NEAR(burger->getUpgradeCost(), 308.5311675, 1e-9);
  // The five steps multiply: 1.25 × 1.245 × 1.24 × 1.235 × 1.23 = 2.9314, a growth of 193.14
  // percent, given to one decimal.
  EXPECT_DOUBLE_EQ(burger->getBusinessPercent(), 193.1);
  // 200 money buys three of the five steps; the rest are refused.
  money.setNumber(200);
  burger->onUpgradeTouch();
  // After three steps 55.3625 is left, less than the 73.3305 of the fourth. What was already
  // bought stays bought.
  EXPECT_NEAR(money.getNumber(), 200 - 38 - 47.5 - 59.1375, 1e-9);
  // The preview now starts at the fourth step and again covers five, with the percent still
  // falling by half a point each time.
  EXPECT_NEAR(burger->getUpgradeCost(),
              73.3305 + 90.5631675 + 90.5631675 * 1.23 + 90.5631675 * 1.23 * 1.225 +
                  90.5631675 * 1.23 * 1.225 * 1.22,
              1e-9);
  // Three of the ten upgrades that lead to the next level.
  EXPECT_EQ(burger->getLevelProgress(), 0.3);
}

TEST_F(BusinessTest, SuperAndMegaUpgrades) {
  auto burger = make(BURGER);
  // So much money that none of the 56 upgrades is refused for its price.
  money.setNumber(1e300);
  burger->onStart();
  for (int i = 0; i < 9; ++i) burger->onUpgradeTouch();
  EXPECT_EQ(burger->getLevel(), 1);
  log(*burger);
  // The tenth upgrade reaches level 2, pays one star and divides the time by 1.05.
  burger->onUpgradeTouch();
  EXPECT_EQ(burger->getLevel(), 2);
  EXPECT_EQ(stars.getNumber(), 1);
  EXPECT_EQ(burger->getBaseTime(), 3 / 1.05);
  EXPECT_EQ(burger->getLastUpgradeType(), Business::SUPER_UPGRADE_TYPE);
  // The level is announced last, after the other events of the same upgrade.
  EXPECT_EQ(events.back(), Business::LEVEL_CHANGED);
  // 45 more make 55 upgrades in all, and levels 3, 4 and 5 bring one star each.
  for (int i = 10; i < 55; ++i) burger->onUpgradeTouch();
  EXPECT_EQ(burger->getLevel(), 5);
  EXPECT_EQ(stars.getNumber(), 4);
  burger->onUpgradeTouch();  // the 56th
  EXPECT_EQ(burger->getLevel(), 6);
  // A mega upgrade pays ten stars where a super upgrade pays one: 4 + 10 = 14.
  EXPECT_EQ(stars.getNumber(), 14);
  EXPECT_EQ(burger->getStarPrizeForSuper(), 10);
  EXPECT_EQ(burger->getLastUpgradeType(), Business::MEGA_UPGRADE_TYPE);
  // Compared exactly, so the divisions must be made one after the other in this order. A single
  // division by a power of 1.05 could differ in the last bits.
  EXPECT_EQ(burger->getBaseTime(), 3 / 1.05 / 1.05 / 1.05 / 1.05 / 2);
  EXPECT_EQ(burger->getStars(), 0);
}

TEST_F(BusinessTest, ShortCycleCompletesWholeCyclesPerTickOnly) {
  Business fast("fast", "fast", money, stars, stock, managers, level, board, {}, {},
                ResourceTypes::MONEY, 1, 10, 0.03, false);
  fast.onStart();
  fast.onTouch();
  // A tick of 0.1 seconds over a cycle of 0.03 is 3.33 cycles. The third of a cycle left over is
  // not carried to the next start.
  ticks(1);
  EXPECT_EQ(money.getNumber(), 503);  // 3 cycles, not 3.33
  EXPECT_EQ(fast.getProductionPercent(), 0);
}

TEST_F(BusinessTest, ShortInputTakesNothing) {
  auto timber = make(TIMBER, true);  // 4,863 money and 2,431 wood
  timber->onStart();
  money.setNumber(10000);
  stock.addResource(ResourceTypes::WOOD, 2430);
  timber->onTouch();
  EXPECT_FALSE(timber->isProductionStarted());
  // Wood is one short, and the money is untouched too. All inputs must be checked before the first
  // is taken, or a refused start would cost money.
  EXPECT_EQ(money.getNumber(), 10000);
  EXPECT_EQ(stock.getResourceInfo(ResourceTypes::WOOD), 2430);
  // A good input of 4862.5... is rounded: 2,431 wood needs exactly 2,431.
  stock.addResource(ResourceTypes::WOOD, 1);
  timber->onTouch();
  EXPECT_TRUE(timber->isProductionStarted());
  EXPECT_EQ(money.getNumber(), 10000 - 4863);
  EXPECT_EQ(stock.getResourceInfo(ResourceTypes::WOOD), 0);
}

TEST_F(BusinessTest, AStartPaysItsInputsOnce) {
  auto wood = make(WOOD, true);
  managers.onStart();
  wood->onStart();
  money.setNumber(1000);  // idle without a manager
  EXPECT_FALSE(wood->isProductionStarted());
  int moneyEvents = 0;
  // Paying the input changes the money, and a managed business tries to start on a money change. A
  // start that paid before it counted as running would pay again from inside its own payment, and
  // this count would show it.
  money.on(engine::Counter::NUMBER_CHANGED, [&](velora::Event&) { ++moneyEvents; });
  wood->setManager(managers.getManagerById(ManagerIds::ZAMES));
  EXPECT_TRUE(wood->isProductionStarted());
  EXPECT_EQ(money.getNumber(), 1000 - 225);
  EXPECT_EQ(moneyEvents, 1);
}

TEST_F(BusinessTest, ManagedBusinessWaitingForWoodStartsOnMoneyChangeOnly) {
  auto timber = make(TIMBER, true);
  timber->onStart();
  money.setNumber(10000);
  timber->setManager(managers.getManagerById(ManagerIds::ZAMES));
  EXPECT_FALSE(timber->isProductionStarted());
  // The wood now suffices, but a change of stock does not wake the business.
  stock.addResource(ResourceTypes::WOOD, 5000);
  EXPECT_FALSE(timber->isProductionStarted());
  // One unit of money is enough to make it try again, and both inputs are then taken together.
  money.addSome(1);
  EXPECT_TRUE(timber->isProductionStarted());
  EXPECT_EQ(money.getNumber(), 10001 - 4863);
  EXPECT_EQ(stock.getResourceInfo(ResourceTypes::WOOD), 5000 - 2431);
}

TEST_F(BusinessTest, ManagerKeepsCyclesRunningWithSkills) {
  auto burger = make(BURGER);
  burger->onStart();
  auto* zames = managers.getManagerById(ManagerIds::ZAMES);  // +10 % profit, +20 % speed
  burger->setManager(zames);
  EXPECT_TRUE(burger->isProductionStarted());
  EXPECT_EQ(zames->getBusinessName(), burger->getName());
  EXPECT_DOUBLE_EQ(burger->getTime(), 3 / 1.2);
  EXPECT_DOUBLE_EQ(burger->getProfit(), 23 * 1.1);
  // Base time, not the effective one.
  EXPECT_DOUBLE_EQ(burger->getAverageProfit(), 23 * 1.1 / 3);
  // At 3 / 1.2 = 2.5 seconds the cycle takes 25 ticks, and the manager starts the next one at
  // once.
  ticks(25);
  EXPECT_DOUBLE_EQ(money.getNumber(), 500 + 23 * 1.1);
  EXPECT_TRUE(burger->isProductionStarted());
  // A cycle under way when the manager goes still pays, at the profit without the manager;
  // then the business rests.
  burger->removeManager();
  // The cycle left behind runs at the full 3 seconds again, about 31 ticks. The remaining ticks
  // show that no other follows.
  ticks(40);
  EXPECT_DOUBLE_EQ(money.getNumber(), 500 + 23 * 1.1 + 23);
  EXPECT_FALSE(burger->isProductionStarted());
}

TEST_F(BusinessTest, UnlockNeedsMoneyStarsAndLevel) {
  auto wood = make(WOOD);  // 2,500 money, 2 stars, level 1
  wood->onStart();
  money.setNumber(2500);
  // One star short with enough money: the tap must leave the business locked.
  stars.setNumber(1);
  EXPECT_FALSE(wood->isUnlockAvailable());
  wood->onUnlockTouch();
  EXPECT_TRUE(wood->isLocked());
  stars.setNumber(2);
  // The amount is the same as before, yet setting it again is enough to work out the availability
  // anew.
  money.setNumber(2500);  // availability follows money changes
  EXPECT_TRUE(wood->isUnlockAvailable());
  wood->onUnlockTouch();
  EXPECT_FALSE(wood->isLocked());
  EXPECT_EQ(money.getNumber(), 0);
  EXPECT_EQ(stars.getNumber(), 0);

  auto timber = make(TIMBER);  // level 2 needed
  timber->onStart();
  stars.setNumber(10);
  money.setNumber(1e9);
  // The availability covers money and stars but not the level. The tap itself checks the level, so
  // it is refused here and takes nothing.
  EXPECT_TRUE(timber->isUnlockAvailable());
  timber->onUnlockTouch();
  EXPECT_TRUE(timber->isLocked());
  EXPECT_EQ(money.getNumber(), 1e9);
}

TEST_F(BusinessTest, UnlockDuringABoostGetsItAtOnce) {
  auto wood = make(WOOD);
  wood->onStart();
  board.changeValue("activatorsSpeedMult", 3.0);
  board.changeValue("activatorsProfitMult", 3.0);
  EXPECT_EQ(wood->getTime(), 5);  // locked: ignored
  money.setNumber(3000);
  stars.setNumber(2);
  // Attached after the money and stars are set, so the list holds just what the unlock sends.
  log(*wood);
  wood->onUnlockTouch();
  EXPECT_DOUBLE_EQ(wood->getTime(), 5.0 / 3);
  EXPECT_DOUBLE_EQ(wood->getProfit(), 225 * 3);
  // The unlock is announced last. Whoever listens for it finds the boosted time and profit already
  // in place.
  EXPECT_EQ(events, (std::vector<std::string>{Business::PROFIT_AND_COSTS_CHANGED,
                                              Business::TIME_CHANGED, Business::TIME_BOOST_CHANGED,
                                              Business::PROFIT_BOOST_CHANGED, Business::UNLOCK}));
}

TEST_F(BusinessTest, BoostValuesReachUnlockedBusinesses) {
  auto burger = make(BURGER);
  burger->onStart();
  EXPECT_FALSE(burger->isTimeBoost());
  board.changeValue("activatorsSpeedMult", 3.0);
  EXPECT_TRUE(burger->isTimeBoost());
  EXPECT_DOUBLE_EQ(burger->getTime(), 1);
  // A value of 1 ends the boost, and the time returns to its full 3 seconds.
  board.changeValue("activatorsSpeedMult", 1.0);
  EXPECT_FALSE(burger->isTimeBoost());
  EXPECT_DOUBLE_EQ(burger->getTime(), 3);
  // Divides the time by three, like the boost of 3.0 above, but without a value on the board.
  burger->superSpeed(true);
  EXPECT_DOUBLE_EQ(burger->getTime(), 1);
}

// ---- saved form ----

TEST_F(BusinessTest, SavedArrayRoundTripsBitForBit) {
  auto timber = make(TIMBER, true);
  timber->onStart();
  money.setNumber(1e12);
  stock.addResource(ResourceTypes::WOOD, 1e6);
  // Thirteen upgrades pass the tenth, so the saved level, time and costs all differ from their
  // start values and a field left out would be noticed.
  for (int i = 0; i < 13; ++i) timber->onUpgradeTouch();
  timber->setManager(managers.getManagerById(ManagerIds::RONALD));
  timber->changeName("Saws & Co");
  const StoreValue saved = timber->getDataArray();
  ASSERT_EQ(saved.list()->size(), 16u);

  // Built locked, so the unlocked state checked below can come only from the saved list.
  auto again = make(TIMBER);
  again->setDataArray(saved);
  EXPECT_TRUE(again->getDataArray().sameAs(saved));
  EXPECT_EQ(again->getManagerId(), ManagerIds::RONALD);
  EXPECT_EQ(again->getName(), "Saws & Co");
  EXPECT_FALSE(again->isLocked());

  // Without inputs the input entry is none.
  EXPECT_TRUE(make(BURGER)->getDataArray().list()->at(7).isNone());
}

TEST_F(BusinessTest, ACycleRunningAtTheSaveGoesOnAfterARestartWithoutBeingPaidAgain) {
  auto wood = make(WOOD, true);
  wood->setManager(managers.getManagerById(ManagerIds::ZAMES));
  wood->onStart();
  ASSERT_TRUE(wood->isProductionStarted());
  // The time with the manager's skill, 5 / 1.2 = 4.17 seconds. It must be the same after the
  // restart, which shows that the manager's effect came back too.
  const double speed = wood->getTime();
  ticks(20);
  const double progress = wood->getProductionPercent();
  const StoreValue saved = wood->getDataArray();

  // The next run: the same money as saved, a wood business built locked as every run builds it.
  const double moneyAtSave = money.getNumber();
  auto again = make(WOOD);
  again->setDataArray(saved);
  // The manager's business starts here. It must take up the restored cycle and not begin and pay
  // for a new one.
  again->onStart();
  EXPECT_TRUE(again->isProductionStarted());
  EXPECT_DOUBLE_EQ(again->getProductionPercent(), progress);
  EXPECT_EQ(money.getNumber(), moneyAtSave);
  EXPECT_DOUBLE_EQ(again->getTime(), speed);

  // It finishes in what was left of the cycle, and only the next cycle is paid.
  const int left = static_cast<int>(std::ceil((100 - progress) / (10 / speed) - 1e-9));
  ticks(left - 1);
  EXPECT_EQ(stock.getResourceInfo(ResourceTypes::WOOD), 0);
  ticks(1);
  EXPECT_GT(stock.getResourceInfo(ResourceTypes::WOOD), 0);
  // The manager has begun the next cycle, and that one is paid for.
  EXPECT_LT(money.getNumber(), moneyAtSave);
}

TEST_F(BusinessTest, ASavedCycleComesBackOnlyRunningUnlockedAndWithAProgressThatIsAnAmount) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    bool locked, running;
    double progress;
    bool runs;
  };
  const Case cases[] = {
      {"a running cycle", false, true, 40, true},
      {"an idle business", false, false, 40, false},
      {"a locked business", true, true, 40, false},
      {"a progress of NaN", false, true, nan, false},
      {"a negative progress", false, true, -5, false},
      {"a progress at the end", false, true, 100, false},
      {"a progress far past the end", false, true, 1e308, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    money.setNumber(500);
    auto wood = make(WOOD);
    // The saved form of a fresh business serves as a valid base, copied before the temporary goes.
    // Entries 1, 14 and 15 are the locked flag, the running flag and the progress, and each case
    // changes just these.
    StoreList saved = *make(WOOD, true)->getDataArray().list();
    saved[1] = c.locked;
    saved[14] = c.running;
    saved[15] = c.progress;
    wood->setDataArray(StoreValue(saved));
    wood->onStart();  // no manager: nothing starts by itself
    EXPECT_EQ(wood->isProductionStarted(), c.runs);
    // A restored cycle was paid before the save, and a refused one gives nothing back, so the
    // money is the same in every case.
    EXPECT_EQ(money.getNumber(), 500);
    EXPECT_EQ(wood->getProductionPercent(), c.runs ? c.progress : 0);
  }
}

TEST_F(BusinessTest, ShortSavedArraysRestoreWhatTheyHave) {
  auto wood = make(WOOD);
  // Manager id, locked flag and name are the first three entries. The time is not in the list and
  // keeps its 5 seconds.
  wood->setDataArray(StoreList{"zames", false, "Logs"});
  EXPECT_EQ(wood->getManagerId(), "zames");
  EXPECT_FALSE(wood->isLocked());
  EXPECT_EQ(wood->getName(), "Logs");
  EXPECT_EQ(wood->getBaseTime(), 5);

  // Seven entries: time, level and upgrade cost; the rest keep their start values.
  auto other = make(WOOD);
  // Entries 4, 5 and 6 hold the time, the level and the price of the next upgrade.
  other->setDataArray(StoreList{"", true, "", 2, 4.5, 3, 999.0});
  EXPECT_EQ(other->getBaseTime(), 4.5);
  EXPECT_EQ(other->getLevel(), 3);
  EXPECT_EQ(other->getSingleUpgradeCost(), 999);
  EXPECT_EQ(other->getBaseProfit(), 225);
  EXPECT_EQ(other->getResources(), std::vector<double>{225});
}

TEST_F(BusinessTest, DamagedSavedArraysNeverCrash) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The damage ranges from no list at all and an unknown manager to entries of the wrong type, NaN
  // and infinity, a time of zero or below, a level of 1e300 and input lists that are empty or hold
  // text.
  const std::vector<StoreValue> damaged = {
      StoreValue(),
      StoreValue(3.0),
      StoreList{},
      StoreList{"nobody"},
      StoreList{1.0, "x", 2.0, "y"},
      StoreList{"", false, "", nan, nan, inf, -inf, "x", nan, nan, nan, nan, nan, nan},
      StoreList{"", false, "", 0, 0.0, 1, 5.0, StoreList{"a", nan}, 1.0, 1.0, 1.0, 0, 1.0, 0},
      StoreList{"", false, "", 0, -3.0, 1e300, 5.0, StoreList{}, 1.0},
  };
  for (const StoreValue& d : damaged) {
    auto wood = make(WOOD);
    wood->setDataArray(d);
    EXPECT_EQ(wood->getManagerId(), "");
    // The progress of a tick is divided by the time, so a saved zero or negative time must not be
    // taken over.
    EXPECT_GT(wood->getBaseTime(), 0);
    EXPECT_TRUE(std::isfinite(wood->getBaseProfit()));
    // The first input is read without a size check, so an empty saved input list must not replace
    // the one the business was built with.
    EXPECT_TRUE(std::isfinite(wood->getResources()[0]));
    // Starting and tapping use the restored values, so one that slipped through would show here
    // and not in the checks above.
    wood->onStart();
    wood->onTouch();
  }
}

}  // namespace
