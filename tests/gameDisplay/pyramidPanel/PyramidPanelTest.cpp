// The pyramid game: bids, deals, picks, collecting, the statistics and their record.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "PyramidWorld.h"
#include "engine/storageSystem/Data.h"

namespace {

using namespace pyramidtest;
using engine::storageSystem::Data;
using gameDisplay::SoundsNames;

// The nine cells lie in rows of two, three and four: 0-1, 2-4 and 5-8. The first list of dealNext
// gives the place of the zero within each row, so {0, 2, 3} means cells 0, 2 + 2 = 4 and 5 + 3 =
// 8. The second list fills the other cells in order.
class PyramidPanelTest : public PyramidWorld {
 protected:
  // Zeros in cells 0, 4 and 8; the others hold 4.2 | 2.1 1.8 | 1.3 1.1 1.5.
  void dealStandard() { dealNext({0, 2, 3}, {4.2, 2.1, 1.8, 1.3, 1.1, 1.5}); }
};

TEST_F(PyramidPanelTest, EveryDealHidesOneZeroPerRowAndOneDecimalValuesInTheRowsRanges) {
  const double lo[3] = {2, 1.5, 1}, hi[3] = {5, 2.5, 1.5};
  money.setNumber(1000);
  showPanel();
  pickBid(P90);
  std::set<int> zeroCells;
  // Each round is collected without a pick, which gives the bid back, so one bid of 900 lasts for
  // all 200 deals and the money ends at 1000. That many deals also make it practically certain
  // that every cell is the zero at least once.
  for (int game = 0; game < 200; ++game) {
    play();
    ASSERT_TRUE(panel->isGameStarted());
    int zerosInRow[3] = {0, 0, 0};
    for (int i = 0; i < PyramidPanel::NUM_ITEMS; ++i) {
      const int row = i < 2 ? 0 : i < 5 ? 1 : 2;
      const PyramidItem& item = panel->getItem(i);
      ASSERT_FALSE(item.isOpened());
      const double v = item.getMultiplier();
      if (v == 0) {
        ++zerosInRow[row];
        zeroCells.insert(i);
        continue;
      }
      EXPECT_GE(v, lo[row]);
      EXPECT_LE(v, hi[row]);
      // A value with one decimal is unchanged by rounding its tenfold: 2.4 becomes 24 and then 2.4
      // again.
      EXPECT_DOUBLE_EQ(v, std::round(v * 10) / 10);
    }
    EXPECT_EQ(zerosInRow[0], 1);
    EXPECT_EQ(zerosInRow[1], 1);
    EXPECT_EQ(zerosInRow[2], 1);
    getPrize();
  }
  EXPECT_EQ(zeroCells.size(), 9u);  // every cell of every row can be the zero
  EXPECT_EQ(money.getNumber(), 1000);
}

TEST_F(PyramidPanelTest, TwoPicksMultiplyTheBidAndGetPrizePaysAWin) {
  money.setNumber(1000);
  showPanel();
  pickBid(P10);
  EXPECT_EQ(panel->getBid(), 100);
  EXPECT_EQ(panel->getBidText().text(), "100");
  dealStandard();
  play();
  // The bid leaves the money when the game starts: 1000 - 100 = 900.
  EXPECT_EQ(money.getNumber(), 900);
  EXPECT_EQ(panel->getPrizeText().text(), "$ 100");
  EXPECT_EQ(panel->getMultiplierText().text(), "x 1");

  tapCell(5);  // 1.3, bottom row
  tapCell(2);  // 2.1, middle row
  // The picks multiply: 1.3 x 2.1 = 2.73, which makes 273 of a bid of 100. The prize text follows
  // at once, while the multiplier text needs time to count up to its value.
  EXPECT_DOUBLE_EQ(panel->getMultiplier(), 2.73);
  EXPECT_EQ(panel->getPrize(), 273);
  EXPECT_EQ(panel->getPrizeText().text(), "$ 273");
  seconds(0.5);
  EXPECT_EQ(panel->getMultiplierText().text(), "x 2.7");

  getPrize();
  EXPECT_FALSE(panel->isGameStarted());
  // Collecting adds the prize to what was left after the bid: 900 + 273 = 1173. The average below
  // keeps 2.73, not the 2.7 that was shown.
  EXPECT_EQ(money.getNumber(), 1173);
  EXPECT_EQ(panel->getNumGames(), 1);
  EXPECT_EQ(panel->getNumWins(), 1);
  EXPECT_EQ(panel->getWinStreak(), 1);
  EXPECT_EQ(streak(), 1);
  EXPECT_DOUBLE_EQ(panel->getAverageMultiplier(), 2.73);
  EXPECT_EQ(panel->getWinsPercent(), 100);
}

TEST_F(PyramidPanelTest, AZeroPickEndsTheGameWithNothingLaughsAndBreaksTheStreak) {
  money.setNumber(1000);
  showPanel();
  pickBid(P10);
  dealStandard();
  play();
  tapCell(6);  // 1.1
  getPrize();  // a first win: streak 1
  ASSERT_EQ(streak(), 1);
  const double before = money.getNumber();  // 900 + 110

  dealStandard();
  play();
  tapCell(5);
  tapCell(2);
  // The wait lets the multiplier text finish counting, so the x 0 after the next pick is seen to
  // appear at once and not by counting down.
  seconds(0.5);
  EXPECT_EQ(plays(SoundsNames::PYRAMID_FAIL_TOUCH), 0);
  tapCell(8);  // the bottom row's zero
  EXPECT_FALSE(panel->isGameStarted());
  EXPECT_EQ(panel->getPrize(), 0);
  EXPECT_EQ(panel->getPrizeText().text(), "$ 0");
  EXPECT_EQ(panel->getMultiplierText().text(), "x 0");
  EXPECT_EQ(plays(SoundsNames::PYRAMID_FAIL_TOUCH), 1);
  // The bid was already taken when the game started, so the loss itself costs nothing more: 1010 -
  // 100 = 910.
  EXPECT_EQ(money.getNumber(), before - 100);
  EXPECT_EQ(panel->getWinStreak(), 0);
  EXPECT_EQ(streak(), 0);
  EXPECT_EQ(panel->getNumGames(), 2);
  EXPECT_EQ(panel->getNumWins(), 1);
  // The lost game does not pay on a late "Get prize".
  getPrize();
  EXPECT_EQ(money.getNumber(), before - 100);
  // The text stays at 0 and the next count starts from there.
  seconds(1);
  EXPECT_EQ(panel->getMultiplierText().text(), "x 0");
}

TEST_F(PyramidPanelTest, PlayIsRefusedWithoutABidWithABidOfZeroOrWithMoneyShortOfTheBid) {
  struct Case {
    const char* name;
    double moneyAtPick;
    bool pick;
    double moneyAtPlay;
    double bid;
    bool plays;
  };
  // The bid is rounded to a whole number: a tenth of 4 is 0.4 and gives 0, a tenth of 5 is 0.5 and
  // gives 1. Holding exactly the bid is enough to play, and leaves nothing.
  const Case cases[] = {
      {"no bid chosen", 1000, false, 1000, 0, false},
      {"4 at 10 % gives 0", 4, true, 4, 0, false},
      {"5 at 10 % gives 1", 5, true, 5, 1, true},
      {"money fell under the bid", 1000, true, 99, 100, false},
      {"money exactly the bid", 1000, true, 100, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new panel for each case, as the chosen bid and the statistics would otherwise carry over.
    freshPanel();
    showPanel();
    // The money has to be set before the pick, because the bid is worked out from it at that
    // moment. The later change tests whether the bid can still be paid.
    money.setNumber(c.moneyAtPick);
    if (c.pick) pickBid(P10);
    EXPECT_EQ(panel->getBid(), c.bid);
    money.setNumber(c.moneyAtPlay);
    play();
    EXPECT_EQ(panel->isGameStarted(), c.plays);
    EXPECT_EQ(money.getNumber(), c.plays ? c.moneyAtPlay - c.bid : c.moneyAtPlay);
    // The average bid takes in a game when it starts, so a refused start leaves it at 0.
    EXPECT_EQ(panel->getAveragePercent(), c.plays ? 10 : 0);
  }
}

TEST_F(PyramidPanelTest, TheTopRowOpensOnlyWithABidOfFortyPercentOrMore) {
  struct Case {
    Percent cell;
    bool opens;
  };
  for (const Case c : {Case{P10, false}, Case{P25, false}, Case{P40, true}, Case{P90, true}}) {
    SCOPED_TRACE(c.cell);
    freshPanel();
    showPanel();
    money.setNumber(1000);
    pickBid(c.cell);
    dealStandard();
    play();
    tapCell(1);  // 4.2
    EXPECT_EQ(panel->getItem(1).isOpened(), c.opens);
    // A refused tap shows the hint in full without any delay, and the multiplier stays at the 1
    // the game began with.
    EXPECT_EQ(panel->getHint().alpha(), c.opens ? 0 : 1);
    EXPECT_EQ(panel->getMultiplier(), c.opens ? 4.2 : 1);
  }
}

TEST_F(PyramidPanelTest, TheHintStaysASecondThenFadesAndANewTapBringsItBackWhole) {
  money.setNumber(1000);
  showPanel();
  pickBid(P25);
  dealStandard();
  play();
  tapCell(0);
  seconds(0.9);
  EXPECT_EQ(panel->getHint().alpha(), 1);
  // 1.25 s after the tap the hint is partway through its fade. The second tap has to cancel that
  // fade, or it would go on dimming the hint during the new second of waiting.
  seconds(0.35);
  const double fading = panel->getHint().alpha();
  EXPECT_GT(fading, 0);
  EXPECT_LT(fading, 1);
  tapCell(1);
  EXPECT_EQ(panel->getHint().alpha(), 1);
  seconds(0.9);
  EXPECT_EQ(panel->getHint().alpha(), 1);
  seconds(0.8);
  EXPECT_EQ(panel->getHint().alpha(), 0);
  EXPECT_FALSE(panel->getItem(0).isOpened());
  // The touch sound is heard for refused taps too: both cells stayed shut, yet it played twice.
  EXPECT_EQ(plays(SoundsNames::PYRAMID_ITEM_TOUCH), 2);
}

TEST_F(PyramidPanelTest, PlayThenGetPrizeGivesTheBidBackAndCountsNothingButTheAverageBid) {
  money.setNumber(1000);
  showPanel();
  pickBid(P25);
  play();
  EXPECT_EQ(money.getNumber(), 750);
  getPrize();
  EXPECT_FALSE(panel->isGameStarted());
  EXPECT_EQ(money.getNumber(), 1000);
  EXPECT_EQ(panel->getNumGames(), 0);
  EXPECT_EQ(panel->getNumWins(), 0);
  EXPECT_EQ(panel->getWinStreak(), 0);
  // The average bid is updated when the game starts, before it is known whether a cell will be
  // picked, so this game counts there and in none of the other figures.
  EXPECT_EQ(panel->getAveragePercent(), 25);
  EXPECT_EQ(streak(), 0);
}

TEST_F(PyramidPanelTest, ALossThenAWinAtThreeAveragesOnePointFiveAndWinsHalf) {
  money.setNumber(1000);
  showPanel();
  pickBid(P40);
  dealStandard();
  play();
  tapCell(0);  // zero
  EXPECT_EQ(panel->getNumGames(), 1);
  EXPECT_EQ(panel->getAverageMultiplier(), 0);
  EXPECT_EQ(money.getNumber(), 600);

  // The zeros are now in cells 0, 2 and 5, which puts the 3 in cell 1.
  dealNext({0, 0, 0}, {3, 2, 2, 1.2, 1.2, 1.2});
  pickBid(P40);  // 40 % of 600
  play();
  tapCell(1);  // 3
  getPrize();
  // 40 % of 600 is 240, leaving 360, and three times the bid pays 720, which makes 1080. The mean
  // multiplier is (0 + 3) / 2 = 1.5.
  EXPECT_EQ(money.getNumber(), 360 + 720);
  EXPECT_EQ(panel->getNumGames(), 2);
  EXPECT_EQ(panel->getNumWins(), 1);
  EXPECT_DOUBLE_EQ(panel->getAverageMultiplier(), 1.5);
  EXPECT_EQ(panel->getWinsPercent(), 50);
  EXPECT_EQ(panel->getAveragePercent(), 40);
  EXPECT_EQ(streak(), 1);
}

TEST_F(PyramidPanelTest, TheMeanMultiplierCountsEveryGameALossAsZero) {
  // Win at 2, lose, win at 4: (2 + 0 + 4) / 3.
  money.setNumber(100000);
  showPanel();
  pickBid(P40);
  // In this deal cell 3 holds 2, cell 0 is a zero and cell 1 holds 4. A mean over the wins alone
  // would be 3 instead of 2. The getPrize() after the lost round pays nothing.
  for (int pick : {3, 0, 1}) {
    dealNext({0, 0, 0}, {4, 2, 2, 1.2, 1.2, 1.2});
    play();
    tapCell(pick);
    getPrize();
  }
  EXPECT_EQ(panel->getNumGames(), 3);
  EXPECT_DOUBLE_EQ(panel->getAverageMultiplier(), 2);
}

TEST_F(PyramidPanelTest, AfterAGameTheRestCanBeOpenedToLookButNotBeforeTheFirstPickOfTheRun) {
  money.setNumber(1000);
  showPanel();
  pickBid(P10);
  // Before any game, and after a game without a pick, cell taps do nothing.
  tapCell(5);
  EXPECT_FALSE(panel->getItem(5).isOpened());
  dealStandard();
  play();
  getPrize();
  tapCell(5);
  EXPECT_FALSE(panel->getItem(5).isOpened());

  dealStandard();
  play();
  // This is the first pick of the run, and it is what lets the remaining cells be opened once the
  // game is over.
  tapCell(6);
  getPrize();
  const double moneyAfter = money.getNumber();
  tapCell(5);
  tapCell(8);  // a zero: only shown
  EXPECT_TRUE(panel->getItem(5).isOpened());
  EXPECT_TRUE(panel->getItem(8).isOpened());
  // Looking has no effect on the result: the money, the number of games and the streak stay as
  // they were, and the zero makes no failing sound.
  EXPECT_EQ(money.getNumber(), moneyAfter);
  EXPECT_EQ(panel->getNumGames(), 1);
  EXPECT_EQ(panel->getWinStreak(), 1);
  EXPECT_EQ(plays(SoundsNames::PYRAMID_FAIL_TOUCH), 0);
  // With the small bid the top row keeps shut even after the game.
  tapCell(1);
  EXPECT_FALSE(panel->getItem(1).isOpened());
}

TEST_F(PyramidPanelTest, HidingMidGameAndShowingAgainContinuesTheSameGame) {
  money.setNumber(1000);
  showPanel();
  pickBid(P10);
  dealStandard();
  play();
  tapCell(5);
  // A second start would have taken another 100, so the 900 checked below shows that it was
  // refused.
  play();  // ignored while the game runs
  auto& close = panel->getCloseButton();
  tapAt(close, close.getWidth() / 2, close.getHeight() / 2);
  EXPECT_FALSE(panel->visible());
  EXPECT_TRUE(panel->isGameStarted());
  EXPECT_EQ(money.getNumber(), 900);
  showPanel();
  EXPECT_TRUE(panel->getItem(5).isOpened());
  tapCell(2);
  getPrize();
  // The same sum as for two picks in an unbroken game: 900 + 100 x 1.3 x 2.1.
  EXPECT_EQ(money.getNumber(), 1173);
  EXPECT_EQ(panel->getNumGames(), 1);
}

TEST_F(PyramidPanelTest, TheBidIsFixedWhenPickedAndThePickerWaitsWhileAGameRuns) {
  money.setNumber(1000);
  showPanel();
  pickBid(P10);
  // More money does not raise a bid already picked: it stays at a tenth of 1000.
  money.setNumber(5000);
  EXPECT_EQ(panel->getBid(), 100);
  play();
  pickBid(P90);
  EXPECT_EQ(panel->getBid(), 100);
  EXPECT_EQ(panel->getBidPercent(), 10);
  getPrize();
  pickBid(P90);
  // Collecting without a pick returned the 100, so the new bid is 90 % of 5000.
  EXPECT_EQ(panel->getBid(), 4500);
  EXPECT_EQ(panel->getBidText().text(), "4.5 K");
}

TEST_F(PyramidPanelTest, TheActingButtonIsGreenAndTheOtherDarkGrey) {
  money.setNumber(1000);
  showPanel();
  // Play has the active colour even before a bid is picked, when a tap on it would be refused.
  EXPECT_EQ(panel->getPlayButton().getBackColor(), PyramidPanel::ACTIVE_COLOR);
  EXPECT_EQ(panel->getPrizeButton().getBackColor(), PyramidPanel::IDLE_COLOR);
  pickBid(P10);
  play();
  EXPECT_EQ(panel->getPlayButton().getBackColor(), PyramidPanel::IDLE_COLOR);
  EXPECT_EQ(panel->getPrizeButton().getBackColor(), PyramidPanel::ACTIVE_COLOR);
  getPrize();
  EXPECT_EQ(panel->getPlayButton().getBackColor(), PyramidPanel::ACTIVE_COLOR);
  EXPECT_EQ(panel->getPrizeButton().getBackColor(), PyramidPanel::IDLE_COLOR);
}

TEST_F(PyramidPanelTest, ATapOnTheBackdropHidesButOneOnTheBoxDoesNot) {
  showPanel();
  // These coordinates are counted from the box's own corner, while the tap further down uses those
  // of the stage and lands outside the box.
  tapAt(panel->getBox(), 5, 5);
  EXPECT_TRUE(panel->visible());
  tap(5, 5);
  EXPECT_FALSE(panel->visible());
}

TEST_F(PyramidPanelTest, ShowDropsTheCellsInFromAbove) {
  // The resting height of cell 0 is read before the drop starts. Cell 8 is in the third row, so it
  // rests two steps lower.
  const double home = panel->getItem(0).y();
  panel->show();
  EXPECT_TRUE(panel->visible());
  seconds(0.05);
  EXPECT_LT(panel->getItem(8).y(), home + 2 * PyramidPanel::CELL_STEP);
  seconds(1.2);
  // The heights are compared exactly, so the drop has to end right on the resting place, with no
  // rest of an offset.
  EXPECT_EQ(panel->getItem(0).y(), home);
  EXPECT_EQ(panel->getItem(8).y(), home + 2 * PyramidPanel::CELL_STEP);
  EXPECT_EQ(panel->getItem(8).alpha(), 1);
}

TEST_F(PyramidPanelTest, TheRecordHoldsTheFourStatisticsInOrderAndComesBack) {
  money.setNumber(1000);
  showPanel();
  pickBid(P40);
  dealStandard();
  play();
  tapCell(1);
  getPrize();
  Data saved("n13");
  panel->onStore(saved);
  // The list is compared whole, so a finished game must leave no bid in play among the keys.
  EXPECT_EQ(saved.getKeys(), (std::vector<std::string>{"averagePercent", "numGames", "numWins",
                                                       "averageMultiplier"}));

  auto again = std::make_shared<PyramidPanel>(money, W, H, sounds, board);
  again->onRestore(saved);
  EXPECT_EQ(again->getAveragePercent(), 40);
  EXPECT_EQ(again->getNumGames(), 1);
  EXPECT_EQ(again->getWinsPercent(), 100);
  EXPECT_DOUBLE_EQ(again->getAverageMultiplier(), 4.2);
  EXPECT_EQ(again->getWinStreak(), 0);  // the streak is of one run
}

TEST_F(PyramidPanelTest, AGameRunningWhenSavedGivesItsBidBackAtTheNextStartAndCountsNothing) {
  money.setNumber(1000);
  showPanel();
  pickBid(P40);
  dealStandard();
  play();
  tapCell(5);  // 1.3: the prize stands at 520
  Data saved("n13");
  panel->onStore(saved);
  // The bid is what gets saved, not the prize of 520 it had grown to.
  EXPECT_EQ(saved.getNumber(PyramidPanel::BID_IN_PLAY), 400);

  // The next run starts from the money as saved, with the bid already taken from it.
  freshPanel();
  ASSERT_EQ(money.getNumber(), 600);
  panel->onRestore(saved);
  // 600 + 400: restoring pays the bid back but does not bring the game back, so the pick already
  // made is lost without counting as a game.
  EXPECT_EQ(money.getNumber(), 1000);
  EXPECT_FALSE(panel->isGameStarted());
  EXPECT_EQ(panel->getNumGames(), 0);

  // Saved again with no game running, nothing more comes back.
  Data next("n13");
  // This record has to carry no bid, or each further start would pay out the same 400 again.
  panel->onStore(next);
  freshPanel();
  panel->onRestore(next);
  EXPECT_EQ(money.getNumber(), 1000);
}

TEST_F(PyramidPanelTest, ASavedBidInPlayThatIsNoAmountGivesNothingBack) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double money, stake;
  };
  // Neither a NaN, nor a negative amount, nor either infinity may reach the money: adding a NaN
  // would spoil it for good, and -300 would take money away.
  for (const Case c : {Case{500, std::nan("")}, Case{500, -300}, Case{500, inf}, Case{500, -inf}}) {
    SCOPED_TRACE(c.stake);
    money.setNumber(c.money);
    Data hostile("n13", {PyramidPanel::BID_IN_PLAY}, {c.stake});
    freshPanel();
    panel->onRestore(hostile);
    EXPECT_EQ(money.getNumber(), c.money);
  }
  // A bid that would take the money past the largest number leaves it there, finite.
  money.setNumber(1e308);
  freshPanel();
  // The plain sum, 2e308, is beyond what a double can hold and would become infinite, so the
  // result stops at the largest finite number.
  panel->onRestore(Data("n13", {PyramidPanel::BID_IN_PLAY}, {1e308}));
  EXPECT_EQ(money.getNumber(), std::numeric_limits<double>::max());
}

TEST_F(PyramidPanelTest, ARecordWithoutTheAverageMultiplierRestoresItAsZero) {
  Data old("n13", {"averagePercent", "numGames", "numWins"}, {25.0, 4.0, 3.0});
  // The missing value must not keep the others from being read: three wins in four games still
  // give 75 %.
  panel->onRestore(old);
  EXPECT_EQ(panel->getAverageMultiplier(), 0);
  EXPECT_EQ(panel->getAveragePercent(), 25);
  EXPECT_EQ(panel->getWinsPercent(), 75);
}

}  // namespace
