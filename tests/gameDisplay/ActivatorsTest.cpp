/*
 * Drives the two boosts through ready, active and cooling down on a hand-moved clock, and checks
 * what they publish on the board, take from the star counter and write to a record. The fixture
 * owns the clock, board and counter the boosts are built on, so a test moves time with seconds()
 * and reads the result from the boost or the board. log() collects event types from the moment it
 * is called, so its place in a test decides which events are seen. Restoring runs on separate sets
 * of boosts, with onRestore() before onStart().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/storageSystem/Data.h"
#include "gameDisplay/ActivatorIds.h"
#include "gameDisplay/ActivatorStates.h"
#include "gameDisplay/Activators.h"
#include "velora/Clock.h"

using engine::storageSystem::Data;
using gameDisplay::Activator;
using gameDisplay::ActivatorIds;
using gameDisplay::Activators;
using gameDisplay::ActivatorStates;
using platform::StoreList;
using platform::StoreValue;

namespace {

class ActivatorsTest : public ::testing::Test {
 protected:
  Activator& profit() { return *boosts.getActivator(ActivatorIds::PROFIT_ACTIVATOR); }
  Activator& speed() { return *boosts.getActivator(ActivatorIds::SPEED_ACTIVATOR); }
  void seconds(int n) {
    for (int i = 0; i < n; ++i) clock.advance(1000);
  }
  void log(Activator& a) {
    for (const std::string& t :
         {ActivatorStates::ACTIVATED, ActivatorStates::LOADING, ActivatorStates::READY_TO_ACTIVATE,
          Activator::PROGRESS_CHANGED, Activator::UNLOCKED})
      a.on(t, [this](velora::Event& e) { events.push_back(e.type()); });
  }

  velora::Clock clock;
  // Current before the boosts build their timers.
  struct Current {
    explicit Current(velora::Clock& c) { c.makeCurrent(); }
  } current{clock};
  engine::Informator board;
  engine::Counter stars{0};
  Activators boosts{board, stars};
  std::vector<std::string> events;
};

TEST_F(ActivatorsTest, UnlockForStarsOnce) {
  EXPECT_EQ(boosts.getActivator("other"), nullptr);
  log(profit());
  // The price is 35: 34 stars change nothing, 35 are all spent, and a later try with 100 takes
  // none because the boost is already unlocked.
  stars.setNumber(34);
  profit().tryUnlock();
  EXPECT_FALSE(profit().isUnlocked());
  EXPECT_TRUE(events.empty());
  stars.setNumber(35);
  profit().tryUnlock();
  EXPECT_TRUE(profit().isUnlocked());
  EXPECT_EQ(stars.getNumber(), 0);
  stars.setNumber(100);
  profit().tryUnlock();
  EXPECT_EQ(stars.getNumber(), 100);
  EXPECT_EQ(events, std::vector<std::string>{Activator::UNLOCKED});
  EXPECT_EQ(speed().getStarsForUnlock(), 50);
}

TEST_F(ActivatorsTest, ActivePhaseEndsOnThe16thTickAndCoolDownsOnThe181stAnd241st) {
  EXPECT_EQ(board.getNumber("activatorsProfitMult"), 0);
  // Activation does not depend on the unlock: neither boost was unlocked here.
  profit().activate();
  speed().activate();
  EXPECT_EQ(board.getNumber("activatorsProfitMult"), 3);
  EXPECT_EQ(board.getNumber("activatorsSpeedMult"), 3);
  // Left time is in minutes: 15 s / 60 = 0.25.
  EXPECT_EQ(profit().getLeftTime(), 0.25);
  seconds(15);
  EXPECT_EQ(profit().getState(), ActivatorStates::ACTIVATED);
  // Fifteen ticks use up the quarter minute to within rounding, yet the state is still ACTIVATED;
  // the sixteenth tick makes the change.
  EXPECT_LT(profit().getLeftTime(), 1e-16);
  log(profit());
  seconds(1);
  EXPECT_EQ(profit().getState(), ActivatorStates::LOADING);
  EXPECT_EQ(events, std::vector<std::string>{ActivatorStates::LOADING});
  EXPECT_EQ(board.getNumber("activatorsProfitMult"), 1);
  seconds(180);
  EXPECT_EQ(profit().getState(), ActivatorStates::LOADING);
  // Cleared so that the list holds the events of the last tick alone, in order: the new state
  // first, then the progress.
  events.clear();
  seconds(1);  // the 181st tick of the cool-down
  EXPECT_EQ(profit().getState(), ActivatorStates::READY_TO_ACTIVATE);
  EXPECT_EQ(events, (std::vector<std::string>{ActivatorStates::READY_TO_ACTIVATE,
                                              Activator::PROGRESS_CHANGED}));
  EXPECT_EQ(profit().getProgress(), 1);
  EXPECT_EQ(profit().getLeftTime(), 0);
  EXPECT_EQ(speed().getState(), ActivatorStates::LOADING);
  // Both boosts were activated together, so 181 + 59 = 240 cool-down ticks leave speed still
  // loading.
  seconds(59);
  EXPECT_EQ(speed().getState(), ActivatorStates::LOADING);
  seconds(1);  // the 241st
  EXPECT_EQ(speed().getState(), ActivatorStates::READY_TO_ACTIVATE);
  // Activate only when ready.
  profit().activate();
  profit().activate();
  EXPECT_EQ(profit().getState(), ActivatorStates::ACTIVATED);
}

TEST_F(ActivatorsTest, SaveDuringActivePhaseRestoresAsCoolDown) {
  stars.setNumber(35);
  profit().tryUnlock();
  profit().activate();
  seconds(10);
  Data saved("n9");
  boosts.onStore(saved);
  ASSERT_EQ(saved.getKeys(), (std::vector<std::string>{"profitActivator", "speedActivator"}));
  EXPECT_EQ(*saved.getArray("profitActivator")->at(0).string(), "loading");

  // A board of its own, because the first set of boosts lives on and ticks on the same clock.
  engine::Informator board2;
  Activators again(board2, stars);
  again.onRestore(saved);
  // Saved again before onStart(), so the comparison sees just what onRestore() read.
  Data resaved("n9");
  again.onStore(resaved);
  for (std::size_t i = 0; i < 2; ++i)
    EXPECT_TRUE(saved.getValues()[i].sameAs(resaved.getValues()[i]));
  Activator& p = *again.getActivator(ActivatorIds::PROFIT_ACTIVATOR);
  again.onStart();
  EXPECT_EQ(p.getState(), ActivatorStates::LOADING);
  EXPECT_TRUE(p.isUnlocked());
  EXPECT_EQ(board2.getNumber("activatorsProfitMult"), 1);
  // A full cool-down takes 181 ticks; this one takes 171, shorter by the ten seconds played before
  // the save.
  seconds(170);
  EXPECT_EQ(p.getState(), ActivatorStates::LOADING);
  seconds(1);  // 171 ticks after the restart
  EXPECT_EQ(p.getState(), ActivatorStates::READY_TO_ACTIVATE);
}

TEST_F(ActivatorsTest, DamagedRecordsKeepTheDefaults) {
  // A usable record is a list of state name, number and flag. These are no list, too short, or
  // hold an unknown state or a wrong type. The last three end in true, so isUnlocked() staying
  // false shows that such a record is dropped whole and not read in part.
  const std::vector<StoreValue> damaged = {
      StoreValue(),
      StoreValue(1.0),
      StoreList{},
      StoreList{"loading"},
      StoreList{"loading", 0.1},
      StoreList{"sleeping", 0.1, true},
      StoreList{1.0, 0.1, true},
      StoreList{"loading", "x", true},
  };
  for (const StoreValue& d : damaged) {
    Data data("n9", {"profitActivator"}, {d});
    Activators a(board, stars);
    a.onRestore(data);
    a.onStart();
    Activator& p = *a.getActivator(ActivatorIds::PROFIT_ACTIVATOR);
    EXPECT_EQ(p.getState(), ActivatorStates::READY_TO_ACTIVATE);
    EXPECT_FALSE(p.isUnlocked());
    EXPECT_EQ(p.getProgress(), 1);
  }
}

}  // namespace
