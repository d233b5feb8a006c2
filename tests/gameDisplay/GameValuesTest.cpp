/*
 * Pins the game's balance numbers: experience steps, mission prizes, upgrade percents and costs,
 * and manager prices. The functions are called without an object and the tests share no state, so
 * they can run in any order. Short tables are compared in full, while the long prize list is held
 * by its first entries, its last entry and its sum.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "gameDisplay/GameValues.h"

using gameDisplay::GameValues;

TEST(GameValues, XpForLevelsGrowsByRoundedSteps) {
  // The argument counts the steps after the first, so 9 gives ten entries, 0 gives one and a
  // negative count gives none. Neighbours differ by a factor of about 1.35: 135 * 1.35 = 182.25 is
  // kept as 182.
  EXPECT_EQ(GameValues::getXpForLevels(9),
            (std::vector<int>{100, 135, 182, 246, 332, 448, 605, 817, 1103, 1489}));
  EXPECT_EQ(GameValues::getXpForLevels(0), (std::vector<int>{100}));
  EXPECT_TRUE(GameValues::getXpForLevels(-1).empty());
}

TEST(GameValues, XpPrizesForFiftyMissions) {
  const std::vector<int> prizes = GameValues::getXpPrizes(50);
  ASSERT_EQ(prizes.size(), 51u);
  // 27 + 1 + 2/4 rounds up to 29: halves go upward.
  EXPECT_EQ(std::vector<int>(prizes.begin(), prizes.begin() + 5),
            (std::vector<int>{25, 26, 27, 29, 31}));
  // The last entry shows that the rounded prize feeds the next step. Adding 1 + i/4 fifty times to
  // 25 without rounding would end at 381.25, not 387.
  EXPECT_EQ(prizes.back(), 387);
  // The sum catches a wrong entry in the middle of the list, which the checks on both ends would
  // miss.
  EXPECT_EQ(std::accumulate(prizes.begin(), prizes.end(), 0), 7906);
}

TEST(GameValues, UpgradePercentsInQuarterSteps) {
  struct Case {
    int business, upgrade;
    double percent;
  };
  const Case cases[] = {{0, 0, 5},    {0, 1, 7.25}, {0, 6, 18.75}, {1, 3, 13.5},
                        {5, 7, 28.5}, {9, 3, 25.5}, {10, 2, 24.5}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(GameValues::getPercent(c.business, c.upgrade), c.percent)
        << c.business << "/" << c.upgrade;
  }
}

TEST(GameValues, PercentsOfEveryPaidUpgrade) {
  // A row starts 1.5 above the row before it and climbs by 2.25, except for the step into upgrade
  // 3, which is 2.5. Business 5, upgrade 7: 12.5 + 7 * 2.25 + 0.25 = 28.5.
  const std::vector<std::vector<double>> rows = {
      {5, 7.25, 9.5, 12, 14.25, 16.5, 18.75},
      {6.5, 8.75, 11, 13.5, 15.75},
      {8, 10.25, 12.5, 15},
      {9.5, 11.75, 14, 16.5, 18.75},
      {11, 13.25, 15.5, 18, 20.25},
      {12.5, 14.75, 17, 19.5, 21.75, 24, 26.25, 28.5},
      {14, 16.25, 18.5, 21, 23.25},
      {15.5, 17.75, 20, 22.5, 24.75, 27, 29.25},
      {17, 19.25, 21.5, 24, 26.25},
      {18.5, 20.75, 23, 25.5},
      {20, 22.25, 24.5},
  };
  for (size_t b = 0; b < rows.size(); ++b) {
    for (size_t u = 0; u < rows[b].size(); ++u) {
      EXPECT_DOUBLE_EQ(GameValues::getPercent(static_cast<int>(b), static_cast<int>(u)), rows[b][u])
          << b << "/" << u;
    }
  }
}

TEST(GameValues, UpgradeCostsAreUnrounded) {
  struct Case {
    int business, upgrade;
    double cost, tolerance;
  };
  // Apart from the first case, the tolerance is half a unit of the last digit written, so
  // 6.8091e16 may be off by 0.00005e16.
  const Case cases[] = {
      {0, 0, 10000, 1e-9},           {0, 1, 1376728.2, 0.05},       {1, 0, 524162.8, 0.05},
      {0, 6, 6.8091e16, 0.00005e16}, {5, 7, 3.7091e27, 0.00005e27}, {10, 2, 2.9673e25, 0.00005e25},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(GameValues::getCost(c.business, c.upgrade), c.cost, c.tolerance)
        << c.business << "/" << c.upgrade;
  }
  // No rounding to whole money.
  EXPECT_NE(GameValues::getCost(0, 1), std::round(GameValues::getCost(0, 1)));
}

TEST(GameValues, ManagerCosts) {
  const double costs[] = {
      GameValues::MANAGER_COST_1,  GameValues::MANAGER_COST_2,  GameValues::MANAGER_COST_3,
      GameValues::MANAGER_COST_4,  GameValues::MANAGER_COST_5,  GameValues::MANAGER_COST_6,
      GameValues::MANAGER_COST_7,  GameValues::MANAGER_COST_8,  GameValues::MANAGER_COST_9,
      GameValues::MANAGER_COST_10, GameValues::MANAGER_COST_11, GameValues::MANAGER_COST_12,
      GameValues::MANAGER_COST_13, GameValues::MANAGER_COST_14, GameValues::MANAGER_COST_15,
  };
  const double expected[] = {2000,  3500,    5200,    95e6,    120e6,   250e9,   320e9,  38e12,
                             50e12, 1.24e16, 1.58e16, 3.25e18, 5.45e18, 2.55e19, 6.52e25};
  for (int i = 0; i < 15; ++i) {
    // The tolerance is relative because the prices run from 2000 to 6.52e25. Near the top,
    // neighbouring doubles lie billions apart, so one small absolute tolerance could not serve
    // both ends.
    EXPECT_NEAR(costs[i], expected[i], expected[i] * 1e-12) << "manager " << i + 1;
  }
}
