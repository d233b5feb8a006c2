/*
 * Drags a horizontal strip of cards and checks where its item layer comes to rest, then nests the
 * strip in a list with its own touch router to see which events get out. A strip 308 wide showing
 * 436 of content can shift by 128 at most, and the expected positions follow from that.
 */
#include <gtest/gtest.h>

#include "../UiFixture.h"
#include "engine/ui/TouchDispetcher.h"
#include "engine/ui/horizontalScroll/HorizontalScroll.h"
#include "velora/Quad.h"

using engine::ui::TouchDispetcher;
using engine::ui::horizontalScroll::HorizontalScroll;
using engine::ui::horizontalScroll::HorizontalScrollItem;

namespace {

class HorizontalScrollTest : public uitest::UiFixture {
 protected:
  // Three cards of 140 with gaps of 8 reach 436.
  std::shared_ptr<HorizontalScroll> makeStrip(velora::Sprite& parent) {
    auto strip = std::make_shared<HorizontalScroll>(308, 100, true);
    parent.addChild(strip);
    for (int i = 0; i < 3; ++i) {
      auto card = std::make_shared<HorizontalScrollItem>();
      card->addChild(std::make_shared<velora::Quad>(140, 90));
      strip->addItem(card);
    }
    return strip;
  }
};

}  // namespace

TEST_F(HorizontalScrollTest, ItemsLineUpAndTheStripStopsAtItsEnds) {
  auto strip = makeStrip(stage());
  // The first card's 140 plus the gap of 8. Three cards and two gaps make 436.
  EXPECT_DOUBLE_EQ(strip->getItems()[1]->x(), 148);
  EXPECT_DOUBLE_EQ(strip->getLastItemRightX(), 436);
  down(200, 50);
  moveTo(150, 50);
  EXPECT_DOUBLE_EQ(strip->getItemLayer().x(), -50);
  // 200 to the left would be -200, but the layer stops at 308 - 436 = -128.
  moveTo(0, 50);
  EXPECT_DOUBLE_EQ(strip->getItemLayer().x(), -128);
  // The layer turns back as soon as the finger does: -128 + 100 = -28. The 72 units dragged beyond
  // the end aren't owed.
  moveTo(100, 50);
  EXPECT_DOUBLE_EQ(strip->getItemLayer().x(), -28);
  moveTo(400, 80);
  EXPECT_DOUBLE_EQ(strip->getItemLayer().x(), 0);
  up(400, 80);
  // A share of the full travel from 0 to -128.
  strip->setPosition(0.5);
  EXPECT_DOUBLE_EQ(strip->getItemLayer().x(), -64);
  strip->setPosition(1);
  EXPECT_DOUBLE_EQ(strip->getItemLayer().x(), -128);
}

TEST_F(HorizontalScrollTest, AnEnclosingListSeesTheStartAndEndButNoMovement) {
  auto list = std::make_shared<velora::Sprite>();
  stage().addChild(list);
  TouchDispetcher router(list.get());
  int starts = 0, moves = 0, ends = 0;
  router.on(TouchDispetcher::TOUCH_STARTED, [&](velora::Event&) { ++starts; });
  router.on(TouchDispetcher::TOUCH_MOVED, [&](velora::Event&) { ++moves; });
  router.on(TouchDispetcher::TOUCH_ENDED, [&](velora::Event&) { ++ends; });
  makeStrip(*list);
  down(300, 50);  // between nothing but the strip's own touch area
  // Neither a vertical move nor a slanted one may reach the list, or it would scroll together with
  // the strip.
  moveTo(300, 20);
  moveTo(250, 90);
  up(250, 90);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(ends, 1);
}
