/*
 * Checks a bank that makes three loan offers, lends up to three at a time and collects them back.
 * Random draws come from a script and time from a clock moved by hand, so amounts and ticks are
 * exact. Income posted on the board sets the offers when onStart() runs and every 30 seconds
 * after. takeCredit() turns an offer into a loan that waits out its term and then pays itself back
 * from the money counter, second by second.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "engine/storageSystem/Data.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/bankPanel/BankCredits.h"
#include "velora/Clock.h"
#include "velora/Random.h"

using engine::appStringsSystem::AppStringsControl;
using engine::storageSystem::Data;
using gameDisplay::InformatorNames;
using gameDisplay::bankPanel::BankCredits;
using gameDisplay::bankPanel::Credit;
using platform::StoreList;

namespace {

// Set up before the bank is built: its timers bind to the current clock and its tariff names
// come from the texts table.
struct BankWorld {
  BankWorld() {
    clock.makeCurrent();
    AppStringsControl::resetForTests();
    AppStringsControl::init({"en", "ru", "es"});
    // Hands out the script in order, then 0.5 for every draw once it is empty. The callback
    // captures this, so the destructor must remove it.
    velora::Random::setSource([this] {
      if (script.empty()) return 0.5;
      const double r = script.front();
      script.pop_front();
      return r;
    });
  }
  ~BankWorld() {
    velora::Random::setSource(nullptr);
    AppStringsControl::resetForTests();
  }
  velora::Clock clock;
  std::deque<double> script{0.0, 0.5, 0.99};  // the first amounts
};

// BankWorld is a base, so its clock, texts and random source are in place before the bank member
// is built. Building the bank already draws the first three numbers.
class BankCreditsTest : public ::testing::Test, protected BankWorld {
 protected:
  void seconds(int n) { clock.advance(1000.0 * n); }
  void income(double perSecond) { board.changeValue(InformatorNames::PROFIT_IN_SEC, perSecond); }
  std::vector<double> offers() const {
    return {bank.getObtainCost(0), bank.getObtainCost(1), bank.getObtainCost(2)};
  }

  engine::Counter money{0};
  engine::Informator board;
  BankCredits bank{money, board};
};

TEST_F(BankCreditsTest, TariffsAndFirstAmounts) {
  const auto& t = bank.getTariffs();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].getKey(), "tKey1");
  EXPECT_EQ(t[1].getKey(), "tKey2");
  EXPECT_EQ(t[2].getKey(), "tKey3");
  EXPECT_EQ(t[1].getName(), "Tariff \"Enterpreneur\"");
  EXPECT_EQ(t[0].getColors(), (std::vector<std::uint32_t>{0x5CBC00, 0x009B62}));
  EXPECT_EQ(bank.getTariffByKey("tKey3"), &t[2]);
  EXPECT_EQ(bank.getTariffByKey("tKey4"), nullptr);
  // round(U * 20000 + 10000 / 30000 / 50000), U = 0, 0.5, 0.99
  EXPECT_EQ(offers(), (std::vector<double>{10000, 40000, 69800}));
  // The third tariff adds 7 %: 69,800 * 1.07 = 74,686.
  EXPECT_EQ(bank.getCost(2), 74686);
}

TEST_F(BankCreditsTest, OffersFollowTwoMinutesOfIncomeEvery30Seconds) {
  income(100);  // base 12,000
  // The constructor used up the first script, so a new one is needed before onStart() draws again.
  script = {0.0, 0.5, 0.99};
  int changes = 0;
  bank.on(BankCredits::OFFERS_CHANGED, [&](velora::Event&) { ++changes; });
  bank.onStart();
  EXPECT_EQ(offers(), (std::vector<double>{8400, 11400, 14388}));  // 0.7, 0.95, 1.199 x
  // Cost follows the sum lent: 8,400 * 1.9 = 15,960 and 11,400 * 1.32 = 15,048.
  EXPECT_EQ(bank.getCost(0), 15960);
  EXPECT_EQ(bank.getCost(1), 15048);
  EXPECT_EQ(changes, 1);
  income(200);
  seconds(29);
  EXPECT_EQ(changes, 1);
  seconds(1);
  EXPECT_EQ(changes, 2);
  // 200 * 120 = 24,000, times 0.75, 0.95 and 1.15.
  EXPECT_EQ(offers(), (std::vector<double>{18000, 22800, 27600}));  // all U = 0.5
  bank.onStop();
  seconds(60);
  EXPECT_EQ(changes, 2);
}

TEST_F(BankCreditsTest, NoIncomeLendsZeroThatStillTakesAPlace) {
  bank.onStart();
  EXPECT_EQ(offers(), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(bank.getCost(0), 0);
  int moneyEvents = 0;
  money.on(engine::Counter::NUMBER_CHANGED, [&](velora::Event&) { ++moneyEvents; });
  auto loan = bank.takeCredit(0);
  ASSERT_NE(loan, nullptr);
  EXPECT_EQ(moneyEvents, 0);
  EXPECT_EQ(bank.getCredits().size(), 1u);
  // Nothing is owed, so repayment succeeds with no money at hand and the place is freed.
  EXPECT_TRUE(loan->repayAll());
  EXPECT_TRUE(bank.getCredits().empty());
}

TEST_F(BankCreditsTest, AtMostThreeLoansAndAFreedPlaceIsReusedAtOnce) {
  income(100);
  bank.onStart();
  const double amount = bank.getObtainCost(2);
  std::vector<Credit*> taken;
  for (int i = 0; i < 3; ++i) taken.push_back(bank.takeCredit(2).get());
  EXPECT_EQ(money.getNumber(), 3 * amount);
  for (const auto& c : bank.getCredits()) EXPECT_EQ(c->getObtainCost(), amount);
  EXPECT_EQ(bank.takeCredit(0), nullptr);
  EXPECT_EQ(money.getNumber(), 3 * amount);

  int changes = 0;
  bank.on(BankCredits::CREDITS_CHANGED, [&](velora::Event&) { ++changes; });
  money.setNumber(1e9);
  ASSERT_TRUE(taken[1]->repayAll());
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(bank.getCredits().size(), 2u);
  // The gap closes: the third loan moves to second place, and the new one below goes to the back.
  EXPECT_EQ(bank.getCredits()[0].get(), taken[0]);
  EXPECT_EQ(bank.getCredits()[1].get(), taken[2]);
  auto fresh = bank.takeCredit(0);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(bank.getCredits().back(), fresh);
  seconds(1);  // the repaid loan is let go on a later turn without harm
}

TEST_F(BankCreditsTest, ALoanRepaidByItsInstalmentsLeavesTheList) {
  income(100);
  bank.onStart();
  int changes = 0;
  bank.on(BankCredits::CREDITS_CHANGED, [&](velora::Event&) { ++changes; });
  bank.takeCredit(2);  // 30 s term, then 100 instalments
  money.setNumber(1e9);
  // The 31st tick ends the term and takes nothing; 99 instalments follow, so one is still owed and
  // the loan stays listed.
  seconds(31 + 99);
  EXPECT_EQ(bank.getCredits().size(), 1u);
  seconds(1);
  EXPECT_TRUE(bank.getCredits().empty());
  // One event for taking the loan, one for its leaving.
  EXPECT_EQ(changes, 2);
  seconds(1);
}

TEST_F(BankCreditsTest, StoreAndRestoreKeepOrderFiguresAndProgress) {
  income(100);
  bank.onStart();
  bank.takeCredit(1);
  seconds(10);
  bank.takeCredit(2);
  seconds(40);  // the second loan is 9 s into repayment
  Data data("n3");
  bank.onStore(data);
  EXPECT_EQ(data.getKeys(),
            (std::vector<std::string>{"numOfCredits", "c0", "ctKey0", "c1", "ctKey1"}));
  EXPECT_EQ(data.getNumber("numOfCredits"), 2);
  EXPECT_EQ(*data.getString("ctKey1"), "tKey3");

  // A counter of its own, because the first bank's loans tick on the same clock and take from
  // money.
  engine::Counter money2(1e6);
  BankCredits other(money2, board);
  other.onRestore(data);
  ASSERT_EQ(other.getCredits().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& a = *bank.getCredits()[i];
    const auto& b = *other.getCredits()[i];
    EXPECT_EQ(b.getTariff().getKey(), a.getTariff().getKey());
    EXPECT_EQ(b.getObtainCost(), a.getObtainCost());
    EXPECT_EQ(b.getDebt(), a.getDebt());
    EXPECT_EQ(b.getStartCost(), a.getStartCost());
    EXPECT_EQ(b.getProgress(), a.getProgress());
  }
  // Restored loans tick at once: the one in repayment takes 1 % of its sum per second.
  const auto& repaying = *other.getCredits()[1];
  EXPECT_TRUE(repaying.isFineTime());
  const double debt = repaying.getDebt();
  seconds(1);
  EXPECT_NEAR(repaying.getDebt(), debt - repaying.getStartCost() * 0.01, 1e-6);
  EXPECT_NEAR(money2.getNumber(), 1e6 - repaying.getStartCost() * 0.01, 1e-6);
}

TEST_F(BankCreditsTest, RestoreSkipsWhatTheRecordDoesNotHold) {
  Data data("n3");
  // The count alone is not followed: with three places at most, even 1e9 does not reach c3.
  data.putNumber("numOfCredits", 1e9);
  // A whole entry: four figures, the second being the debt and the fourth the progress, as the
  // checks below show.
  data.putArray("c0", StoreList{100.0, 50.0, 190.0, 20.0});
  data.putString("ctKey0", "tKey1");
  // Three figures instead of four, under a key that names no tariff.
  data.putArray("c1", StoreList{100.0, 50.0, 190.0});
  data.putString("ctKey1", "tKey9");  // no such tariff
  data.putString("ctKey2", "tKey2");  // no array
  data.putArray("c3", StoreList{300.0, 400.0, 400.0, 100.0});
  data.putString("ctKey3", "tKey2");  // beyond the three places
  bank.onRestore(data);
  ASSERT_EQ(bank.getCredits().size(), 1u);
  EXPECT_EQ(bank.getCredits()[0]->getProgress(), 20);
  EXPECT_EQ(bank.getCredits()[0]->getDebt(), 50);

  BankCredits empty(money, board);
  Data none("n3");
  // A count that is not a number restores nothing.
  none.putString("numOfCredits", "two");
  empty.onRestore(none);
  EXPECT_TRUE(empty.getCredits().empty());
}

}  // namespace
