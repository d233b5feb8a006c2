/*
 * Virtual time drives the game statistics while listeners on the board collect every published
 * minute count and money snapshot. The statistics count from onStart to onStop and take the money
 * once fifteen minutes have been reached. A restore, where used, comes before the start, so
 * counting continues from the saved minute.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/storageSystem/Data.h"
#include "gameDisplay/GameStatistics.h"
#include "gameDisplay/InformatorNames.h"
#include "velora/Clock.h"

using engine::storageSystem::Data;
using gameDisplay::GameStatistics;
using gameDisplay::InformatorNames;

namespace {

// Current from its construction on, so the statistics' timer runs on it.
struct CurrentClock : velora::Clock {
  CurrentClock() { makeCurrent(); }
};

class GameStatisticsTest : public ::testing::Test {
 protected:
  GameStatisticsTest() {
    board.on(InformatorNames::TIME_FROM_START,
             [this](velora::Event&) { minutes.push_back(board.getNumber("timeFromStart")); });
    board.on(InformatorNames::MONEY_GROWTH,
             [this](velora::Event&) { growth.push_back(board.getNumber("moneyGrowth")); });
  }

  void restore(double time, double growth) {
    stats.onRestore(Data("n7", {"timeFromStart", "moneyGrowth"}, {time, growth}));
  }

  // Declared before the statistics so that it is already current when they are built, and is
  // destroyed after them.
  CurrentClock clock;
  engine::Informator board;
  engine::Counter money{500};
  GameStatistics stats{board, money};
  std::vector<double> minutes, growth;
};

TEST_F(GameStatisticsTest, CountsMinutesOfVirtualTime) {
  clock.advance(120000);
  EXPECT_TRUE(minutes.empty());  // not started yet
  stats.onStart();
  EXPECT_EQ(minutes, (std::vector<double>{0}));
  // One millisecond short of the minute publishes nothing; the next one completes it.
  clock.advance(59999);
  EXPECT_EQ(minutes.size(), 1u);
  clock.advance(1);
  EXPECT_EQ(minutes, (std::vector<double>{0, 1}));
  stats.onStop();
  clock.advance(600000);
  EXPECT_EQ(minutes.size(), 2u);
}

TEST_F(GameStatisticsTest, TakesTheMoneyOnceAtFifteenMinutes) {
  stats.onStart();
  money.setNumber(0);
  clock.advance(15 * 60000);
  EXPECT_EQ(stats.getTimeFromStart(), 15);
  // No money at that tick: the snapshot stays 0 and is taken again at the next one.
  EXPECT_EQ(growth, (std::vector<double>{0}));
  money.setNumber(1234.5);
  clock.advance(60000);
  EXPECT_EQ(growth, (std::vector<double>{0, 1234.5}));
  money.setNumber(99);
  // A snapshot other than 0 is final: five more ticks with different money neither publish nor
  // replace it.
  clock.advance(5 * 60000);
  EXPECT_EQ(growth.size(), 2u);
  EXPECT_EQ(stats.getMoneyGrowth(), 1234.5);
}

// The saved 14 minutes plus one tick make 15, so the snapshot takes the starting money of 500. The
// start itself publishes no growth.
TEST_F(GameStatisticsTest, RestoredFourteenMinutesSnapshotAtTheFirstTick) {
  restore(14, 0);
  stats.onStart();
  EXPECT_EQ(minutes, (std::vector<double>{14}));
  clock.advance(60000);
  EXPECT_EQ(minutes.back(), 15);
  EXPECT_EQ(growth, (std::vector<double>{500}));
}

TEST_F(GameStatisticsTest, StoreAndDamagedRestore) {
  restore(42, 7e9);
  Data data("n7");
  stats.onStore(data);
  EXPECT_EQ(data.getKeys(), (std::vector<std::string>{"timeFromStart", "moneyGrowth"}));
  EXPECT_EQ(data.getNumber("timeFromStart"), 42);
  EXPECT_EQ(data.getNumber("moneyGrowth"), 7e9);

  for (double bad : {std::nan(""), -1.0, -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::infinity()}) {
    // Good values go in first, so the zeros below must come from the bad record and not from an
    // untouched object.
    restore(42, 7e9);
    restore(bad, bad);
    EXPECT_EQ(stats.getTimeFromStart(), 0) << bad;
    EXPECT_EQ(stats.getMoneyGrowth(), 0) << bad;
  }
  // An empty record also resets to zero, and counting still works from there.
  stats.onRestore(Data("n7"));
  stats.onStart();
  clock.advance(60000);
  EXPECT_EQ(minutes, (std::vector<double>{0, 1}));
}

}  // namespace
