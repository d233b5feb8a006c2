/*
 * Compares the starting figures of selected businesses, from cycle time and profit to unlocking
 * conditions and inputs, with a table of expected values, then checks a few special cases by
 * index.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/businessesPanel/BusinessStartTables.h"

using gameDisplay::ResourceTypes;
using gameDisplay::businessesPanel::BusinessStartTables;

namespace {

TEST(BusinessStartTables, StartValues) {
  // Rows are looked up by i, so the table may skip indexes.
  struct Row {
    int i;
    double time, profit, upgradeCost, unlockCost;
    int stars, level;
    std::vector<double> costs;
  };
  const Row rows[] = {
      {0, 3, 23, 38, 0, 0, 0, {}},
      {1, 5, 225, 450, 2500, 2, 1, {225}},
      {2, 12, 1556, 8100, 9720000, 5, 2, {4863, 2431}},
      {3, 25.5, 44610, 218700, 2189733750, 10, 3, {557625}},
      {5, 122.625, 17378250, 354294000, 70083781875000, 24, 5, {1448187500, 57927500, 28963750}},
      {7,
       586.40625,
       7853343750,
       1205308188000,
       1.7784e18,
       44,
       7,
       {23560031250000, 942401250000, 9424012500}},
      {11, 13394.900390625, 8.3894e24, 3.1316e21, 6.9385e28, 102, 9, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.i);
    const auto& e = BusinessStartTables::get(r.i);
    // Exact comparison works because these times are binary fractions, such as 122.625 = 981/8.
    EXPECT_EQ(e.time, r.time);
    // Dividing makes the tolerance relative, 0.01 %, which suits figures from 23 up to 8e24 and
    // expected values written with only five digits.
    EXPECT_NEAR(e.profit / r.profit, 1, 1e-4);
    EXPECT_NEAR(e.upgradeCost / r.upgradeCost, 1, 1e-4);
    // The first business costs nothing to unlock, and a division by 0 would give no usable ratio.
    if (r.unlockCost == 0)
      EXPECT_EQ(e.unlockCost, 0);
    else
      EXPECT_NEAR(e.unlockCost / r.unlockCost, 1, 1e-4);
    EXPECT_EQ(e.unlockStarCost, r.stars);
    EXPECT_EQ(e.unlockLevel, r.level);
    EXPECT_EQ(e.costs, r.costs);
    // Business 0 is open from the start; the other rows of the table begin locked.
    EXPECT_EQ(e.locked, r.i != 0);
  }
  // Property yields a fractional amount; space pays money for goods.
  EXPECT_NEAR(BusinessStartTables::get(8).profit, 261791867647.06, 0.01);
  EXPECT_EQ(BusinessStartTables::get(9).profitType, ResourceTypes::MONEY);
  EXPECT_EQ(BusinessStartTables::get(9).costsTypes,
            (std::vector<std::string>{ResourceTypes::MONEY, ResourceTypes::PROCESSOR,
                                      ResourceTypes::OIL}));
}

}  // namespace
