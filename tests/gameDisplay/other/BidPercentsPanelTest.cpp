// The bid picker: its cells, its taps and the percent it keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "AppFonts.h"
#include "WidgetFixture.h"
#include "gameDisplay/other/BidPercentsPanel.h"
#include "velora/Canvas.h"

using gameDisplay::other::BidPercentsPanel;

namespace {

// Places a panel at a fixed spot on the stage and counts its TOUCH events. The count belongs to
// the fixture, so panels made in one test share it.
class BidPercentsPanelTest : public widgettest::WidgetFixture {
 protected:
  // At (50, 100): the bar runs from y 115 to 141, cell i from x 50 + 37.5 i.
  std::shared_ptr<BidPercentsPanel> make(std::vector<double> percents = {}) {
    auto p = std::make_shared<BidPercentsPanel>(percents);
    p->setPosition(50, 100);
    stage().addChild(p);
    p->on(BidPercentsPanel::TOUCH, [this](velora::Event&) { ++touches; });
    return p;
  }
  // A cell is a quarter of the 150-wide bar, and 18.75 is half a cell. Cell 2 gives 50 + 75 +
  // 18.75 = 143.75.
  static double cellCentre(int i) { return 50 + 37.5 * i + 18.75; }
  int touches = 0;
};

}  // namespace

TEST_F(BidPercentsPanelTest, WithoutPercentsItShowsTheFourDefaultsAndNoPickYet) {
  auto p = make();
  const char* texts[] = {"10 %", "25 %", "50 %", "90 %"};
  for (int i = 0; i < 4; ++i) {
    velora::TextField& t = p->getCellText(i);
    EXPECT_EQ(t.text(), texts[i]);
    EXPECT_EQ(t.fontName(), AppFonts::MONEY_AND_STARS_ECOFONT);
    EXPECT_DOUBLE_EQ(t.fontSize(), 11);
    EXPECT_EQ(t.color(), 0xFFFFFFu);
    EXPECT_NEAR(t.skewX(), -8 * M_PI / 180, 1e-12);
    EXPECT_DOUBLE_EQ(t.x(), 37.5 * i);
    const velora::Rect cell = t.getBounds(p.get());
    // The bar starts at y 15 and is 26 high, so its middle is at 28.
    EXPECT_NEAR(cell.y + cell.height / 2, 15 + 13, 1e-9);  // on the bar's middle line
    EXPECT_NEAR(cell.x + cell.width / 2, 37.5 * i + 18.75, 1e-9);
  }
  // NaN marks that nothing has been picked, which no real percent, not even 0, can be confused
  // with.
  EXPECT_TRUE(std::isnan(p->getLastTouchPercent()));
  auto* bar = dynamic_cast<velora::Canvas*>(p->getChildAt(1));
  ASSERT_NE(bar, nullptr);
  const velora::Rect b = bar->getBounds(p.get());
  EXPECT_DOUBLE_EQ(b.width, 150);
  EXPECT_DOUBLE_EQ(b.y, 15);
  EXPECT_DOUBLE_EQ(b.height, 26);
}

TEST_F(BidPercentsPanelTest, TheCaptionAsksForABid) {
  auto p = make();
  auto* caption = dynamic_cast<velora::TextField*>(p->getChildAt(0));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), "Select bid");
  EXPECT_EQ(caption->color(), 0x464646u);
  EXPECT_DOUBLE_EQ(caption->fontSize(), 10);
  EXPECT_DOUBLE_EQ(caption->fieldHeight(), 14);
}

TEST_F(BidPercentsPanelTest, ATapOnACellKeepsItsPercentAndTellsTheHolder) {
  // 40 replaces the default 50, so reading it back proves that the given list is in use.
  auto p = make({10, 25, 40, 90});
  EXPECT_EQ(p->getCellText(2).text(), "40 %");
  double seen = 0;
  // Reads the percent inside the event, so the panel must store it before it dispatches.
  p->on(BidPercentsPanel::TOUCH, [&](velora::Event&) { seen = p->getLastTouchPercent(); });
  tap(cellCentre(2), 128);
  EXPECT_EQ(touches, 1);
  EXPECT_DOUBLE_EQ(seen, 40);  // already kept when the holder hears of it
  tap(cellCentre(3), 128);
  EXPECT_DOUBLE_EQ(p->getLastTouchPercent(), 90);
  tap(cellCentre(0), 120);
  EXPECT_DOUBLE_EQ(p->getLastTouchPercent(), 10);
  EXPECT_EQ(touches, 3);
}

// A move of 9.9 still counts as a tap and one of 10 does not. The second touch ends at x 116.25,
// still inside cell 1 (87.5 to 125), so the distance alone cancels it.
TEST_F(BidPercentsPanelTest, ATouchThatTravelsTenUnitsPicksNothing) {
  auto p = make();
  down(cellCentre(1), 128);
  moveTo(cellCentre(1) + 9.9, 128);
  up(cellCentre(1) + 9.9, 128);
  EXPECT_EQ(touches, 1);
  EXPECT_DOUBLE_EQ(p->getLastTouchPercent(), 25);
  down(cellCentre(1), 128);
  moveTo(cellCentre(1) + 10, 128);
  up(cellCentre(1) + 10, 128);
  EXPECT_EQ(touches, 1);
  tap(cellCentre(1), 105);  // the caption is no cell
  EXPECT_EQ(touches, 1);
}

TEST_F(BidPercentsPanelTest, OnlyTheFirstFourPercentsAreUsedAndFewerKeepTheDefaultsForTheRest) {
  auto more = make({5, 15, 30, 60, 99});
  EXPECT_EQ(more->getCellText(3).text(), "60 %");
  // An equal child count shows that the fifth percent adds no cell of its own.
  EXPECT_EQ(more->numChildren(), make()->numChildren());
  // A single value replaces cell 0 only, and its fraction is written out. Cell 1 keeps the default
  // 25.
  auto fewer = make({12.5});
  EXPECT_EQ(fewer->getCellText(0).text(), "12.5 %");
  EXPECT_EQ(fewer->getCellText(1).text(), "25 %");
}

TEST_F(BidPercentsPanelTest, NoCellStaysMarkedAfterATap) {
  auto p = make();
  tap(cellCentre(1), 128);
  seconds(4);  // the ripple grows, then fades out
  EXPECT_EQ(juggler().numAnimations(), 0);
  for (int i = 0; i < p->numChildren(); ++i) {
    // The ripples are found by type among the children, since their positions in the list are not
    // fixed here. An empty one has dropped its circle.
    auto* ripple = dynamic_cast<engine::ui::FillLayout*>(p->getChildAt(i));
    if (ripple) {
      EXPECT_EQ(ripple->numChildren(), 0);
    }
  }
}
