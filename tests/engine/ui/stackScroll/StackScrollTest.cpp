/*
 * Runs a vertical list through drags, flings, wheel turns, insertions and removals, and reads the
 * rows' positions after a chosen number of frames. Time comes from the virtual clock at 60 frames
 * a second, so tests can look just before and just after a motion should end. Most lists hold 20
 * rows of 50 in a height of 400, so the first row travels between 0 and -600 without pads. The
 * tests share helpers that build a settled list and read its first and last edges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "../UiFixture.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "engine/ui/stackScroll/StackScrollAlign.h"
#include "velora/Quad.h"

using engine::ui::stackScroll::StackScroll;
using engine::ui::stackScroll::StackScrollAlign;
using engine::ui::stackScroll::StackScrollItem;

namespace {

// A row that remembers what culling told it last.
class Row : public StackScrollItem {
 public:
  Row(double w, double h) : StackScrollItem(w, h) {
    addChild(std::make_shared<velora::Quad>(w, h));  // something to touch
  }
  // Keeps just the latest notice, so a test can compare it with the row's visibility.
  void onStackScrollOptimization(bool hidden) override { toldHidden = hidden; }
  bool toldHidden = false;
};

class StackScrollTest : public uitest::UiFixture {
 protected:
  static constexpr double LW = 300, LH = 400;

  // Builds the list on the stage and lets half a second pass, so that each test starts from rows
  // at rest.
  std::shared_ptr<StackScroll> makeList(int rows, double rowHeight) {
    auto list = std::make_shared<StackScroll>(juggler(), LW, LH);
    stage().addChild(list);
    for (int i = 0; i < rows; ++i) list->addItem(std::make_shared<Row>(LW, rowHeight));
    frames(30);  // any spring back of the insertions is over
    return list;
  }
  // Both edge helpers need at least one row, since front() and back() are undefined on an empty
  // vector.
  static double firstY(const StackScroll& l) { return l.getItems().front()->y(); }
  static double lastBottom(const StackScroll& l) {
    const auto& last = l.getItems().back();
    return last->y() + last->getHeight();
  }
  // A vertical drag from y0 through the given absolute positions, without release.
  void dragThrough(double y0, const std::vector<double>& ys) {
    // The finger stays in the middle of the 300 wide list, so the drag has no sideways part.
    down(150, y0);
    for (double y : ys) moveTo(150, y);
  }
};

}  // namespace

TEST_F(StackScrollTest, ADragStartsAtTenUnitsAndThenFollowsTheWholeMovement) {
  auto list = makeList(20, 50);
  // One unit short of the threshold, so nothing moves yet.
  dragThrough(200, {197, 191});  // 9 units up
  frames(10);
  EXPECT_EQ(firstY(*list), 0);
  EXPECT_FALSE(list->isScrollStarted());
  moveTo(150, 190);  // 10 units
  frames(10);
  EXPECT_TRUE(list->isScrollStarted());
  // The full 10 units are applied once the drag starts, not just the part beyond the threshold. At
  // 130 the offset is accordingly 200 - 130 = 70.
  EXPECT_DOUBLE_EQ(firstY(*list), -10);
  moveTo(150, 130);
  frames(10);
  EXPECT_DOUBLE_EQ(firstY(*list), -70);
  EXPECT_DOUBLE_EQ(list->getItems()[3]->y(), -70 + 150);
}

TEST_F(StackScrollTest, AMostlyHorizontalDragDoesNotScroll) {
  auto list = makeList(20, 50);
  dragThrough(200, {205});
  // The finger goes 90 across but never more than 5 down from its start, so the vertical part
  // stays under the 10 units that start a scroll.
  velora->touchMoveTo(190, 205);
  frames(1);
  velora->touchMoveTo(240, 204);
  frames(10);
  up(240, 204);
  frames(60);
  EXPECT_EQ(firstY(*list), 0);
}

TEST_F(StackScrollTest, AListThatFitsNeverDragsAndRestsAtTheTopPad) {
  auto list = makeList(3, 50);
  list->changePadding(20, 0);
  // Lays the rows out with the new pad. The content then ends at 20 + 150 = 170, well within 400.
  list->update();
  frames(40);
  EXPECT_DOUBLE_EQ(firstY(*list), 20);
  dragThrough(100, {150, 250});
  frames(10);
  EXPECT_DOUBLE_EQ(firstY(*list), 20);
  EXPECT_FALSE(list->isNeedScroll());
}

TEST_F(StackScrollTest, TheRubberBandShowsFifteenPercentAndSpringsBackInElasticTime) {
  auto list = makeList(20, 50);
  list->changePadding(20, 0);
  list->setPosition(0);
  frames(10);
  ASSERT_DOUBLE_EQ(firstY(*list), 20);
  // Beyond the end only 15 % of the pull shows: 100 units of finger give 15 units of list.
  dragThrough(100, {150, 200});  // 100 down from rest at the top
  frames(10);
  EXPECT_DOUBLE_EQ(firstY(*list), 20 + 15);
  up(150, 200);
  // The spring back takes 0.3 s, or 18 frames. After 17 it is still on its way, and after 19 it
  // must be over.
  frames(17);
  EXPECT_GT(firstY(*list), 20);
  frames(2);
  EXPECT_DOUBLE_EQ(firstY(*list), 20);
}

TEST_F(StackScrollTest, ATapDuringTheSpringBackLeavesTheListInRange) {
  auto list = makeList(20, 50);
  dragThrough(100, {150, 200});
  frames(10);
  up(150, 200);
  // Stops partway through the spring back, so the tap below meets a list that is still out of
  // range.
  frames(5);
  ASSERT_GT(firstY(*list), 0);
  tap(150, 300);  // stops the spring back where it is
  // The tap interrupted the first spring back, so its release has to start another. Otherwise the
  // list would stay below its top.
  frames(30);
  EXPECT_DOUBLE_EQ(firstY(*list), 0);
}

TEST_F(StackScrollTest, AFlingTravelsOneAndAHalfVTimesAbsV) {
  auto list = makeList(20, 50);
  dragThrough(300, {290, 280, 276});  // 10, 10 and 4 up: v = -8
  frames(12);
  ASSERT_DOUBLE_EQ(firstY(*list), -24);
  // The speed is the mean of the three moves, (10 + 10 + 4) / 3 = 8 upwards, and 1.5 * 8 * 8 = 96.
  // From -24 that ends at -120, far from the end of the list, so nothing cuts the fling short.
  up(150, 276);
  frames(44);  // 0.733 s of 0.767 s
  EXPECT_GT(firstY(*list), -24 - 96);
  frames(3);
  EXPECT_DOUBLE_EQ(firstY(*list), -24 - 96);
}

TEST_F(StackScrollTest, AFreeFlingStopsJustBeyondTheEndThenSpringsBack) {
  auto list = makeList(12, 70);  // 840 tall in 400
  // Three moves of 30 bring the bottom from 840 to 750 and leave a mean speed of 30.
  dragThrough(300, {270, 240, 210});
  frames(12);
  ASSERT_DOUBLE_EQ(lastBottom(*list), 750);  // the end is 350 units away
  up(150, 210);                              // v = -30 asks for 1,350 units
  frames(23);                                // 0.383 s of 0.397 s
  EXPECT_GT(lastBottom(*list), 392.5);
  // The fling is cut to the 357.5 units that end 7.5 past the limit, and its time is cut with it.
  // The next 19 frames cover the 0.3 s spring back.
  frames(1);
  EXPECT_DOUBLE_EQ(lastBottom(*list), 400 - 7.5);
  frames(19);
  EXPECT_DOUBLE_EQ(lastBottom(*list), 400);
  EXPECT_DOUBLE_EQ(firstY(*list), 400 - 840);
}

TEST_F(StackScrollTest, AddItemAppendsAtTheCountAndThrowsBeyondIt) {
  auto list = makeList(3, 50);
  auto row = std::make_shared<Row>(LW, 50);
  try {
    // For three rows, 3 is the last index allowed. The refused call must leave the list as it was,
    // which the size check after the catch confirms.
    list->addItem(row, 4);
    FAIL() << "no error for index 4 of 3 rows";
  } catch (const std::out_of_range& e) {
    EXPECT_EQ(std::string(e.what()), "StackScroll:addItem - Неверный индекс");
  }
  EXPECT_EQ(list->getItems().size(), 3u);
  list->addItem(row, 3);
  ASSERT_EQ(list->getItems().size(), 4u);
  EXPECT_EQ(list->getItems().back(), row);
  EXPECT_DOUBLE_EQ(row->y(), 150);
}

TEST_F(StackScrollTest, AddingARowAgainMovesItAndAlignsIt) {
  auto list = makeList(5, 50);
  list->changePadding(10, 0);
  auto third = list->getItems()[2];
  // The row is already in the list, so it has to leave its old place first. Otherwise the list
  // would hold it twice and count six rows.
  list->addItem(third, 0);
  ASSERT_EQ(list->getItems().size(), 5u);
  EXPECT_EQ(list->getItems().front(), third);
  EXPECT_DOUBLE_EQ(third->y(), 10);
  for (std::size_t i = 1; i < 5; ++i) EXPECT_DOUBLE_EQ(list->getItems()[i]->y(), 10 + 50.0 * i);

  // The alignment is checked on rows added after the change: a row of 100 in 300 is centred at
  // (300 - 100) / 2 = 100 and right-aligned at 200.
  list->changeAlign(StackScrollAlign::CENTER);
  auto narrow = std::make_shared<Row>(100, 50);
  list->addItem(narrow);
  EXPECT_DOUBLE_EQ(narrow->x(), 100);
  list->changeAlign(StackScrollAlign::RIGHT);
  auto right = std::make_shared<Row>(100, 50);
  list->addItem(right);
  EXPECT_DOUBLE_EQ(right->x(), 200);
}

TEST_F(StackScrollTest, CullingKeepsABottomAtZeroAndHidesATopAtTheHeight) {
  auto list = makeList(20, 50);
  dragThrough(200, {150});  // exactly 50 up
  frames(10);
  const auto& rows = list->getItems();
  // The first row ends exactly at 0 and still counts as visible, while the tenth begins exactly at
  // 400 and doesn't. The two edges are treated differently.
  ASSERT_DOUBLE_EQ(rows[0]->y(), -50);
  EXPECT_TRUE(rows[0]->visible());
  EXPECT_TRUE(rows[8]->visible());
  EXPECT_DOUBLE_EQ(rows[9]->y(), LH);
  EXPECT_FALSE(rows[9]->visible());
  EXPECT_TRUE(static_cast<Row&>(*rows[9]).toldHidden);
  EXPECT_FALSE(static_cast<Row&>(*rows[8]).toldHidden);
  moveTo(150, 99);  // one more unit: the first row leaves the view
  frames(10);
  EXPECT_FALSE(rows[0]->visible());
}

TEST_F(StackScrollTest, SetPositionPutsTheEndsAtTheirPads) {
  auto list = makeList(20, 50);
  list->changePadding(20, 30);
  // 1 means the end of the list and 0 its start. Both are reached by a short motion and not at
  // once, hence the frames.
  list->setPosition(1);
  frames(7);
  EXPECT_DOUBLE_EQ(lastBottom(*list), LH - 30);
  list->setPosition(0);
  frames(7);
  EXPECT_DOUBLE_EQ(firstY(*list), 20);
  list->setPosition(0.5);
  frames(7);
  // Pads and rows make 20 + 1000 + 30 = 1050, so the full travel is -650. Half of it from the top
  // pad is -305.
  EXPECT_DOUBLE_EQ(firstY(*list), (LH - 1050) * 0.5 + 20);
}

TEST_F(StackScrollTest, PositionsChangedIsSentAtEveryStepOfAMotion) {
  auto list = makeList(20, 50);
  int steps = 0;
  list->on(StackScroll::POSITIONS_CHANGED, [&](velora::Event&) { ++steps; });
  list->setPosition(1);
  frames(10);
  // The motion lasts about 0.1 s, or six frames, and listeners must hear of each step and not just
  // of the end.
  EXPECT_GE(steps, 6);
}

TEST_F(StackScrollTest, RemovingThreeRowsStaggersTheirSlides) {
  auto list = makeList(10, 50);
  // These copies keep the rows alive after the list has let them go, so their positions and
  // parents can still be read.
  std::vector<StackScroll::Item> gone{list->getItems()[1], list->getItems()[2],
                                      list->getItems()[3]};
  auto stays = list->getItems()[4];
  list->removeItems(&gone);
  // The rows leave the item list at once but stay on the stage until they have slid out.
  EXPECT_EQ(list->getItems().size(), 7u);
  // The starts are staggered, so each look falls where one more row has set off: the first by
  // 0.033 s, the second by 0.067 s and the third by 0.117 s.
  frames(2);  // 0.033 s
  EXPECT_LT(gone[0]->x(), 0);
  EXPECT_EQ(gone[1]->x(), 0);
  EXPECT_EQ(gone[2]->x(), 0);
  frames(2);  // 0.067 s
  EXPECT_LT(gone[1]->x(), 0);
  EXPECT_EQ(gone[2]->x(), 0);
  EXPECT_LT(stays->y(), 200);  // the rows that stay close up at once
  frames(3);                   // 0.117 s
  EXPECT_LT(gone[2]->x(), 0);
  frames(30);
  for (const auto& row : gone) EXPECT_EQ(row->parent(), nullptr);
  // It was the fifth row, at 200. With three rows above it gone it is the second.
  EXPECT_DOUBLE_EQ(stays->y(), 50);
}

TEST_F(StackScrollTest, RemoveItemLeavesTheGapUntilTheRowHasSlidOut) {
  auto list = makeList(10, 50);
  auto row = list->getItems()[2];
  auto below = list->getItems()[3];
  list->removeItem(row);
  // The slide out takes 0.3 s, and the rows below must not move before it ends. Only then do they
  // close the gap, for which the 13 frames further down leave time.
  frames(17);  // 0.283 s
  EXPECT_DOUBLE_EQ(below->y(), 150);
  EXPECT_NE(row->parent(), nullptr);
  frames(2);
  EXPECT_EQ(row->parent(), nullptr);
  frames(13);
  EXPECT_DOUBLE_EQ(below->y(), 100);

  auto direct = list->getItems()[0];
  // Without the animation the row leaves the stage during the call.
  list->removeItem(direct, false);
  EXPECT_EQ(direct->parent(), nullptr);
  EXPECT_DOUBLE_EQ(list->getItems()[0]->y(), 50);  // closed up at once, then sprung back
  frames(19);
  EXPECT_DOUBLE_EQ(list->getItems()[0]->y(), 0);
  EXPECT_DOUBLE_EQ(list->getItems()[1]->y(), 50);
}

TEST_F(StackScrollTest, TheWheelStepsTwentyFiveUnitsOrThirtyWhileMoving) {
  auto list = makeList(20, 50);
  // A wheel turn has no effect here, which proves that wheel input is off by default.
  velora->wheel(-1);
  frames(12);
  EXPECT_DOUBLE_EQ(firstY(*list), 0);  // banned until the owner allows it
  list->allowMouseWheel();
  velora->wheel(-1);
  // One step takes 0.2 s, or 12 frames, so it must still be short of 25 after 11.
  frames(11);
  EXPECT_GT(firstY(*list), -25);
  frames(1);
  EXPECT_DOUBLE_EQ(firstY(*list), -25);
  frames(5);
  // Starts a longer motion and interrupts it after three frames. The next turn replaces what is
  // left of it and doesn't add to it, which is why the position is read before more frames run.
  velora->wheel(-2);
  frames(3);
  velora->wheel(-1);  // still moving: 30 units from where it is, over 0.1 s
  const double from = firstY(*list);
  frames(6);
  EXPECT_DOUBLE_EQ(firstY(*list), from - 30);
  list->banMouseWheel();
  velora->wheel(-3);
  frames(20);
  EXPECT_DOUBLE_EQ(firstY(*list), from - 30);
}

TEST_F(StackScrollTest, EveryAllowedListHearsTheSameWheelTurnAndSpringsBackAtTheTop) {
  // Both lists lie at the same place on the stage, yet the upper one must not keep the wheel from
  // the other.
  auto a = makeList(20, 50);
  auto b = makeList(20, 50);
  a->allowMouseWheel();
  b->allowMouseWheel();
  velora->wheel(2);  // towards the top: a rubber band, then the spring back
  frames(12);
  EXPECT_GT(firstY(*a), 0);
  EXPECT_GT(firstY(*b), 0);
  frames(30);
  EXPECT_DOUBLE_EQ(firstY(*a), 0);
  EXPECT_DOUBLE_EQ(firstY(*b), 0);
}

TEST_F(StackScrollTest, AWheelTurnOnAListThatFitsComesBackToRestWhereItWas) {
  // Three rows of 50 under a top pad of 20 in a list 400 high need no scrolling: a step either
  // way would leave empty space under the last row, so the last row is pulled 85 % of the way
  // to the bottom limit, and the spring back returns the first row to the top pad.
  struct Case {
    // The turn of the wheel, and the lowest point the last row's bottom gets to before it springs
    // back.
    int delta;
    double lastBottomReached;
  };
  // At rest the last row ends at 170. A turn of -1 asks for 145, which leaves 255 of empty space;
  // 15 % of that remains, so the row reaches 361.75. A turn of 1 asks for 195 and reaches 369.25.
  const Case cases[] = {
      {-1, 400 - (400 - (170 - 25)) * 0.15},
      {1, 400 - (400 - (170 + 25)) * 0.15},
  };
  for (const Case& c : cases) {
    auto list = makeList(3, 50);
    list->changePadding(20, 0);
    list->update();
    frames(40);
    std::vector<double> rest;
    for (const auto& row : list->getItems()) rest.push_back(row->y());
    ASSERT_EQ(rest, (std::vector<double>{20, 70, 120}));

    list->allowMouseWheel();
    velora->wheel(c.delta);
    double reached = lastBottom(*list);
    // The peak lasts for a moment only, so the bottom is sampled after each frame and the largest
    // value kept.
    for (int f = 0; f < 60; ++f) {
      frames(1);
      reached = std::max(reached, lastBottom(*list));
    }
    EXPECT_DOUBLE_EQ(reached, c.lastBottomReached) << "delta " << c.delta;
    std::vector<double> after;
    for (const auto& row : list->getItems()) after.push_back(row->y());
    EXPECT_EQ(after, rest) << "delta " << c.delta;
    // Takes the finished list off the stage before the next case adds its own.
    stage().removeChildren();
  }
}

// The helpers that read the first and last rows can't be used here. The test passes if none of the
// calls fails for want of a row.
TEST_F(StackScrollTest, AnEmptyListIgnoresEverything) {
  auto list = makeList(0, 50);
  list->allowMouseWheel();
  velora->wheel(-1);
  dragThrough(300, {250, 200});
  up(150, 200);
  list->setPosition(1);
  list->update();
  list->removeItems();
  frames(30);
  EXPECT_TRUE(list->getItems().empty());
}
