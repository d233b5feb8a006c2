// SeekBar and SeekLine dragged by a finger.
#include <gtest/gtest.h>

#include <string>

#include "engine/forOrvoEngine/SeekBar.h"
#include "engine/forOrvoEngine/SeekLine.h"
#include "engine/ui/UiFixture.h"
#include "engine/utils/Destroyer.h"

using engine::forOrvoEngine::SeekBar;
using engine::forOrvoEngine::SeekLine;

namespace {
class SlidersTest : public uitest::UiFixture {};
}  // namespace

TEST_F(SlidersTest, ASeekLineMovesByRelativeDragsClampedToItsEnds) {
  // 200 wide and placed at x 50, so a drag of 2 px changes the position by 0.01.
  auto line = std::make_shared<SeekLine>(200, 10);
  line->setPosition(50, 100);
  stage().addChild(line);
  int changes = 0;
  line->on(SeekLine::POSITION_CHANGED, [&](velora::Event&) { ++changes; });
  EXPECT_DOUBLE_EQ(line->getPosition(), 0.5);
  down(60, 105);  // starting far left of the fill's end: the drag is relative
  // 100 px to the right is 100 / 200 = 0.5, which takes the position from 0.5 to exactly 1.
  moveTo(160, 105);
  EXPECT_DOUBLE_EQ(line->getPosition(), 1);
  moveTo(300, 105);
  EXPECT_DOUBLE_EQ(line->getPosition(), 1);
  // Each move counts from the previous touch point, not from where the drag began: 1 - 50 / 200 =
  // 0.75. The surplus of the move to 300 is dropped; counted from x 60, the position would still
  // be clamped at 1.
  moveTo(250, 105);
  EXPECT_DOUBLE_EQ(line->getPosition(), 0.75);
  up(250, 105);
  // The move to 300 counts too, although the position was already 1 and did not change.
  EXPECT_EQ(changes, 5);  // start, three moves, end
  // One argument sets the slider's position; the call with two arguments above places the sprite
  // on the stage.
  line->setPosition(-3.0);
  EXPECT_DOUBLE_EQ(line->getPosition(), 0);
  line->setPosition(7.0);
  EXPECT_DOUBLE_EQ(line->getPosition(), 1);
}

TEST_F(SlidersTest, ASeekLineRoundsOnceAndTearsItselfDown) {
  auto parent = std::make_shared<velora::Sprite>();
  auto line = std::make_shared<SeekLine>(200, 10);
  parent->addChild(line);
  line->setRound();
  auto mask = line->mask();
  ASSERT_NE(mask, nullptr);
  // Counted after the first setRound(), so anything a second call adds would show as a difference.
  const int children = line->numChildren();
  line->setRound();
  EXPECT_EQ(line->mask(), mask);
  EXPECT_EQ(line->numChildren(), children);
  EXPECT_NEAR(mask->getBounds(line.get()).width, 200, 1e-9);
  EXPECT_NEAR(mask->getBounds(line.get()).height, 10, 1e-9);
  // Only the parent is passed in, yet the line must end up detached and emptied as well. The
  // test's own shared_ptr keeps it alive for the checks.
  engine::utils::Destroyer::destroySprite(parent.get());  // through its destroy()
  EXPECT_EQ(line->parent(), nullptr);
  EXPECT_EQ(line->numChildren(), 0);
}

TEST_F(SlidersTest, ASeekBarCursorFollowsTheFingerAndTheBarAloneDoesNothing) {
  auto bar = std::make_shared<SeekBar>(200, 10);
  bar->setPosition(50, 100);
  stage().addChild(bar);
  int changes = 0;
  bar->on(SeekBar::POSITION_CHANGED, [&](velora::Event&) { ++changes; });
  EXPECT_DOUBLE_EQ(bar->getCursorPosition(), 0.5);
  // In the bar's own coordinates: 0.5 * 200 = 100 across and half of the height 10 down. On the
  // stage the cursor is therefore at (150, 105), where the drags below start.
  EXPECT_DOUBLE_EQ(bar->getCursor().x(), 100);
  EXPECT_DOUBLE_EQ(bar->getCursor().y(), 5);

  tap(60, 105);  // on the bar, far from the cursor
  EXPECT_EQ(changes, 0);
  EXPECT_DOUBLE_EQ(bar->getCursorPosition(), 0.5);

  down(150, 105);
  up(150, 105);
  EXPECT_EQ(changes, 2);  // start and end, even without a move

  down(150, 105);
  // 50 px of 200 adds 0.25 to the starting 0.5.
  moveTo(200, 105);
  EXPECT_DOUBLE_EQ(bar->getCursorPosition(), 0.75);
  moveTo(0, 105);  // beyond the left end
  EXPECT_DOUBLE_EQ(bar->getCursorPosition(), 0);
  EXPECT_DOUBLE_EQ(bar->getCursor().x(), 0);
  up(0, 105);
  // Two from the press without a move, then start, two moves and end.
  EXPECT_EQ(changes, 6);
  bar->setCursorPosition(2);
  EXPECT_DOUBLE_EQ(bar->getCursorPosition(), 1);
}
