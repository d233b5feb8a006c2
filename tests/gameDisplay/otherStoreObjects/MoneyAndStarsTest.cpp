/*
 * Checks that two counters survive a trip through a Data record. MoneyAndStars works on the
 * counters it is given: onStore reads them into the record, and onRestore writes the record back
 * into them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/storageSystem/Data.h"
#include "gameDisplay/otherStoreObjects/MoneyAndStars.h"

using engine::storageSystem::Data;
using gameDisplay::otherStoreObjects::MoneyAndStars;

namespace {

TEST(MoneyAndStars, StoreThenRestoreBothCounters) {
  engine::Counter money(1e20), stars(17);
  Data data("n1");
  MoneyAndStars(money, stars).onStore(data);
  EXPECT_EQ(data.getKeys(), (std::vector<std::string>{"money", "stars"}));

  engine::Counter money2(500), stars2(0);
  int events = 0;
  // Both counters start at values other than the stored ones, so restoring raises one change event
  // from each, two in all.
  money2.on(engine::Counter::NUMBER_CHANGED, [&](velora::Event&) { ++events; });
  stars2.on(engine::Counter::NUMBER_CHANGED, [&](velora::Event&) { ++events; });
  MoneyAndStars(money2, stars2).onRestore(data);
  EXPECT_EQ(money2.getNumber(), 1e20);
  EXPECT_EQ(stars2.getNumber(), 17);
  EXPECT_EQ(events, 2);
}

// A text, a NaN and a missing key are all passed over, leaving the counter as it was.
TEST(MoneyAndStars, ValuesThatAreNoNumbersKeepTheCounters) {
  engine::Counter money(500), stars(3);
  MoneyAndStars record(money, stars);
  record.onRestore(Data("n1", {"money", "stars"}, {"lots", std::nan("")}));
  EXPECT_EQ(money.getNumber(), 500);
  EXPECT_EQ(stars.getNumber(), 3);
  record.onRestore(Data("n1"));
  EXPECT_EQ(money.getNumber(), 500);
  EXPECT_EQ(stars.getNumber(), 3);
}

}  // namespace
