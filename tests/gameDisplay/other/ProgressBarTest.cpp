// The thin progress line with its caption.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "AppFonts.h"
#include "WidgetFixture.h"
#include "gameDisplay/other/ProgressBar.h"

using gameDisplay::other::ProgressBar;

namespace {

class ProgressBarTest : public widgettest::WidgetFixture {
 protected:
  // The default width of 42 is the full line, so a share of 0.25 is 10.5 units. The red passed
  // here shows in neither the track nor the line.
  std::shared_ptr<ProgressBar> make(double width = 42) {
    auto b = std::make_shared<ProgressBar>(width, 20, 0xFF0000);
    stage().addChild(b);
    return b;
  }
};

}  // namespace

TEST_F(ProgressBarTest, ItStartsFullInItsOwnGreysWithTheCaptionZero) {
  auto b = make();
  EXPECT_DOUBLE_EQ(b->getLineWidth(), 42);
  auto* track = dynamic_cast<velora::Quad*>(b->getChildAt(0));
  auto* line = dynamic_cast<velora::Quad*>(b->getChildAt(1));
  ASSERT_TRUE(track && line);
  EXPECT_EQ(track->color(), 0x666666u);
  EXPECT_EQ(line->color(), 0xCCCCCCu);
  EXPECT_DOUBLE_EQ(track->height(), 4);
  const velora::TextField& c = b->getCaption();
  EXPECT_EQ(c.text(), "0");
  EXPECT_DOUBLE_EQ(c.y(), 8);
  EXPECT_EQ(c.fontName(), AppFonts::NEW_MAIN_FONT);
  EXPECT_DOUBLE_EQ(c.fontSize(), 11.5);
  EXPECT_EQ(c.color(), 0x999999u);
  EXPECT_DOUBLE_EQ(c.scaleX(), 0.95);
  EXPECT_DOUBLE_EQ(c.leading(), -5);
  EXPECT_NEAR(c.width(), 42, 1e-9);  // as wide as the bar

  b->changeText("450 / 2K\nmore");
  const double twoLines = c.height();
  b->changeText("450 / 2K");
  EXPECT_LT(c.height(), twoLines);  // the height follows the text
}

// A count too wide for the bar takes a smaller size, down to one that reads, and then two lines.
TEST_F(ProgressBarTest, ALongCountShrinksToAReadableSizeThenTakesTwoLines) {
  struct Case {
    const char* text;
    int lines;
  };
  const Case cases[] = {{"450 / 2K", 1}, {"987M / 24B", 2}, {"987M из 941T", 2}};
  auto b = make();
  const velora::TextField& c = b->getCaption();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    b->changeText(k.text);
    EXPECT_EQ(c.numLines(), k.lines);
    EXPECT_GE(c.fontSize(), 8);
    // The text bounds do not include the caption's own scale, so they are multiplied by it before
    // being compared with the bar's width.
    EXPECT_LE(c.textBounds().width * c.scaleX(), 42 + 1e-9);
    // Two lines must come from a break between words, never from one within a word.
    EXPECT_FALSE(c.wrapsInsideWord());
  }
  // A short count afterwards is one line at the full size again.
  b->changeText("0");
  EXPECT_EQ(c.numLines(), 1);
  EXPECT_DOUBLE_EQ(c.fontSize(), 11.5);
}

TEST_F(ProgressBarTest, TheLineTweensToItsShareInHalfASecond) {
  auto b = make();
  b->changeProgress(0.25);
  seconds(0.25);
  // Half way through, the line only has to lie between start and target, which leaves the easing
  // free to change.
  EXPECT_LT(b->getLineWidth(), 42);
  EXPECT_GT(b->getLineWidth(), 10.5);
  seconds(0.25);
  EXPECT_NEAR(b->getLineWidth(), 10.5, 1e-9);
}

TEST_F(ProgressBarTest, AShareAboveOneFillsTheLineExactly) {
  auto b = make();
  // Empties the line first. It starts full, so a share of 1.5 that did nothing would otherwise
  // pass.
  b->changeProgress(0);
  seconds(0.5);
  EXPECT_DOUBLE_EQ(b->getLineWidth(), 0);
  b->changeProgress(1.5);
  seconds(0.5);
  EXPECT_DOUBLE_EQ(b->getLineWidth(), 42);
}

TEST_F(ProgressBarTest, TheLatestShareStandsWhenCallsOverlap) {
  auto b = make();
  b->changeProgress(0.2);
  // The second tween starts 0.2 s in and ends at 0.7 s, overlapping the first, which would end at
  // 0.5 s.
  seconds(0.2);
  b->changeProgress(0.6);
  seconds(0.3);  // the first one has ended; the second runs on
  seconds(0.2);
  EXPECT_NEAR(b->getLineWidth(), 42 * 0.6, 1e-9);
  // A further second shows that nothing pulls the line from 25.2 back towards the first target of
  // 8.4.
  seconds(1);
  EXPECT_NEAR(b->getLineWidth(), 42 * 0.6, 1e-9);
}

// NaN counts as a share of 0 and infinity as 1, so neither one can reach the line's width.
TEST_F(ProgressBarTest, AShareThatIsNoNumberShowsAnEmptyLine) {
  auto b = make();
  b->changeProgress(std::numeric_limits<double>::quiet_NaN());
  seconds(0.5);
  EXPECT_DOUBLE_EQ(b->getLineWidth(), 0);
  b->changeProgress(std::numeric_limits<double>::infinity());
  seconds(0.5);
  EXPECT_DOUBLE_EQ(b->getLineWidth(), 42);
}

TEST_F(ProgressBarTest, DestroyStopsTheTweenAndTakesItOff) {
  auto b = make();
  b->changeProgress(0.5);
  // Two frames put the tween under way, so destroy() has something to stop. The test's own pointer
  // keeps the bar alive for the checks that follow.
  frames(2);
  b->destroy();
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(juggler().numAnimations(), 0);
}
