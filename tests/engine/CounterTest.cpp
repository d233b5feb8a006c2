/*
 * Checks how a counter's stored number and its change event go together when money is set, added
 * or spent. The fixture's listener counts the events, so a test can tell a refused operation,
 * which sends none, from an accepted one that leaves the number as it was. Edge amounts cover
 * zero, negatives, infinities, NaN and the top of the double range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Counter.h"

namespace engine {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A counter of 500 that counts its "numberChanged" events.
class CounterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    counter.on(Counter::NUMBER_CHANGED, [this](velora::Event&) { ++events; });
  }
  Counter counter{500};
  int events = 0;
};

TEST_F(CounterTest, StartsAtItsConstructorNumber) {
  EXPECT_EQ(Counter().getNumber(), 0);
  EXPECT_EQ(counter.getNumber(), 500);
}

TEST_F(CounterTest, SetNumberAlwaysSendsItsEvent) {
  counter.setNumber(500);
  EXPECT_EQ(events, 1);
  counter.setNumber(7.25);
  EXPECT_EQ(events, 2);
  EXPECT_EQ(counter.getNumber(), 7.25);
}

TEST_F(CounterTest, AddSomeIgnoresNonPositiveAndNonFiniteAmounts) {
  for (double n : {0.0, -3.0, -kInf, kInf, kNaN}) {
    counter.addSome(n);
    EXPECT_EQ(counter.getNumber(), 500) << "n = " << n;
  }
  EXPECT_EQ(events, 0);
  counter.addSome(0.5);
  EXPECT_EQ(counter.getNumber(), 500.5);
  EXPECT_EQ(events, 1);
}

TEST_F(CounterTest, ASumPastTheLargestNumberStaysAtIt) {
  // The largest double is about 1.8e308, so 1e308 + 1e308 would overflow to infinity; the counter
  // is expected to stop at kMax instead.
  constexpr double kMax = std::numeric_limits<double>::max();
  for (double start : {1e308, 1.7e308, kMax}) {
    counter.setNumber(start);
    counter.addSome(1e308);
    EXPECT_EQ(counter.getNumber(), kMax) << "start = " << start;
  }
  // Spending from the ceiling works as from any other amount.
  EXPECT_TRUE(counter.getSome(1e308));
  EXPECT_EQ(counter.getNumber(), kMax - 1e308);
}

TEST_F(CounterTest, GetSomeSpendsAllOrNothing) {
  struct Case {
    double amount;
    bool spent;
    double left;
  };
  const Case cases[] = {
      {600, false, 500},
      {500, true, 0},
      {0, true, 500},
      {499.5, true, 0.5},
      // A negative or non-finite spend would add money or poison the balance.
      {-100, false, 500},
      {kNaN, false, 500},
      {kInf, false, 500},
      {-kInf, false, 500},
  };
  for (const Case& c : cases) {
    counter.setNumber(500);
    // Setting the balance back to 500 sends an event of its own, so the count is cleared before
    // the spend.
    events = 0;
    EXPECT_EQ(counter.getSome(c.amount), c.spent) << "amount = " << c.amount;
    EXPECT_EQ(counter.getNumber(), c.left) << "amount = " << c.amount;
    // Spending 0 counts as a success and sends its event, though the balance stays at 500.
    EXPECT_EQ(events, c.spent ? 1 : 0) << "amount = " << c.amount;
  }
}

TEST_F(CounterTest, ListenerReadsTheNewNumberAndMaySpendAgain) {
  Counter money(100);
  std::vector<double> seen;
  money.on(Counter::NUMBER_CHANGED, [&](velora::Event&) {
    seen.push_back(money.getNumber());
    if (money.getNumber() >= 40) money.getSome(40);
  });
  EXPECT_TRUE(money.getSome(20));
  // Spending 20 leaves 80, the listener spends 40 to leave 40, then 40 more to leave 0, where it
  // stops. The nested spends finish before the outer call returns true.
  EXPECT_EQ(seen, (std::vector<double>{80, 40, 0}));
  EXPECT_EQ(money.getNumber(), 0);
}

}  // namespace
}  // namespace engine
