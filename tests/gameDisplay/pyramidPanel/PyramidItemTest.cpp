// One pyramid cell: its number as shown and read back, its lid opening and closing.
#include <gtest/gtest.h>

#include "../other/WidgetFixture.h"
#include "gameDisplay/pyramidPanel/PyramidItem.h"

namespace {

using gameDisplay::pyramidPanel::PyramidItem;

// The cell sits at (50, 50) and tapItem() aims at its middle. Touches are counted from the cell's
// own event, so a tap that the cell refuses leaves the count alone.
class PyramidItemTest : public widgettest::WidgetFixture {
 protected:
  PyramidItemTest() {
    item = std::make_shared<PyramidItem>(juggler());
    item->setPosition(50, 50);
    stage().addChild(item);
    item->on(PyramidItem::TOUCH, [this](velora::Event&) { ++touches; });
  }
  void tapItem() { tap(50 + PyramidItem::SIZE / 2, 50 + PyramidItem::SIZE / 2); }

  std::shared_ptr<PyramidItem> item;
  int touches = 0;
};

TEST_F(PyramidItemTest, TheNumberShowsInItsShortestFormInItsColourAndReadsBack) {
  struct Case {
    double value;
    const char* text;
    std::uint32_t color;
  };
  for (const Case c :
       {Case{0, "0", PyramidItem::ZERO_COLOR}, Case{1, "1", PyramidItem::VALUE_COLOR},
        Case{2.4, "2.4", PyramidItem::VALUE_COLOR}, Case{5, "5", PyramidItem::VALUE_COLOR}}) {
    item->changeMultiplier(c.value);
    EXPECT_EQ(item->getText().text(), c.text);
    EXPECT_EQ(item->getText().color(), c.color);
    // The value is compared exactly, so 2.4 has to come back as the same double.
    EXPECT_EQ(item->getMultiplier(), c.value);
  }
}

TEST_F(PyramidItemTest, AnEmptyCellReadsZero) { EXPECT_EQ(item->getMultiplier(), 0); }

TEST_F(PyramidItemTest, OnlyAClosedLidTakesTapsAndOpeningLiftsAndFadesIt) {
  tapItem();
  EXPECT_EQ(touches, 1);
  // The cell counts as opened at once, while its lid is still fully in view, so a second tap
  // during the animation is already refused.
  item->open();
  EXPECT_TRUE(item->isOpened());
  tapItem();
  EXPECT_EQ(touches, 1);
  // The lid is still fading after 0.2 s and gone by 0.45 s. Its y ends negative because it moves
  // upwards.
  seconds(0.2);
  EXPECT_GT(item->getLid().alpha(), 0);
  seconds(0.25);
  EXPECT_EQ(item->getLid().alpha(), 0);
  EXPECT_DOUBLE_EQ(item->getLid().y(), -PyramidItem::OPEN_RISE);

  // No time passes between the reset and the checks: the lid is back in place and taking taps
  // without an animation.
  item->reset();
  EXPECT_FALSE(item->isOpened());
  EXPECT_EQ(item->getLid().alpha(), 1);
  EXPECT_EQ(item->getLid().y(), 0);
  tapItem();
  EXPECT_EQ(touches, 2);
}

TEST_F(PyramidItemTest, AResetMidOpeningStopsTheLid) {
  item->open();
  seconds(0.1);
  item->reset();
  // Half a second is longer than the whole opening, so a lid animation left running by the reset
  // would have faded the lid by now.
  seconds(0.5);
  EXPECT_EQ(item->getLid().alpha(), 1);
  EXPECT_EQ(item->getLid().y(), 0);
}

}  // namespace
