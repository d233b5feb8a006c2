/*
 * Follows a bank loan second by second on a hand-driven clock: the term runs first, then one
 * instalment of 1 % of the repayment sum is taken per tick until the debt is gone. The fixture
 * pays the loan out into a shared money counter, starts it and counts its completion events, so a
 * test moves the clock and reads money, debt, progress and time text. Early repayment by a tap,
 * too little money, and restoring from whole or damaged data arrays are covered as well. Exact
 * ticks matter: several tests stop one second before an event and then step over it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Counter.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "gameDisplay/bankPanel/Credit.h"
#include "gameDisplay/bankPanel/Tariff.h"
#include "velora/Clock.h"

using engine::appStringsSystem::AppStringsControl;
using gameDisplay::bankPanel::Credit;
using gameDisplay::bankPanel::Tariff;
using platform::StoreList;

namespace {

// The two numbers after the title are the loan rate and the term in minutes, so 0.5 is 30 seconds.
// The repayment sum does not follow from the rate: rate 80 goes with a factor of 1.32 and rate 70
// with 1.07.
const Tariff NEWBIE("tKey1", "Newbie", 90, 5, {0x5CBC00, 0x009B62});
const Tariff ENTERPRENEUR("tKey2", "Enterpreneur", 80, 2, {0x00AFEF, 0x4874E5});
const Tariff BIG_BOSS("tKey3", "Big Boss", 70, 0.5, {0xE69720, 0xE58A48});

class CreditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Made current before a test creates a loan, because the loan is never handed a clock.
    clock.makeCurrent();
    AppStringsControl::resetForTests();
    AppStringsControl::init({"en", "ru", "es"});
  }
  void TearDown() override { AppStringsControl::resetForTests(); }

  // A loan taken as the bank takes it: the amount paid out, the repayment sum as debt.
  std::unique_ptr<Credit> take(const Tariff& t, double amount) {
    // Adds to whatever the counter already holds, so a test that needs an exact balance sets the
    // money itself.
    money.addSome(amount);
    auto c = std::make_unique<Credit>(money, t, amount, t.getRepaymentSum(amount));
    // Subscribed before start(), so no completion can be missed. The listener captures the
    // fixture, which outlives the loans held in test bodies.
    c->on(Credit::COMPLETE, [this](velora::Event&) { ++completions; });
    c->start();
    return c;
  }
  // The clock counts in milliseconds. The loan acts once per 1000 of them, also when many seconds
  // are advanced in one call.
  void seconds(int n) { clock.advance(1000.0 * n); }

  velora::Clock clock;
  engine::Counter money{0};
  int completions = 0;
};

TEST(TariffTest, RepaymentSumsAreWholeAndUseEachTariffsFactor) {
  struct Case {
    const Tariff* tariff;
    double amount;
    double sum;
  } cases[] = {
      {&NEWBIE, 10000, 19000},   {&ENTERPRENEUR, 10000, 13200},
      {&BIG_BOSS, 10000, 10700}, {&BIG_BOSS, 12345, 13209},  // 13209.15
      {&BIG_BOSS, 50, 54},                                   // 53.5 rounds upward
      {&NEWBIE, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.tariff->getRepaymentSum(c.amount), c.sum) << c.tariff->getKey() << " " << c.amount;
  EXPECT_EQ(BIG_BOSS.getColors(), (std::vector<std::uint32_t>{0xE69720, 0xE58A48}));
  EXPECT_EQ(BIG_BOSS.getTime(), 0.5);
  EXPECT_EQ(BIG_BOSS.getLoanRate(), 70);
}

// lastTermTick is one more than the term in seconds. After 300 ticks NEWBIE is still below 100 %
// progress, tick 301 ends the term, and tick 302 takes the first instalment, 190 of 19000.
TEST_F(CreditTest, TermEndsOnTheExpectedTickAndTheFirstInstalmentFollows) {
  struct Case {
    const Tariff* tariff;
    int lastTermTick;
    const char* wholeTerm;
  } cases[] = {{&NEWBIE, 301, "5 min"}, {&ENTERPRENEUR, 121, "2 min"}, {&BIG_BOSS, 31, "30 sec"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tariff->getKey());
    // Wipes what the previous loan left, so the payout makes the balance exactly 10000.
    money.setNumber(0);
    auto loan = take(*c.tariff, 10000);
    EXPECT_EQ(loan->getTimeText(), c.wholeTerm);
    seconds(c.lastTermTick - 2);
    EXPECT_FALSE(loan->isFineTime());
    seconds(1);  // the tick before the end
    EXPECT_FALSE(loan->isFineTime());
    EXPECT_LT(loan->getProgress(), 100);
    EXPECT_EQ(loan->getTimeText(), "0 sec");
    seconds(1);
    EXPECT_TRUE(loan->isFineTime());
    EXPECT_EQ(loan->getProgress(), 100);
    EXPECT_EQ(loan->getTimeText(), "0 sec");
    EXPECT_EQ(money.getNumber(), 10000);  // nothing paid on that tick
    seconds(1);
    const double instalment = c.tariff->getRepaymentSum(10000) * 0.01;
    EXPECT_EQ(money.getNumber(), 10000 - instalment);
    EXPECT_EQ(loan->getDebt(), c.tariff->getRepaymentSum(10000) - instalment);
    EXPECT_EQ(loan->getTimeText(), "0 sec");
  }
}

TEST_F(CreditTest, RemainingTimeInMinutesThenSeconds) {
  auto loan = take(NEWBIE, 100);
  // 297 s left are 4.95 min, written as 5; one tick later 296 s are 4.93 min, written as 4.9.
  seconds(3);
  EXPECT_EQ(loan->getTimeText(), "5 min");
  seconds(1);
  EXPECT_EQ(loan->getTimeText(), "4.9 min");
  // 60 s left by the count, a hair more by the summed increments: still in minutes.
  seconds(236);
  EXPECT_EQ(loan->getTimeText(), "1 min");
  seconds(1);
  EXPECT_EQ(loan->getTimeText(), "59 sec");

  auto quick = take(BIG_BOSS, 100);
  seconds(1);
  EXPECT_EQ(quick->getTimeText(), "29 sec");
  // The switch to seconds comes at exactly one minute: 1 is written as 60 sec, anything above it
  // in minutes. That is why the hair above 1 after 240 ticks still gave "1 min".
  EXPECT_EQ(Credit::getTimeText(1.05), "1.1 min");
  EXPECT_EQ(Credit::getTimeText(1), "60 sec");
}

TEST_F(CreditTest, AHundredInstalmentsRepayTheLoanExactly) {
  // Sums whose 1 % steps do not add up exactly in binary (3, 10, 190) as well as ones that do.
  for (double amount : {3.0, 9.0, 178.0, 1000.0, 12345.0}) {
    const double sum = BIG_BOSS.getRepaymentSum(amount);
    SCOPED_TRACE(sum);
    completions = 0;
    auto loan = take(BIG_BOSS, amount);
    // Replaces the payout, so the balance is the same for every amount and covers the largest sum
    // here, 13209.
    money.setNumber(20000);
    seconds(31);
    // The summed rounding error must not close the loan one instalment early; the tick after the
    // loop checks that no 101st is needed.
    for (int i = 1; i < 100; ++i) {
      seconds(1);
      ASSERT_EQ(completions, 0) << "after instalment " << i;
    }
    seconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(money.getNumber(), 20000 - sum, 1e-6);
    // Repaid: the clock is stopped, nothing more is taken.
    seconds(5);
    EXPECT_NEAR(money.getNumber(), 20000 - sum, 1e-6);
    EXPECT_EQ(completions, 1);
  }
}

// With nothing owed the loan still runs its full term: completion comes on tick 122, not on
// start() or at the end of the term on tick 121. A tap needs no tick at all, and paying 0 counts
// as success.
TEST_F(CreditTest, LoanOfZeroCompletesOnItsFirstRepaymentTickOrOnATap) {
  auto loan = take(ENTERPRENEUR, 0);
  EXPECT_EQ(loan->getStartCost(), 0);
  seconds(121);
  EXPECT_TRUE(loan->isFineTime());
  EXPECT_EQ(completions, 0);
  seconds(1);
  EXPECT_EQ(completions, 1);

  auto tapped = take(NEWBIE, 0);
  EXPECT_TRUE(tapped->repayAll());
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(tapped->isCompleted());
}

TEST_F(CreditTest, TapTakesTheExactFractionalDebt) {
  auto loan = take(BIG_BOSS, 1234);  // sum 1320 (1320.38), instalment 13.2
  ASSERT_EQ(loan->getStartCost(), 1320);
  money.setNumber(2000);
  // 31 ticks of term and then 3 instalments leave 1320 - 39.6 = 1280.4. The tap has to take the
  // fraction too, not a rounded amount.
  seconds(31 + 3);
  EXPECT_NEAR(loan->getDebt(), 1320 - 3 * 13.2, 1e-9);
  const double before = money.getNumber();
  const double debt = loan->getDebt();
  EXPECT_NE(debt, std::floor(debt));
  EXPECT_TRUE(loan->repayAll());
  EXPECT_EQ(money.getNumber(), before - debt);
  EXPECT_EQ(completions, 1);
}

// Paying early brings no discount: ten seconds into a five-minute term the tap still costs 1900.
// With 1000 in hand it takes nothing rather than a part.
TEST_F(CreditTest, TapDuringTheTermCostsTheWholeSumOrNothing) {
  auto loan = take(NEWBIE, 1000);  // money 1000, debt 1900
  seconds(10);
  EXPECT_FALSE(loan->repayAll());
  EXPECT_EQ(money.getNumber(), 1000);
  EXPECT_EQ(completions, 0);
  money.setNumber(1900);
  EXPECT_TRUE(loan->repayAll());
  EXPECT_EQ(money.getNumber(), 0);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(loan->repayAll());  // once only
  EXPECT_EQ(completions, 1);
}

// An instalment is taken whole or not at all. With 106 against 107, 600 ticks take nothing and
// leave the debt at 10700; no arrears build up, so one more unit of money pays for just one
// instalment.
TEST_F(CreditTest, ShortMoneySkipsInstalmentsForever) {
  auto loan = take(BIG_BOSS, 10000);  // instalment 107
  money.setNumber(106);
  seconds(31 + 600);
  EXPECT_TRUE(loan->isFineTime());
  EXPECT_EQ(loan->getDebt(), 10700);
  EXPECT_EQ(money.getNumber(), 106);
  money.addSome(1);
  seconds(1);
  EXPECT_EQ(loan->getDebt(), 10593);
  EXPECT_EQ(money.getNumber(), 0);
}

// The order is amount paid out, remaining debt, repayment sum, progress. Debt and sum are both 660
// here; the three-item array below, with 300 and 660, tells their places apart and shows that
// missing progress reads as 0.
TEST_F(CreditTest, DataArrayRoundTripAndOlderForm) {
  auto loan = take(ENTERPRENEUR, 500);  // sum 660
  seconds(30);
  const auto array = loan->getDataArray();
  const StoreList& l = *array.list();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(*l[0].number(), 500);
  EXPECT_EQ(*l[1].number(), 660);
  EXPECT_EQ(*l[2].number(), 660);
  EXPECT_EQ(*l[3].number(), loan->getProgress());

  Credit restored(money, ENTERPRENEUR);
  restored.setDataArray(array);
  EXPECT_EQ(restored.getObtainCost(), 500);
  EXPECT_EQ(restored.getProgress(), loan->getProgress());
  EXPECT_EQ(restored.getTimeText(), "2 min");  // the whole term until its first tick

  Credit older(money, ENTERPRENEUR);
  older.setDataArray(StoreList{500.0, 300.0, 660.0});
  EXPECT_EQ(older.getDebt(), 300);
  EXPECT_EQ(older.getStartCost(), 660);
  EXPECT_EQ(older.getProgress(), 0);
}

TEST_F(CreditTest, DamagedArrayItemsKeepTheirFigures) {
  Credit c(money, NEWBIE, 100, 190);
  // Not a number, a string, a negative and an infinite value, one in each place; the figure
  // already held stays.
  c.setDataArray(StoreList{std::nan(""), "much", -5.0, INFINITY});
  EXPECT_EQ(c.getObtainCost(), 100);
  EXPECT_EQ(c.getDebt(), 190);
  EXPECT_EQ(c.getStartCost(), 190);
  EXPECT_EQ(c.getProgress(), 0);
  c.setDataArray(platform::StoreValue());  // none
  c.setDataArray(StoreList{});
  c.setDataArray(StoreList{120.0});
  EXPECT_EQ(c.getObtainCost(), 120);
  EXPECT_EQ(c.getDebt(), 190);
  // A lost repayment sum is taken from the debt, so the instalments are not 0.
  Credit noSum(money, NEWBIE);
  noSum.setDataArray(StoreList{100.0, 150.0, "?", 100.0});
  EXPECT_EQ(noSum.getStartCost(), 150);
  // A restored loan given nothing at all owes nothing.
  Credit blank(money, NEWBIE);
  EXPECT_EQ(blank.getDebt(), 0);
  EXPECT_EQ(blank.getObtainCost(), 0);
}

// Progress 100 puts the loan into repayment as soon as it starts. The instalment comes from the
// saved sum, 1 % of 1900 = 19, not from the 950 still owed, so the debt becomes 931 and the money
// 81.
TEST_F(CreditTest, RestoredAfterItsTermRepaysFromTheFirstTick) {
  Credit c(money, NEWBIE);
  c.setDataArray(StoreList{1000.0, 950.0, 1900.0, 100.0});
  c.start();
  EXPECT_TRUE(c.isFineTime());
  EXPECT_EQ(c.getTimeText(), "0 sec");
  money.setNumber(100);
  seconds(1);
  EXPECT_EQ(c.getDebt(), 931);
  EXPECT_EQ(money.getNumber(), 81);
}

}  // namespace
