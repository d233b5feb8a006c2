/*
 * Tests how a total of experience becomes a level, a bar percentage and events. The fixture builds
 * the player from the ten steps of getXpForLevels(9) and logs event types in the order they
 * arrive. Experience comes in by two routes: addXp(), which announces changes, and onRestore(),
 * which recomputes the level in silence. The level follows from running sums of the steps, so the
 * total alone is stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/storageSystem/Data.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/LevelAndXp.h"

using engine::storageSystem::Data;
using gameDisplay::GameValues;
using gameDisplay::LevelAndXp;

namespace {

class LevelAndXpTest : public ::testing::Test {
 protected:
  LevelAndXpTest() {
    for (const std::string& type : {LevelAndXp::XP_CHANGED, LevelAndXp::LEVEL_CHANGED}) {
      // Both event types go into one list, so a test can check their order as well as their
      // number.
      player.on(type, [this](velora::Event& e) { events.push_back(e.type()); });
    }
  }

  void restoreXp(double xp) {
    Data data("n1_3");
    data.putNumber("xp", xp);
    player.onRestore(data);
  }

  LevelAndXp player{GameValues::getXpForLevels(9)};
  std::vector<std::string> events;
};

TEST_F(LevelAndXpTest, ThresholdsOfEveryLevel) {
  // Running sums of the steps: 100, then 100 + 135 = 235, then 235 + 182 = 417. Entry level - 1 is
  // where a level begins and entry level is what getNeedXp() reports, a total and not a remainder.
  const int thresholds[] = {0, 100, 235, 417, 663, 995, 1443, 2048, 2865, 3968, 5457};
  for (int level = 1; level <= 10; ++level) {
    restoreXp(thresholds[level - 1]);
    EXPECT_EQ(player.getLevel(), level) << "at " << thresholds[level - 1];
    EXPECT_EQ(player.getNeedXp(), thresholds[level]);
    EXPECT_DOUBLE_EQ(player.getLevelPercent(), 0);
    if (level > 1) {
      // One point below the threshold must still be the level before, which fixes the comparison
      // as "at least".
      restoreXp(thresholds[level - 1] - 1);
      EXPECT_EQ(player.getLevel(), level - 1) << "at " << thresholds[level - 1] - 1;
    }
  }
  EXPECT_TRUE(events.empty());
}

TEST_F(LevelAndXpTest, FirstLevelRiseSendsXpThenLevel) {
  player.addXp(100);
  EXPECT_EQ(player.getLevel(), 2);
  EXPECT_EQ(player.getXp(), 100);
  EXPECT_EQ(events, (std::vector<std::string>{"xpChanged", "levelChanged"}));

  events.clear();
  // A gain of zero changes nothing and must not wake the listeners.
  player.addXp(0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(player.getXp(), 100);

  player.addXp(67);
  EXPECT_EQ(events, (std::vector<std::string>{"xpChanged"}));
  EXPECT_EQ(player.getLevel(), 2);
  // Level 2 runs from 100 to 235, so 167 points stand at 67 / 135 = 49.6 %.
  EXPECT_NEAR(player.getLevelPercent(), 49.6, 0.05);
}

TEST_F(LevelAndXpTest, SeveralLevelsAtOnceSendOneLevelEvent) {
  player.addXp(3968);
  EXPECT_EQ(player.getLevel(), 10);
  EXPECT_EQ(events, (std::vector<std::string>{"xpChanged", "levelChanged"}));
}

TEST_F(LevelAndXpTest, ExperienceBeyondTheTopKeepsLevelTenAndAFullBar) {
  player.addXp(6000);
  EXPECT_EQ(player.getLevel(), 10);
  // Uncapped, the bar would show (6000 - 3968) / 1489, about 136 %.
  EXPECT_DOUBLE_EQ(player.getLevelPercent(), 100);
  EXPECT_EQ(player.getNeedXp(), 5457);
  // Huge gains saturate instead of wrapping round to a negative total.
  player.addXp(std::numeric_limits<int>::max());
  EXPECT_EQ(player.getXp(), std::numeric_limits<int>::max());
  EXPECT_EQ(player.getLevel(), 10);
}

TEST_F(LevelAndXpTest, RestoreRecomputesTheLevelSilently) {
  struct Case {
    double saved;
    int xp, level;
  };
  // Saved numbers are cut down, not rounded: 416.9 becomes 416 and stays one point short of level
  // 4. NaN and negative values become 0, and huge ones the largest int. Converting such doubles to
  // int directly would be undefined, so the range has to be settled before the cast.
  const Case cases[] = {
      {100, 100, 2},   {6000, 6000, 10},
      {416.9, 416, 3}, {std::nan(""), 0, 1},
      {-50, 0, 1},     {1e300, std::numeric_limits<int>::max(), 10},
      {-1e300, 0, 1},  {-std::numeric_limits<double>::infinity(), 0, 1},
  };
  player.addXp(2000);  // level 7 before each restore
  events.clear();
  for (const Case& c : cases) {
    restoreXp(c.saved);
    EXPECT_EQ(player.getXp(), c.xp) << c.saved;
    EXPECT_EQ(player.getLevel(), c.level) << c.saved;
  }
  player.onRestore(Data("n1_3"));  // no "xp" at all
  EXPECT_EQ(player.getXp(), 0);
  EXPECT_EQ(player.getLevel(), 1);
  EXPECT_TRUE(events.empty());
}

TEST_F(LevelAndXpTest, StoreThenRestoreKeepsTheExperience) {
  player.addXp(700);
  Data data("n1_3");
  player.onStore(data);
  EXPECT_EQ(data.getKeys(), (std::vector<std::string>{"xp"}));

  LevelAndXp other(GameValues::getXpForLevels(9));
  other.onRestore(data);
  EXPECT_EQ(other.getXp(), 700);
  // The level is not in the record. It is worked out again from 700, which lies between 663 and
  // 995.
  EXPECT_EQ(other.getLevel(), 5);
}

TEST(LevelAndXp, EmptyTableStaysAtLevelOne) {
  LevelAndXp player({});
  player.addXp(500);
  EXPECT_EQ(player.getLevel(), 1);
  EXPECT_EQ(player.getNeedXp(), 0);
  // With no steps there is no next level: the needed total is 0 and the bar counts as full.
  EXPECT_DOUBLE_EQ(player.getLevelPercent(), 100);
}

}  // namespace
