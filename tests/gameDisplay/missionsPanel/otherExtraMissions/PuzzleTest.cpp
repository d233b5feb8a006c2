/*
 * Drives a four-digit code puzzle through simulated taps and checks its state, prize, banner and
 * stored progress. The fixture builds a puzzle whose code is 6170 and taps tiles at their centres,
 * so each digit changes the way a player would change it. The tests then follow one path: digits
 * step up from 0, the match completes the puzzle, and OK pays the prize. A restored puzzle starts
 * further along that path, so its stored flags must be set before create().
 */
#include <gtest/gtest.h>

#include "../MissionWorld.h"
#include "gameDisplay/missionsPanel/MissionAssets.h"
#include "gameDisplay/missionsPanel/otherExtraMissions/NumberView.h"
#include "gameDisplay/missionsPanel/otherExtraMissions/Puzzle.h"

namespace missiontest {
namespace {

using gameDisplay::missionsPanel::MissionAssets;
using gameDisplay::missionsPanel::otherExtraMissions::NumberView;
using gameDisplay::missionsPanel::otherExtraMissions::Puzzle;

class PuzzleTest : public MissionWorld {
 protected:
  // Pass false to get a puzzle that is neither created nor shown, for a test that has to load
  // stored data first.
  std::shared_ptr<Puzzle> puzzle(bool created = true) {
    auto p = std::make_shared<Puzzle>("em3", 255, money, stars, *banners, "6170", *burst);
    p->setTexts("Puzzleman", "Think and enter the code: glasses, ear, sweater.",
                MissionAssets::picture("iMissionPuzzle"), 0x63BD21);
    p->setPrize(50000, 20);
    if (created) {
      p->create();
      show(p);
    }
    return p;
  }
  void tapTile(Puzzle& p, int i, int times = 1) {
    for (int k = 0; k < times; ++k) {
      const auto b = p.getTiles()[static_cast<std::size_t>(i)]->getBounds(nullptr);
      tap(b.x + b.width / 2, b.y + b.height / 2);
    }
  }
  static std::vector<int> digits(const Puzzle& p) {
    std::vector<int> out;
    for (const auto& t : p.getTiles()) out.push_back(t->getNum());
    return out;
  }
};

TEST_F(PuzzleTest, CompletesAtTheTapThatMakesTheLastTileMatch) {
  auto p = puzzle();
  Events e;
  count(*p, e);
  // Tile 0 goes round past its digit once before settling on 6.
  tapTile(*p, 0, 16);
  // Tile 2 stops at 6, one short of the 7 in the code. Tile 3 needs no tap because it starts at 0,
  // which is already its digit.
  tapTile(*p, 1, 1);
  tapTile(*p, 2, 6);
  EXPECT_EQ(digits(*p), (std::vector<int>{6, 1, 6, 0}));
  EXPECT_FALSE(p->isCompleted());
  tapTile(*p, 2, 1);
  EXPECT_TRUE(p->isCompleted());
  EXPECT_EQ(e.complete, 1);
  EXPECT_EQ(bannerTitles(), std::vector<std::string>{"Puzzleman"});
  EXPECT_NE(p->getOkButton(), nullptr);
  for (const auto& t : p->getTiles()) EXPECT_FALSE(t->isActive());
}

// Digits wrap after 9, so 3 + 10 taps reads 3 again. The code wants 0 on this tile, so the puzzle
// stays unsolved and goes on taking taps.
TEST_F(PuzzleTest, TenTapsBringATileBackToItsDigit) {
  auto p = puzzle();
  tapTile(*p, 3, 3);
  EXPECT_EQ(p->getTiles()[3]->getNum(), 3);
  tapTile(*p, 3, 10);
  EXPECT_EQ(p->getTiles()[3]->getNum(), 3);
}

TEST_F(PuzzleTest, ASolvedPuzzleIgnoresTapsAndItsOkPaysNoXp) {
  auto p = puzzle();
  tapTile(*p, 0, 6);
  tapTile(*p, 1, 1);
  tapTile(*p, 2, 7);
  ASSERT_TRUE(p->isCompleted());
  // An accepted tap would turn the 6 into a 7. The single banner also shows that completion was
  // announced once.
  tapTile(*p, 0, 1);
  EXPECT_EQ(digits(*p), (std::vector<int>{6, 1, 7, 0}));
  EXPECT_EQ(banners->queueLength(), 1);

  ASSERT_TRUE(pressOk(*p));
  EXPECT_DOUBLE_EQ(money.getNumber(), 50000);
  EXPECT_DOUBLE_EQ(stars.getNumber(), 20);
  EXPECT_EQ(level.getXp(), 0);
  EXPECT_GT(burst->numChildren(), 0);
  EXPECT_EQ(p->getOkButton(), nullptr);
  // The two flags are completed and prize received, in the order in which the restore test loads
  // them.
  EXPECT_TRUE(p->getDataArray().sameAs(platform::StoreList{true, true}));
}

TEST_F(PuzzleTest, ARestoredSolvedPuzzleShowsInactiveZeroTiles) {
  struct Case {
    bool received;
    bool okShown;
  };
  for (const auto& c : {Case{false, true}, Case{true, false}}) {
    auto p = puzzle(false);
    p->setDataArray(platform::StoreList{true, c.received});
    Events e;
    count(*p, e);
    p->create();
    show(p);
    // The tiles read 0000 and not the code, although the puzzle is restored as solved.
    EXPECT_EQ(digits(*p), (std::vector<int>{0, 0, 0, 0}));
    for (const auto& t : p->getTiles()) EXPECT_FALSE(t->isActive());
    // OK is offered only while the prize has not been received.
    EXPECT_EQ(p->getOkButton() != nullptr, c.okShown);
    tapTile(*p, 0, 1);
    EXPECT_EQ(p->getTiles()[0]->getNum(), 0);
    EXPECT_EQ(e.complete, 0);
  }
  EXPECT_EQ(banners->queueLength(), 0);
}

TEST_F(PuzzleTest, ShowsItsPrizeWithMoneyWrittenWhole) {
  auto p = puzzle();
  EXPECT_TRUE(showsText(*p, "$ 50,000"));
  EXPECT_TRUE(showsText(*p, "20"));
  EXPECT_EQ(p->getTiles().size(), 4u);
}

TEST_F(PuzzleTest, TheMoneyPrizeEndsAtTheMiddleAndTheStarsStartThere) {
  // The amounts differ widely in written length, so the money's right edge must hold while its
  // left edge moves.
  for (double prize : {500.0, 50000.0, 2.5e9}) {
    SCOPED_TRACE(prize);
    auto p = std::make_shared<Puzzle>("em3", 255, money, stars, *banners, "6170", *burst);
    p->setTexts("Puzzleman", "Think and enter the code.", MissionAssets::picture("iMissionPuzzle"),
                0x63BD21);
    p->setPrize(prize, 20);
    p->create();
    const velora::DisplayObject* star = p->starIcon();
    ASSERT_NE(star, nullptr);
    // The money is the first text of the star's line.
    const velora::Rect moneyBox = star->parent()->getChildAt(0)->getBounds(p.get());
    const velora::Rect starBox = star->getBounds(p.get());
    // The gap is shared equally: the money ends half of it left of 127.5 and the star begins half
    // of it to the right.
    const double middle = 255.0 / 2, half = Puzzle::MIDDLE_GAP / 2;
    EXPECT_NEAR(moneyBox.x + moneyBox.width, middle - half, 0.5);
    EXPECT_NEAR(starBox.x, middle + half, 0.5);
  }
}

}  // namespace
}  // namespace missiontest
