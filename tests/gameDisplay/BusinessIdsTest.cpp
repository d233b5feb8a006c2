/*
 * Checks that the twelve business ids differ and keep their order; they pass through a set, where
 * one duplicate would bring the count to eleven.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gameDisplay/BusinessIds.h"

using gameDisplay::BusinessIds;

TEST(BusinessIds, TwelveDistinctIdsInBusinessOrder) {
  const std::set<std::string> ids(BusinessIds::ALL.begin(), BusinessIds::ALL.end());
  EXPECT_EQ(ids.size(), 12u);
  EXPECT_STREQ(BusinessIds::ALL[0], "burgerBusiness");
  EXPECT_STREQ(BusinessIds::ALL[8], "rentBusiness");
  EXPECT_STREQ(BusinessIds::RENT_BUSINESS, "rentBusiness");
  EXPECT_STREQ(BusinessIds::ALL[11], "footballBusiness");
}
