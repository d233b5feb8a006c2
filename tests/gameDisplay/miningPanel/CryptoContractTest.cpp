// The contract card: buying for the bid, selling on a tap or after the holding time, its texts
// and its saved figures.
#include <gtest/gtest.h>

#include <memory>

#include "../other/WidgetFixture.h"
#include "engine/Counter.h"
#include "gameDisplay/miningPanel/CryptoContract.h"
#include "gameDisplay/miningPanel/Cryptocurrency.h"

namespace {

using gameDisplay::miningPanel::CryptoContract;
using gameDisplay::miningPanel::Cryptocurrency;
using platform::StoreList;
using platform::StoreValue;

// Trades one contract card against a coin, a bid and a money counter that the test controls, with
// a clock it moves by hand. A touch buys when the card is empty and sells when it holds coins;
// each completed trade raises one DEAL event, counted in deals.
class CryptoContractTest : public widgettest::WidgetFixture {
 protected:
  CryptoContractTest() {
    contract = std::make_shared<CryptoContract>(coin, bid, money);
    contract->on(CryptoContract::DEAL, [this](velora::Event&) { ++deals; });
    stage().addChild(contract);
  }
  ~CryptoContractTest() override { contract->removeFromParent(); }

  // Writes the price through the coin's saved array and announces nothing, so a holding card keeps
  // its old texts until stepTo sends UPDATED. Some tests use this gap to see where a price is
  // read.
  void setPrice(double p) { coin.setDataArray(StoreValue(StoreList{p})); }
  // A price step to exactly p, as the coin announces it.
  void stepTo(double p) {
    setPrice(p);
    coin.dispatchEventWith(Cryptocurrency::UPDATED);
  }
  void tapCard() { tap(contract->x() + 45, contract->y() + 75); }

