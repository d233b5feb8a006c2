#pragma once
// The game-wide balance: star and manager prices, experience tables and paid-upgrade formulas.
#include <vector>

namespace gameDisplay {

class GameValues {
 public:
  static constexpr double PROFIT_BOOSTER_STARS = 35;
  static constexpr double TIME_BOOSTER_STARS = 50;
  static constexpr double PYRAMID_STARS = 35;
  static constexpr double MINING_STARS = 45;
  static constexpr double FILMS_STARS = 65;
  static constexpr double RESSHOP_COST = 25;
  static constexpr double SMARTSHOP_COST = 35;
  static constexpr double AUTOSHOP_COST = 45;
  static constexpr double ABOUT_PREV_GAME_WIN = 25;
  static constexpr double ABOUT_PREV_GAME_FAIL = 5;

  // Money to hire the fifteen managers, in the managers' order.
  static constexpr double MANAGER_COST_1 = 2000;
  static constexpr double MANAGER_COST_2 = 3500;
  static constexpr double MANAGER_COST_3 = 5200;
  static constexpr double MANAGER_COST_4 = 95 * 1e6;
  static constexpr double MANAGER_COST_5 = 120 * 1e6;
  static constexpr double MANAGER_COST_6 = 250 * 1e9;
  static constexpr double MANAGER_COST_7 = 320 * 1e9;
  static constexpr double MANAGER_COST_8 = 38 * 1e12;
  static constexpr double MANAGER_COST_9 = 50 * 1e12;
  static constexpr double MANAGER_COST_10 = 12.4 * 1e15;
  static constexpr double MANAGER_COST_11 = 15.8 * 1e15;
  static constexpr double MANAGER_COST_12 = 3.25 * 1e18;
  static constexpr double MANAGER_COST_13 = 5.45 * 1e18;
  static constexpr double MANAGER_COST_14 = 25.5 * 1e18;
  static constexpr double MANAGER_COST_15 = 65.2 * 1e24;

  // n + 1 amounts of experience, one per level rise: 100, then each 1.35 times the previous.
  static std::vector<int> getXpForLevels(int n);
  // n + 1 mission prizes of experience, growing from 25.
  static std::vector<int> getXpPrizes(int n);
  // Percent of a paid upgrade, in quarter steps.
  static double getPercent(int business, int upgrade);
  // Money price of a paid upgrade, unrounded.
  static double getCost(int business, int upgrade);
};

}  // namespace gameDisplay
