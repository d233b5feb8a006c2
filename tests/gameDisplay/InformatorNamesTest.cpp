/*
 * Checks that the list of board names holds 35 different strings and that a new board answers zero
 * for each.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Informator.h"
#include "gameDisplay/InformatorNames.h"

using gameDisplay::InformatorNames;

TEST(InformatorNames, ThirtyFiveDistinctNamesReadZeroBeforeTheirFirstWrite) {
  // Copying into std::string compares the names by their text, not by pointer.
  const std::set<std::string> names(InformatorNames::ALL.begin(), InformatorNames::ALL.end());
  EXPECT_EQ(names.size(), 35u);
  engine::Informator board;
  for (const char* name : InformatorNames::ALL) {
    const auto value = board.getValue(name);
    // Stops before number() is dereferenced on a value that is not a number.
    ASSERT_TRUE(value.isNumber()) << name;
    EXPECT_EQ(*value.number(), 0) << name;
  }
}
