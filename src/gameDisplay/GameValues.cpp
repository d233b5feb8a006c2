/*
 * Computes the balance numbers on demand from fixed formulas; a negative n gives an empty table.
 */
#include "gameDisplay/GameValues.h"

#include <cmath>

#include "engine/utils/Rounding.h"

namespace gameDisplay {

using engine::utils::nearest;
using engine::utils::toIntSafe;

std::vector<int> GameValues::getXpForLevels(int n) {
  std::vector<int> amounts;
  if (n < 0) return amounts;
  amounts.reserve(static_cast<size_t>(n) + 1);
  double xp = 100;
  amounts.push_back(100);
  for (int i = 0; i < n; ++i) {
    // The rounded value feeds the next step: 100, 135, 182 (from 182.25), 246.
    xp = nearest(xp * 1.35);
    amounts.push_back(toIntSafe(xp));
  }
  return amounts;
}

std::vector<int> GameValues::getXpPrizes(int n) {
  std::vector<int> prizes;
  if (n < 0) return prizes;
  prizes.reserve(static_cast<size_t>(n) + 1);
  double prize = 25;
  prizes.push_back(25);
  for (int k = 0; k < n; ++k) {
    // The step itself widens by a quarter per round: 25, 26, then 27 from 27.25.
    prize = nearest(prize + 1 + k / 4.0);
    prizes.push_back(toIntSafe(prize));
  }
  return prizes;
}

double GameValues::getPercent(int business, int upgrade) {
  // Business 1, upgrade 1: 8.8 times 4 is 35.2, rounded to 35, giving 8.75.
  return nearest((5 + 1.5 * business + 2.3 * upgrade) * 4) / 4;
}

double GameValues::getCost(int business, int upgrade) {
  return 10000 * std::pow(125.0, 1.02 * upgrade + 0.82 * business);
}

}  // namespace gameDisplay
