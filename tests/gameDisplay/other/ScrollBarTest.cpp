/*
 * Checks a scroll bar that drives a stacked list. Dragging the selector moves the rows in
 * proportion, but dragging the list does not move the selector back. The fixture fills a 400-high
 * list with rows of 100, so the row count decides whether there is anything to scroll.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/UiFixture.h"
#include "gameDisplay/other/ScrollBar.h"
#include "velora/Quad.h"

using engine::ui::stackScroll::StackScroll;
using engine::ui::stackScroll::StackScrollItem;
using gameDisplay::other::ScrollBar;

namespace {

class ScrollBarTest : public uitest::UiFixture {
 protected:
  std::shared_ptr<StackScroll> makeList(int rows) {
    auto list = std::make_shared<StackScroll>(juggler(), 300, 400);
    stage().addChild(list);
    for (int i = 0; i < rows; ++i) {
      auto row = std::make_shared<StackScrollItem>(300, 100);
      row->addChild(std::make_shared<velora::Quad>(300, 100));
      list->addItem(row);
    }
    frames(30);
    return list;
  }
};

}  // namespace

TEST_F(ScrollBarTest, DraggingTheSelectorToTheBottomShowsTheEndAndOnlyTheDragMovesIt) {
  auto list = makeList(16);  // 1,600 in 400
  auto bar = std::make_shared<ScrollBar>(400, *list);
  bar->setX(350);
  stage().addChild(bar);
  EXPECT_DOUBLE_EQ(bar->getSelector().height(), 100);  // 400 * 400 / 1,600
  down(354, 50);
  moveTo(354, 200);
  frames(7);
  // The selector can travel 400 - 100 = 300, so 150 units of drag is half of the range.
  EXPECT_DOUBLE_EQ(list->getItems().front()->y(), -600);  // half way: (400 - 1,600) / 2
  // Far past the end, so the selector has to stop at 300.
  moveTo(354, 700);
  frames(7);
  up(354, 700);
  EXPECT_DOUBLE_EQ(bar->getSelector().y(), 300);
  const auto& last = list->getItems().back();
  EXPECT_DOUBLE_EQ(last->y() + last->getHeight(), 400);

  down(150, 300);  // a finger drag of the list leaves the selector alone
  moveTo(150, 350);
  moveTo(150, 380);
  up(150, 380);
  frames(60);
  EXPECT_DOUBLE_EQ(bar->getSelector().y(), 300);
}

TEST_F(ScrollBarTest, AShortListLeavesTheBarStill) {
  auto list = makeList(2);
  auto bar = std::make_shared<ScrollBar>(400, *list);
  bar->setX(350);
  stage().addChild(bar);
  down(354, 50);
  moveTo(354, 300);
  up(354, 300);
  frames(30);
  EXPECT_DOUBLE_EQ(bar->getSelector().y(), 0);
  // Two rows fill only 200 of 400, and a share worked out from a missing scroll range could turn
  // positions into NaN.
  for (const auto& row : list->getItems()) EXPECT_FALSE(std::isnan(row->y()));
  EXPECT_DOUBLE_EQ(list->getItems().front()->y(), 0);
}
