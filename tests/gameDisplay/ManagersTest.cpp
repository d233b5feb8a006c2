/*
 * Tests the roster of fifteen managers: their table, when they become available, hiring,
 * appointing and the saved record. Availability is worked out at onStart() and again when the
 * player's level changes, and news is sent if the change brings someone new. Hiring takes the
 * price from the shared money counter, while appointing links a manager and a business in both
 * directions. The shared world supplies the counter, the level and the businesses.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "BusinessWorld.h"
#include "engine/storageSystem/Data.h"
#include "gameDisplay/ManagerIds.h"
#include "gameDisplay/ManagerScills.h"
#include "gameDisplay/Managers.h"

using engine::storageSystem::Data;
using gameDisplay::Manager;
using gameDisplay::ManagerIds;
using gameDisplay::Managers;
using gameDisplay::ManagerScills;
using platform::StoreList;

namespace {

class ManagersTest : public ::testing::Test, protected testworld::BusinessWorld {
 protected:
  // Keeps the table's order, so a test can compare the whole list and not just its length.
  std::vector<std::string> available() const {
    std::vector<std::string> ids;
    for (const auto& m : managers.getManagers())
      if (m->isAvailable()) ids.push_back(m->getId());
    return ids;
  }
};

TEST_F(ManagersTest, TableOfFifteen) {
  const auto& all = managers.getManagers();
  ASSERT_EQ(all.size(), 15u);
  EXPECT_EQ(all.front()->getId(), ManagerIds::ZAMES);
  EXPECT_EQ(all.back()->getId(), "none11");
  EXPECT_EQ(all.back()->getCost(), 65.2e24);
  EXPECT_EQ(all.back()->getPlayerLevel(), 8);
  Manager* torpeda = managers.getManagerById(ManagerIds::TORPEDA);
  EXPECT_EQ(torpeda->getScill(ManagerScills::PROFIT_SCILL), 45);
  EXPECT_EQ(torpeda->getScill(ManagerScills::SPEED_SCILL), 15);
  // An unknown skill reads as 0, while an unknown id below gives a null pointer.
  EXPECT_EQ(torpeda->getScill("other"), 0);
  EXPECT_EQ(torpeda->getName(), "Bear Torpedo");
  EXPECT_EQ(managers.getManagerById("nobody"), nullptr);
}

TEST_F(ManagersTest, NewGameOffersThreeAndAnnouncesOnlyRealNews) {
  int news = 0;
  // Subscribed before onStart(), so an announcement made during the start would be counted too.
  managers.on(Managers::NEW_MANAGERS_AVAILABLE, [&](velora::Event&) { ++news; });
  managers.onStart();
  EXPECT_EQ(available(), (std::vector<std::string>{"zames", "ronald", "smidt"}));
  // The first step is 100 points, so this lands exactly on level 2. The single point after it
  // changes no level and must bring no news.
  level.addXp(100);  // level 2: torpeda and none1
  EXPECT_EQ(news, 1);
  EXPECT_EQ(available().size(), 5u);
  level.addXp(1);  // no level change
  EXPECT_EQ(news, 1);
}

TEST_F(ManagersTest, FirstLevelChangeWithNothingNewIsSilent) {
  // A level already high enough for the first five at start: the next rise to 3 brings two more,
  // a restored level that brings none announces nothing.
  level.addXp(100);
  int news = 0;
  managers.on(Managers::NEW_MANAGERS_AVAILABLE, [&](velora::Event&) { ++news; });
  managers.onStart();
  EXPECT_EQ(available().size(), 5u);
  // Level 3 begins at 100 + 135 = 235. The count has covered onStart() as well, so a total of one
  // leaves no room for a second announcement about the five managers already there.
  level.addXp(135);  // level 3
  EXPECT_EQ(news, 1);
  EXPECT_EQ(available().size(), 7u);
}

TEST_F(ManagersTest, HiringAtExactlyTheCostLeavesZero) {
  Manager* zames = managers.getManagerById(ManagerIds::ZAMES);
  // One below the price of 2000: the hire is refused. At exactly 2000 it goes through and leaves
  // nothing.
  money.setNumber(1999);
  zames->tryUnlock();
  EXPECT_TRUE(zames->isLocked());
  money.setNumber(2000);
  zames->tryUnlock();
  EXPECT_FALSE(zames->isLocked());
  EXPECT_EQ(money.getNumber(), 0);
  // A second attempt on a hired manager must not charge again, even with enough money at hand.
  money.setNumber(5000);
  zames->tryUnlock();
  EXPECT_EQ(money.getNumber(), 5000);
}

TEST_F(ManagersTest, AppointingAnotherBusinessesManagerLeavesItWithout) {
  auto burger = make(0);
  auto wood = make(1, true);
  Manager* zames = managers.getManagerById(ManagerIds::ZAMES);
  Manager* ronald = managers.getManagerById(ManagerIds::RONALD);
  burger->setManager(zames);
  wood->setManager(ronald);
  // As the appointment grid does: take the manager from whoever holds it, then appoint.
  for (auto* b : {burger.get(), wood.get()})
    if (b->getManagerId() == zames->getId()) b->removeManager();
  // This replaces ronald, so his business name has to be cleared although nobody removed him
  // explicitly.
  wood->setManager(zames);
  EXPECT_EQ(burger->getManagerId(), "");
  EXPECT_EQ(wood->getManagerId(), ManagerIds::ZAMES);
  EXPECT_EQ(ronald->getBusinessName(), "");
  EXPECT_EQ(zames->getBusinessName(), wood->getName());
  // The manager shows the business's name, so a later rename has to reach him too.
  wood->changeName("Logs");
  EXPECT_EQ(zames->getBusinessName(), "Logs");
}

TEST_F(ManagersTest, RecordRoundTripsAndSurvivesDamage) {
  // A list holding false marks the manager as hired. One changed entry among fifteen shows that
  // the record carries state and not just defaults.
  managers.getManagerById(ManagerIds::SMIDT)->setDataArray(StoreList{false});
  Data saved("n1_2");
  managers.onStore(saved);
  ASSERT_EQ(saved.getKeys().size(), 15u);

  Managers again(money, level);
  again.onRestore(saved);
  Data resaved("n1_2");
  again.onStore(resaved);
  // Storing the restored roster must give the same values entry by entry, so nothing is lost or
  // altered on the way.
  for (std::size_t i = 0; i < saved.getValues().size(); ++i)
    EXPECT_TRUE(saved.getValues()[i].sameAs(resaved.getValues()[i]));
  EXPECT_FALSE(again.getManagerById(ManagerIds::SMIDT)->isLocked());

  // Three kinds of damage: a number where a list belongs, an empty list, and a list with text in
  // place of the flag. The other twelve managers are missing from the record. All must stay
  // locked, and the restore must not throw.
  Data damaged("n1_2", {"zames", "ronald", "smidt"},
               {platform::StoreValue(3.0), StoreList{}, StoreList{"x"}});
  Managers third(money, level);
  third.onRestore(damaged);
  for (const auto& m : third.getManagers()) EXPECT_TRUE(m->isLocked());
}

}  // namespace