  // The coin, the bid and the money stand above the contract, so they are destroyed after it and
  // outlive the card that was built on them.
  Cryptocurrency coin{"iCoinByte", "Bytecoins", 0xFFD216};
  engine::Counter bid{50000};
  engine::Counter money{1e6};
  std::shared_ptr<CryptoContract> contract;
  int deals = 0;
};

// The coin starts at a price of 100, so the bid of 50,000 buys 500 coins and the money falls from
// 1,000,000 to 950,000.
TEST_F(CryptoContractTest, ABidOf50000AtPrice100BuysExactly500CoinsForExactly50000) {
  tapCard();
  EXPECT_TRUE(contract->isHolding());
  EXPECT_DOUBLE_EQ(contract->getNum(), 500);
  EXPECT_DOUBLE_EQ(contract->getCosts(), 50000);
  EXPECT_DOUBLE_EQ(contract->getBuyCost(), 100);
  EXPECT_DOUBLE_EQ(money.getNumber(), 950000);
  EXPECT_EQ(contract->getLastOperation(), CryptoContract::BUY_OPERATION);
  EXPECT_DOUBLE_EQ(contract->getLastOperationAmount(), 50000);
  EXPECT_EQ(deals, 1);
  EXPECT_EQ(contract->getActionText().text(), "Sell");
  EXPECT_EQ(contract->getActionText().color(), CryptoContract::SELL_LABEL_COLOR);
  EXPECT_EQ(contract->getNumText().text(), "500 P");
  EXPECT_EQ(contract->getCostsText().text(), "50 K");
  EXPECT_EQ(contract->getRatioText().text(), "x1");
  EXPECT_EQ(contract->getProfitText().text(), "-$ 0") << "an exact break-even reads as a loss";
  EXPECT_EQ(contract->getProfitText().color(), CryptoContract::LOSS_COLOR);
}

// The number of coins is the bid divided by the price, rounded down, and only those coins are
// charged. If the money falls short, the purchase is refused as a whole and not reduced.
TEST_F(CryptoContractTest, ABuyTakesWholeCoinsOnlyAndNothingWhenTheBidOrTheMoneyFallsShort) {
  struct Case {
    double bid, money, price, coins, moneyAfter;
  };
  // A bid of 1050 at 100 gives 10.5, so 10 coins for 1000 and 4000 left. A bid of 1000 at 333.3
  // gives 3 coins for 999.9. Money equal to the cost is enough.
  for (const Case& c : {Case{1050, 5000, 100, 10, 4000}, Case{99.99, 5000, 100, 0, 5000},
                        Case{50000, 49999, 100, 0, 49999}, Case{50000, 50000, 100, 500, 0},
                        Case{1000, 1e6, 333.3, 3, 1e6 - 999.9}}) {
    // A new contract for each case, because a touch on one that already holds coins would sell
    // them.
    auto fresh = std::make_shared<CryptoContract>(coin, bid, money);
    int events = 0;
    fresh->on(CryptoContract::DEAL, [&](velora::Event&) { ++events; });
    bid.setNumber(c.bid);
    money.setNumber(c.money);
    setPrice(c.price);
    fresh->touch();
    EXPECT_DOUBLE_EQ(fresh->getNum(), c.coins) << c.bid << " " << c.money;
    EXPECT_DOUBLE_EQ(money.getNumber(), c.moneyAfter) << c.bid << " " << c.money;
    EXPECT_EQ(events, c.coins > 0 ? 1 : 0);
    EXPECT_EQ(fresh->isHolding(), c.coins > 0);
    // A refusal must leave no trace: no operation, no running timer, and the buy price still at
    // its empty value of 1.
    if (c.coins == 0) {
      EXPECT_EQ(fresh->getLastOperation(), "");
      EXPECT_DOUBLE_EQ(fresh->getBuyCost(), 1);
      EXPECT_EQ(fresh->getActionText().text(), "Buy");
      EXPECT_FALSE(fresh->getAutosaleTimer().running());
    }
  }
}

// 500 coins bought at 100 and sold at 80 bring 40,000 against 50,000 spent: a ratio of 0.8 and a
// loss of 10,000. The money goes from 950,000 to 990,000.
TEST_F(CryptoContractTest, ASaleAtALossPaysCoinsTimesThePriceOfTheMomentWithARatioBelowOne) {
  tapCard();
  stepTo(80);
  EXPECT_EQ(contract->getRatioText().text(), "x0.8");
  EXPECT_EQ(contract->getProfitText().text(), "-$ 10 K");
  EXPECT_DOUBLE_EQ(contract->getPotencialProfit(), -10000);
  tapCard();
  EXPECT_FALSE(contract->isHolding());
  EXPECT_EQ(contract->getLastOperation(), CryptoContract::SELL_OPERATION);
  EXPECT_DOUBLE_EQ(contract->getLastOperationAmount(), 40000);
  EXPECT_DOUBLE_EQ(contract->getLastOperationMultiplier(), 0.8);
  EXPECT_DOUBLE_EQ(money.getNumber(), 990000);
  EXPECT_EQ(deals, 2);
  // Back to the empty card.
  EXPECT_DOUBLE_EQ(contract->getBuyCost(), 1);
  EXPECT_DOUBLE_EQ(contract->getPotencialProfit(), 0);
  EXPECT_EQ(contract->getActionText().text(), "Buy");
  EXPECT_EQ(contract->getActionText().color(), 0xFFFFFFu);
  EXPECT_EQ(contract->getRatioText().text(), "x1");
  // An empty card reads a zero profit as a gain, in contrast to the break-even of a card that
  // holds coins.
  EXPECT_EQ(contract->getProfitText().text(), "+$ 0");
  EXPECT_EQ(contract->getProfitText().color(), CryptoContract::PROFIT_COLOR);
  EXPECT_EQ(contract->getNumText().text(), "0 P");
  EXPECT_EQ(contract->getTimeText().text(), "0:00");
  EXPECT_FALSE(contract->getAutosaleTimer().running());
  // After the sale the coin's steps no longer touch the card.
  stepTo(300);
  EXPECT_EQ(contract->getRatioText().text(), "x1");
}

// Bought at 100 each time, so the price is the ratio in percent: 125 gives 1.25 and rounds up to
// 1.3, 124.9 rounds down to 1.2. A whole result is written without a decimal.
TEST_F(CryptoContractTest, TheRatioIsRoundedToOneDecimalWithHalvesUpward) {
  struct Case {
    double price;
    const char* text;
    double mult;
  };
  for (const Case& c : {Case{125, "x1.3", 1.3}, Case{124.9, "x1.2", 1.2}, Case{200, "x2", 2},
                        Case{104.9, "x1", 1}, Case{95, "x1", 1}, Case{94.9, "x0.9", 0.9}}) {
    setPrice(100);
    contract->touch();
    ASSERT_TRUE(contract->isHolding());
    stepTo(c.price);
    EXPECT_EQ(contract->getRatioText().text(), c.text) << c.price;
    // The sale records the rounded ratio, the same figure the card showed. It also empties the
    // card, so that the next case can buy.
    contract->touch();
    EXPECT_DOUBLE_EQ(contract->getLastOperationMultiplier(), c.mult) << c.price;
  }
}

// 500 coins at 150 are worth 75,000, which is 25,000 above their cost. The gain is only potential
// until the sale.
TEST_F(CryptoContractTest, AGainShowsPlusInGreenWhileHolding) {
  tapCard();
  stepTo(150);
  EXPECT_EQ(contract->getProfitText().text(), "+$ 25 K");
  EXPECT_EQ(contract->getProfitText().color(), CryptoContract::PROFIT_COLOR);
  EXPECT_DOUBLE_EQ(contract->getPotencialProfit(), 25000);
}

// The timer ticks once a second and the text is written on a tick, so it reads 0:00 until the
// first one. After 59 seconds it shows 2:01, after 179 it shows 0:01, and tick 180 sells.
TEST_F(CryptoContractTest, TheFirstTickShows259AndTheAutomaticSaleComesOnThe180thTick) {
  tapCard();
  EXPECT_EQ(contract->getTimeText().text(), "0:00");
  clock.advance(1000);
  EXPECT_EQ(contract->getTimeText().text(), "2:59");
  clock.advance(58000);
  EXPECT_EQ(contract->getTimeText().text(), "2:01");
  clock.advance(1000);
  EXPECT_EQ(contract->getTimeText().text(), "2:00");
  // The new price is not announced, yet the automatic sale brings 500 × 120 = 60,000. The sale
  // therefore reads the coin's price at that moment and not the one last shown.
  setPrice(120);
  clock.advance(119000);
  EXPECT_EQ(contract->getTimeText().text(), "0:01");
  EXPECT_TRUE(contract->isHolding());
  EXPECT_EQ(deals, 1);
  clock.advance(1000);
  EXPECT_FALSE(contract->isHolding());
  EXPECT_EQ(deals, 2);
  EXPECT_EQ(contract->getLastOperation(), CryptoContract::SELL_OPERATION);
  EXPECT_DOUBLE_EQ(contract->getLastOperationAmount(), 60000);
  EXPECT_DOUBLE_EQ(money.getNumber(), 1010000);
  EXPECT_EQ(contract->getTimeText().text(), "0:00");
  // Nothing more happens once sold.
  clock.advance(200000);
  EXPECT_EQ(deals, 2);
}

// The first holding time is cut off after 100 seconds. Had it kept running, the second purchase
// would be sold 80 seconds later; instead it is still held after 179. The four deals are two
// purchases and two sales.
TEST_F(CryptoContractTest, ASaleByTapStopsTheHoldingTimeAndANewBuyGetsAFullOne) {
  tapCard();
  clock.advance(100000);
  tapCard();
  tapCard();
  clock.advance(179000);
  EXPECT_TRUE(contract->isHolding());
  clock.advance(1000);
  EXPECT_FALSE(contract->isHolding());
  EXPECT_EQ(deals, 4);
}

TEST_F(CryptoContractTest, SavedFiguresComeBackAtStartWithAFullHoldingTime) {
  tapCard();
  clock.advance(150000);
  const StoreValue saved = contract->getDataArray();
  ASSERT_TRUE(saved.isList());
  ASSERT_EQ(saved.list()->size(), 3u);
  // The order in the array is the number of coins, what they cost together, and the price of one.
  // The 150 seconds already held are not among them.
  EXPECT_DOUBLE_EQ(*(*saved.list())[0].number(), 500);
  EXPECT_DOUBLE_EQ(*(*saved.list())[1].number(), 50000);
  EXPECT_DOUBLE_EQ(*(*saved.list())[2].number(), 100);

  auto restored = std::make_shared<CryptoContract>(coin, bid, money);
  // The first contract shares the clock and sells during this test too, so the restored one needs
  // its own count.
  int events = 0;
  restored->on(CryptoContract::DEAL, [&](velora::Event&) { ++events; });
  restored->setDataArray(saved);
  EXPECT_EQ(restored->getNumText().text(), "0 P") << "shown only at the start";
  // The price changes between restoring and starting, so the texts set by onStart have to use the
  // present price: 110 against 100 gives x1.1 and a profit of 5,000.
  setPrice(110);
  restored->onStart();
  EXPECT_EQ(restored->getNumText().text(), "500 P");
  EXPECT_EQ(restored->getActionText().text(), "Sell");
  EXPECT_EQ(restored->getRatioText().text(), "x1.1");
  EXPECT_EQ(restored->getTimeText().text(), "0:00");
  EXPECT_DOUBLE_EQ(restored->getPotencialProfit(), 5000);
  clock.advance(1000);
  EXPECT_EQ(restored->getTimeText().text(), "2:59");
  // With the second above this makes a full 180, although the contract had been held for 150
  // before the save. The sale brings 500 × 110 = 55,000.
  clock.advance(179000);
  EXPECT_EQ(events, 1);
  EXPECT_DOUBLE_EQ(restored->getLastOperationAmount(), 55000);
}

// Restoring checks each figure separately, and one that is refused leaves the value already in the
// contract.
TEST_F(CryptoContractTest, AnEmptyContractSavesBuyPriceOneAndDamagedFiguresAreSkipped) {
  const StoreValue empty = contract->getDataArray();
  EXPECT_DOUBLE_EQ(*(*empty.list())[0].number(), 0);
  EXPECT_DOUBLE_EQ(*(*empty.list())[2].number(), 1);

  contract->setDataArray(StoreValue(StoreList{10.0}));
  EXPECT_DOUBLE_EQ(contract->getNum(), 10) << "a shorter array is read as far as it goes";
  EXPECT_DOUBLE_EQ(contract->getBuyCost(), 1);
  // None of the three is accepted: a negative number of coins, a text as the cost, and a buy price
  // of zero. The 10 coins read before therefore remain.
  contract->setDataArray(StoreValue(StoreList{-3.0, "x", 0.0}));
  EXPECT_DOUBLE_EQ(contract->getNum(), 10);
  EXPECT_DOUBLE_EQ(contract->getCosts(), 0);
  EXPECT_DOUBLE_EQ(contract->getBuyCost(), 1);
}

// Minutes carry no leading zero, but seconds are always two digits: 69 is one minute and nine
// seconds, written 1:09.
TEST(CryptoContractTimeText, MinutesAndSecondsWithALeadingZero) {
  EXPECT_EQ(CryptoContract::timeText(180), "3:00");
  EXPECT_EQ(CryptoContract::timeText(179), "2:59");
  EXPECT_EQ(CryptoContract::timeText(69), "1:09");
  EXPECT_EQ(CryptoContract::timeText(0), "0:00");
}

}  // namespace
