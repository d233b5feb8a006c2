/*
 * Derives each business's starting figures from three growing series: cycle time, a scale factor
 * and a rate. Their product gives the worth of one cycle, from which output and input amounts
 * follow by dividing by resource prices. The table is built on first use and then shared.
 */
#include "gameDisplay/businessesPanel/BusinessStartTables.h"

#include <algorithm>

#include "engine/utils/Rounding.h"
#include "gameDisplay/BusinessIds.h"
#include "gameDisplay/ResourceCosts.h"
#include "gameDisplay/ResourceTypes.h"

namespace gameDisplay::businessesPanel {
namespace {

using engine::utils::nearest;
using RT = ResourceTypes;

// What a business consumes and makes; the row's position is the business index.
struct Kinds {
  std::vector<std::string> inputs;
  std::string profit;
};

std::array<BusinessStartTables::Entry, BusinessStartTables::COUNT> build() {
  const std::array<Kinds, BusinessStartTables::COUNT> kinds = {{
      {{}, RT::MONEY},
      {{RT::MONEY}, RT::WOOD},
      {{RT::MONEY, RT::WOOD}, RT::TIMBER},
      {{RT::MONEY}, RT::METAL},
      {{RT::MONEY, RT::METAL}, RT::PROCESSOR},
      {{RT::MONEY, RT::METAL, RT::PROCESSOR}, RT::SMARTPHONE},
      {{RT::MONEY}, RT::OIL},
      {{RT::MONEY, RT::METAL, RT::OIL}, RT::CAR},
      {{RT::MONEY, RT::TIMBER, RT::METAL}, RT::PROPERTY},
      {{RT::MONEY, RT::PROCESSOR, RT::OIL}, RT::MONEY},
      {{RT::MONEY, RT::METAL, RT::PROCESSOR}, RT::MONEY},
      {{}, RT::MONEY},
  }};
  std::array<BusinessStartTables::Entry, BusinessStartTables::COUNT> out;
  double t[BusinessStartTables::COUNT], c[BusinessStartTables::COUNT],
      r[BusinessStartTables::COUNT];
  for (int i = 0; i < BusinessStartTables::COUNT; ++i) {
    const double di = i;
    // Each time is 1.5 times the sum of the two before it, so the first two are fixed: 3, 5, 12,
    // 25.5.
    t[i] = i == 0 ? 3 : i == 1 ? 5 : (t[i - 1] + t[i - 2]) * 1.5;
    // Runs 1, 5, 50, 750.
    c[i] = i == 0 ? 1 : c[i - 1] * 5 * di;
    // Only the last business gets this, so it carries into no later factor.
    if (i == 11) c[i] *= 50;
    r[i] = i == 0 ? 7.5 : i == 1 ? 18 : r[i - 1] * 1.8;

    auto& e = out[i];
    e.id = BusinessIds::ALL[i];
    e.unlockLevel = std::min(i, 9);
    e.time = t[i];
    e.unlockCost = i == 0   ? 0
                   : i == 1 ? 2500
                            : nearest(r[i] * c[i] * 500 * di * di * (1 + di * di * di * di / 8));
    // Index 2 costs 4 * 0.75 + 2 = 5 stars.
    e.unlockStarCost = static_cast<int>(nearest(di * di * 0.75 + di));
    e.upgradeCost = nearest(r[i] * c[i] * 5);
    // For index 1 this is 18 * 5 = 90, times 5, so 450.
    const double cycleValue = nearest(nearest(r[i] * t[i]) * c[i]);
    e.costsTypes = kinds[i].inputs;
    // Half the cycle's worth is split evenly over the inputs; with none the loop is skipped, so
    // nothing divides by zero.
    for (const auto& k : e.costsTypes)
      e.costs.push_back(nearest(cycleValue * 0.5 / static_cast<double>(e.costsTypes.size()) /
                                ResourceCosts::getCost(k)));
    e.profitType = kinds[i].profit;
    e.profit = cycleValue / ResourceCosts::getCost(e.profitType);
    e.locked = i != 0;
  }
  return out;
}

}  // namespace

const std::array<BusinessStartTables::Entry, BusinessStartTables::COUNT>&
BusinessStartTables::all() {
  static const auto table = build();
  return table;
}

}  // namespace gameDisplay::businessesPanel
