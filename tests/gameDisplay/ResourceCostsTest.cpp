/*
 * Checks the price of one unit of each resource type against a table, and that a type without a
 * price gives -1 instead of failing.
 */
#include <gtest/gtest.h>

#include "gameDisplay/ResourceCosts.h"
#include "gameDisplay/ResourceTypes.h"

using gameDisplay::ResourceCosts;
using gameDisplay::ResourceTypes;

TEST(ResourceCosts, UnitValueOfEveryKind) {
  struct Case {
    const char* type;
    double cost;
  };
  const Case cases[] = {
      {ResourceTypes::MONEY, 1},
      {ResourceTypes::WOOD, 2},
      {ResourceTypes::TIMBER, 12.5},
      {ResourceTypes::METAL, 25},
      {ResourceTypes::PROCESSOR, 50},
      {ResourceTypes::SMARTPHONE, 500},
      {ResourceTypes::OIL, 2500},
      {ResourceTypes::CAR, 18000},
      {ResourceTypes::PROPERTY, 85000},
      {ResourceTypes::ANY, -1},
      {"", -1},
      {"WoodResourceType", -1},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so the streamed type is what tells which row
  // failed.
  for (const Case& c : cases) EXPECT_EQ(ResourceCosts::getCost(c.type), c.cost) << c.type;
}
