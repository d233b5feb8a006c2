/*
 * Checks the upgrade table, the chains that unlock one upgrade after another, the five-second
 * update event and saving. Upgrades are paid from the shared money counter and act on the
 * businesses handed over by setAdditionalValues(), so tests that buy call that first, then
 * onStart(), then tryBuy(), and read the effect on the businesses. A set restored from a record
 * calls onRestore() before both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "BusinessWorld.h"
#include "engine/storageSystem/Data.h"
#include "gameDisplay/BusinessIds.h"
#include "gameDisplay/UpgradeTypes.h"
#include "gameDisplay/Upgrades.h"

using engine::storageSystem::Data;
using gameDisplay::Business;
using gameDisplay::BusinessIds;
using gameDisplay::Upgrade;
using gameDisplay::Upgrades;
using gameDisplay::UpgradeTypes;

namespace {

// Stands in for the roster: the twelve businesses found by id.
struct Roster {
  // Null when no business has the id. The pointer is borrowed: the list keeps ownership.
  Business* getBusinessById(const std::string& id) {
    for (auto& b : list)
      if (b->getId() == id) return b.get();
    return nullptr;
  }
  std::vector<std::unique_ptr<Business>> list;
};

// BusinessWorld is a base, so its money counter exists before the upgrades member binds to it,
// whatever the order of the members below.
class UpgradesTest : public ::testing::Test, protected testworld::BusinessWorld {
 protected:
  UpgradesTest() {
    for (int i = 0; i < 12; ++i) roster.list.push_back(make(i));
  }
  Upgrade* byId(const std::string& id) {
    for (const auto& u : upgrades.getUpgrades())
      if (u->getId() == id) return u.get();
    return nullptr;
  }
  int availableCount() {
    int n = 0;
    for (const auto& u : upgrades.getUpgrades()) n += u->isAvailable() ? 1 : 0;
    return n;
  }
  Upgrades upgrades{money};
  Roster roster;
};

TEST_F(UpgradesTest, TableOfFiftyEightWithIrregularIds) {
  const auto& all = upgrades.getUpgrades();
  ASSERT_EQ(all.size(), 58u);
  struct Row {
    const char* id;
    const char* business;
    std::string type;
    double percent;
    double cost;
  };
  // An id does not tell the type: suffix 0 is a profit upgrade for id0 and id6 but a time upgrade
  // for id1, so the rows spell it out.
  const Row rows[] = {
      {"id0_0", BusinessIds::BURGER_BUSINESS, UpgradeTypes::INCREASE_PROFIT, 5, 10000},
      {"id0_1", BusinessIds::BURGER_BUSINESS, UpgradeTypes::DECREASE_TIME, 7.25, 1376728.2},
      {"id1_0", BusinessIds::WOOD_BUSINESS, UpgradeTypes::DECREASE_TIME, 6.5, 524162.8},
      {"id6_0", BusinessIds::METAL_BUSINESS, UpgradeTypes::INCREASE_PROFIT, 9.5, 1.4401e9},
      {"id3_4", BusinessIds::PROCESSOR_BUSINESS, UpgradeTypes::INCREASE_PROFIT, 20.25, 2.7118e19},
      {"id4_7", BusinessIds::SMARTPHONE_BUSINESS, UpgradeTypes::INCREASE_PROFIT, 28.5, 3.7091e27},
      {"id8_1", BusinessIds::OIL_BUSINESS, UpgradeTypes::DECREASE_TIME, 16.25, 2.8553e16},
      {"id5_6", BusinessIds::CAR_BUSINESS, UpgradeTypes::INCREASE_PROFIT, 29.25, 7.4021e28},
      {"id7_2", BusinessIds::RENT_BUSINESS, UpgradeTypes::DECREASE_TIME, 21.5, 1.0800e22},
      {"id9_3", BusinessIds::SPACE_BUSINESS, UpgradeTypes::DECREASE_TIME, 25.5, 7.7936e25},
      {"id10_2", BusinessIds::ROBOTS_BUSINESS, UpgradeTypes::INCREASE_PROFIT, 24.5, 2.9673e25},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Upgrade* u = byId(r.id);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->getBusinessId(), r.business);
    EXPECT_EQ(u->getType(), r.type);
    EXPECT_EQ(u->getValuePercent(), r.percent);
    // Compared as a ratio, because costs run from 1e4 to beyond 1e28, where a fixed margin would
    // mean nothing, and the larger ones are given here to five digits.
    EXPECT_NEAR(u->getCost() / r.cost, 1, 1e-4);
  }
  EXPECT_EQ(byId("id0_0")->getTitle(), "Double cutlet");
  EXPECT_TRUE(upgrades.getUpgradesBy(BusinessIds::FOOTBALL_BUSINESS).empty());
  EXPECT_EQ(upgrades.getUpgradesBy(BusinessIds::SMARTPHONE_BUSINESS).size(), 8u);
}

TEST_F(UpgradesTest, ChainsOpenOneAtATime) {
  upgrades.setAdditionalValues(roster);
  upgrades.onStart();
  // The first upgrade of eleven chains; football, the twelfth business, has none.
  EXPECT_EQ(availableCount(), 11);
  EXPECT_FALSE(upgrades.isPurchaseAvailable(BusinessIds::BURGER_BUSINESS));
  EXPECT_FALSE(upgrades.isPurchaseAvailable(BusinessIds::FOOTBALL_BUSINESS));
  money.setNumber(10000);
  EXPECT_TRUE(upgrades.isPurchaseAvailable(BusinessIds::BURGER_BUSINESS));
  byId("id0_0")->tryBuy();
  EXPECT_EQ(money.getNumber(), 0);
  EXPECT_DOUBLE_EQ(roster.list[0]->getBaseProfit(), 23 * 1.05);
  EXPECT_TRUE(byId("id0_1")->isAvailable());
  // A locked one ignores the tap.
  money.setNumber(1e30);
  // id0_2 is not bought yet, so id0_3 stays locked however much money there is.
  byId("id0_3")->tryBuy();
  EXPECT_FALSE(byId("id0_3")->isBought());
  byId("id0_1")->tryBuy();
  EXPECT_DOUBLE_EQ(roster.list[0]->getBaseTime(), 3 * (1 - 7.25 / 100));
  // The last of a chain opens nothing.
  for (const char* id : {"id2_0", "id2_1", "id2_2"}) byId(id)->tryBuy();
  // Bought upgrades stay available, so the count only grows: 11 at the start, one more for each of
  // id0_0 and id0_1, and three from id2_0 to id2_2.
  EXPECT_EQ(availableCount(), 16);
  byId("id2_3")->tryBuy();
  EXPECT_TRUE(byId("id2_3")->isBought());
  EXPECT_EQ(availableCount(), 16);
}

TEST_F(UpgradesTest, FiveSecondUpdate) {
  int updates = 0;
  upgrades.on(Upgrades::UPDATE, [&](velora::Event&) { ++updates; });
  upgrades.onStart();
  clock.advance(4999);
  EXPECT_EQ(updates, 0);
  clock.advance(1);
  EXPECT_EQ(updates, 1);
}

TEST_F(UpgradesTest, RestoreAppliesNothingTwice) {
  upgrades.setAdditionalValues(roster);
  upgrades.onStart();
  money.setNumber(1e30);
  byId("id0_0")->tryBuy();
  byId("id0_1")->tryBuy();
  Data saved("n1_4");
  upgrades.onStore(saved);
  ASSERT_EQ(saved.getKeys().size(), 58u);
  const double profit = roster.list[0]->getBaseProfit();

  // Shares the roster, whose first business already carries both bonuses. Applying the profit one
  // again would give 23 * 1.05 * 1.05 = 25.3575 instead of 24.15.
  Upgrades again(money);
  again.onRestore(saved);
  again.setAdditionalValues(roster);
  again.onStart();
  EXPECT_EQ(roster.list[0]->getBaseProfit(), profit);
  Data resaved("n1_4");
  again.onStore(resaved);
  for (std::size_t i = 0; i < 58; ++i)
    EXPECT_TRUE(saved.getValues()[i].sameAs(resaved.getValues()[i]));
  int available = 0;
  for (const auto& u : again.getUpgrades()) available += u->isAvailable() ? 1 : 0;
  // The eleven chain heads plus id0_1 and id0_2, opened by the two purchases.
  EXPECT_EQ(available, 13);

  // Values of the wrong kind, a string and an empty list, must count as not bought.
  Data damaged("n1_4", {"id0_0", "id0_1"}, {platform::StoreValue("x"), platform::StoreList{}});
  Upgrades third(money);
  third.onRestore(damaged);
  third.onStart();
  for (const auto& u : third.getUpgrades()) EXPECT_FALSE(u->isBought());
}

}  // namespace
