// The coin's random price walk, its history and its saved price.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>

#include "gameDisplay/miningPanel/Cryptocurrency.h"
#include "velora/Random.h"

namespace {

using gameDisplay::miningPanel::Cryptocurrency;
using platform::StoreList;
using platform::StoreValue;

// The random source is shared by the whole process, so each test that steps a coin first installs
// its own draws or seeds the generator.
class CryptocurrencyTest : public ::testing::Test {
 protected:
  // Clears the source because the lambda set in draws() captures this fixture; left installed, it
  // would read a destroyed queue in a later test.
  ~CryptocurrencyTest() override { velora::Random::setSource(nullptr); }
  // The draws of the next steps: sign, then share, per step.
  void draws(std::deque<double> values) {
    queue_ = std::move(values);
    // Replaces the source with one that empties the queue in order, then gives 0.5 once it has run
    // out.
    velora::Random::setSource([this] {
      const double v = queue_.empty() ? 0.5 : queue_.front();
      if (!queue_.empty()) queue_.pop_front();
      return v;
    });
  }
  Cryptocurrency coin{"iCoinByte", "Bytecoins", 0xFFD216};

 private:
  std::deque<double> queue_;
};

TEST_F(CryptocurrencyTest, AStepMultipliesOrDividesByOnePlusAFifthOfTheDrawThenAddsOne) {
  struct Case {
    double sign, share, expected;
  };
  // A share of 0.5 gives the factor 1 + 0.5 / 5 = 1.1, so 100 becomes 111 going up and about 91.91
  // going down. With a share of 0 the factor is 1 and the result is 101 in either direction.
  for (const Case& c : {Case{0.7, 0.5, 100 * 1.1 + 1}, Case{0.5, 0.0, 101},
                        Case{0.49, 0.5, 100 / 1.1 + 1}, Case{0.0, 0.99, 100 / 1.198 + 1}}) {
    Cryptocurrency fresh{"iCoinByte", "Bytecoins", 0xFFD216};
    draws({c.sign, c.share});
    fresh.update();
    EXPECT_DOUBLE_EQ(fresh.getCost(), c.expected) << c.sign << " " << c.share;
    ASSERT_EQ(fresh.getCosts().size(), 1u);
    EXPECT_DOUBLE_EQ(fresh.getCosts().back(), c.expected);
  }
}

// The steepest step is nearly p / 1.2 + 1, whose fixed point is 6: 6 / 1.2 + 1 = 6. From 100 the
// price approaches that from above, and the gap shrinks by about 1.2 each step.
TEST_F(CryptocurrencyTest, FromAHundredThePriceNeverFallsToSixEvenOnTheSteepestDownSteps) {
  // Even calls answer the sign draw and odd calls the share, so this relies on exactly two draws
  // per step.
  velora::Random::setSource([n = 0]() mutable { return n++ % 2 == 0 ? 0.0 : 0.9999999; });
  for (int i = 0; i < 1000; ++i) {
    coin.update();
    ASSERT_GT(coin.getCost(), 6) << "step " << i;
  }
  EXPECT_LT(coin.getCost(), 6.001);
}

TEST_F(CryptocurrencyTest, TheHistoryKeepsTheLastTwentyPricesOldestFirstAndEveryStepIsAnnounced) {
  int events = 0;
  coin.on(Cryptocurrency::UPDATED, [&](velora::Event&) { ++events; });
  EXPECT_TRUE(coin.getCosts().empty());
  velora::Random::seed(7);
  std::deque<double> seen;
  for (int i = 0; i < 25; ++i) {
    coin.update();
    seen.push_back(coin.getCost());
  }
  EXPECT_EQ(events, 25);
  ASSERT_EQ(coin.getCosts().size(), 20u);
  EXPECT_EQ(coin.getMaxSavedCosts(), 20);
  // Of 25 prices the first five have been pushed out, which leaves the sixth to the last.
  EXPECT_EQ(coin.getCosts(), std::deque<double>(seen.begin() + 5, seen.end()));
}

TEST_F(CryptocurrencyTest, TheNameColourIsTheCoinsColourUnlessASecondIsGiven) {
  EXPECT_EQ(coin.getNameColor(), 0xFFD216u);
  Cryptocurrency giga{"iCoinGiga", "Gigacoins", 0x16B8FF, 0x64D0FF};
  EXPECT_EQ(giga.getColor(), 0x16B8FFu);
  EXPECT_EQ(giga.getNameColor(), 0x64D0FFu);
}

TEST_F(CryptocurrencyTest, OnlyThePriceIsSavedAndADamagedOneKeepsTheCurrentPrice) {
  coin.setDataArray(StoreValue(StoreList{123.5}));
  EXPECT_DOUBLE_EQ(coin.getCost(), 123.5);
  const StoreValue saved = coin.getDataArray();
  ASSERT_TRUE(saved.isList());
  ASSERT_EQ(saved.list()->size(), 1u);
  EXPECT_DOUBLE_EQ(*(*saved.list())[0].number(), 123.5);
  EXPECT_TRUE(coin.getCosts().empty()) << "the history is not restored";

  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The cases run on one coin in turn, so a single accepted value would also show in later checks.
  // Zero is refused like a negative: a restored price must be above 0.
  for (const StoreValue& bad :
       {StoreValue(nullptr), StoreValue(StoreList{}), StoreValue(StoreList{"x"}),
        StoreValue(StoreList{nan}), StoreValue(StoreList{-5.0}), StoreValue(StoreList{0.0})}) {
    coin.setDataArray(bad);
    EXPECT_DOUBLE_EQ(coin.getCost(), 123.5);
  }
}

}  // namespace
