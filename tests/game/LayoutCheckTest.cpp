// The layout check itself, on small scenes: each fault it is to find is found, and the same
// scene laid out with room is clean.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "AppFonts.h"
#include "engine/ui/AnimButton.h"
#include "gameDisplay/other/WidgetFixture.h"
#include "support/LayoutCheck.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace {

using Kind = testsupport::LayoutProblem::Kind;
using testsupport::LayoutCheck;

// Gives each test a sheet whose child 0 is the white background. Tests with several cases clear
// the sheet from child 1 on before building the next scene, so earlier objects can't add problems.
class LayoutCheckTest : public widgettest::WidgetFixture {
 protected:
  // A white sheet on the stage, for the scene to stand on.
  velora::Sprite& sheet() {
    // Built on the first call and reused afterwards; the member keeps it alive for the whole test.
    if (!sheet_) {
      sheet_ = std::make_shared<velora::Sprite>();
      sheet_->addChild(std::make_shared<velora::Quad>(W, H, 0xFFFFFF));
      stage().addChild(sheet_);
    }
    return *sheet_;
  }
  std::shared_ptr<velora::TextField> text(const std::string& s, double size, double x, double y,
                                          double width = 200, double height = 40) {
    auto tf = std::make_shared<velora::TextField>(width, height, s, AppFonts::NEW_MAIN_FONT, size,
                                                  0x222222);
    tf->setHAlign(velora::HAlign::Left);
    tf->setVAlign(velora::VAlign::Top);
    tf->setPosition(x, y);
    sheet().addChild(tf);
    return tf;
  }
  // The right end of a text's ink, in the sheet's units.
  static double inkRight(const velora::TextField& tf) {
    // Measures the drawn letters, not the box. It takes the widest line and adds the field's x, so
    // it holds only for a field that isn't scaled. A text with no lines gives the field's x.
    double right = 0;
    for (const velora::Rect& line : tf.lineInkBounds()) right = std::max(right, line.right());
    return tf.x() + right;
  }
  // Collapses the found problems to their distinct kinds, so count() is 0 or 1 however many
  // problems of one kind there are.
  std::set<Kind> kinds() {
    std::set<Kind> out;
    for (const auto& p : LayoutCheck::check(sheet())) out.insert(p.kind);
    return out;
  }

  std::shared_ptr<velora::Sprite> sheet_;
};

TEST_F(LayoutCheckTest, ATextUnderTheLeastSizeIsTooSmallToRead) {
  struct Case {
    double size, scale;
    bool tooSmall;
  };
  // A size on the stage: the font's size times the scale it is drawn at.
  const Case cases[] = {{8, 1, false}, {7.5, 1, true}, {10, 0.75, true}, {6, 1.5, false}};
  // The products are 8, 7.5, 7.5 and 9: only the two at 7.5 are reported, so neither font size nor
  // scale decides alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size * c.scale);
    sheet().removeChildren(1);
    text("Get prize", c.size, 20, 20)->setScale(c.scale);
    EXPECT_EQ(kinds().count(Kind::TooSmall), c.tooSmall ? 1u : 0u);
  }
}

TEST_F(LayoutCheckTest, LinesWhoseLettersNearlyTouchRunTogether) {
  // Negative leading pulls the two lines together. At 0 and -1 they stay apart; at -5 and -7 they
  // must be reported.
  for (double leading : {0.0, -1.0, -5.0, -7.0}) {
    SCOPED_TRACE(leading);
    sheet().removeChildren(1);
    auto tf = text("The main thing -\nto stop in time.", 10, 20, 20, 150, 60);
    tf->setLeading(leading);
    EXPECT_EQ(kinds().count(Kind::LinesTouch), leading < -4 ? 1u : 0u);
  }
}

TEST_F(LayoutCheckTest, AButtonCaptionKeepsTwoUnitsOfTheFaceAtEachSide) {
  // Measures the caption's ink first, so that the button's face can be cut to leave an exact
  // margin in whatever font is loaded.
  velora::TextField probe(10, 24, "Sell", AppFonts::NEW_MAIN_FONT, 14);
  probe.setAutoSize(velora::TextFieldAutoSize::Horizontal);
  const velora::Rect ink = probe.lineInkBounds().at(0);
  for (double side : {4.0, 1.0}) {
    SCOPED_TRACE(side);
    sheet().removeChildren(1);
    // The face leaves `side` units beside the caption's ink.
    const double faceWidth = ink.width + 2 * side;
    auto button = std::make_shared<engine::ui::AnimButton>(juggler(), faceWidth, 24);
    button->getLayout().addChild(std::make_shared<velora::Quad>(faceWidth, 24, 0x32A719));
    auto label =
        std::make_shared<velora::TextField>(10, 24, "Sell", AppFonts::NEW_MAIN_FONT, 14, 0xFFFFFF);
    label->setAutoSize(velora::TextFieldAutoSize::Horizontal);
    // Ink starts ink.x inside the field, so this shift puts it exactly `side` from the face's
    // edge. With ink.x 1, width 24 and side 4, the face is 32 wide and the ink runs from 4 to 28.
    label->setX(side - ink.x);
    button->getLayout().addChild(label);
    button->setPosition(40, 40);
    sheet().addChild(button);
    EXPECT_EQ(kinds().count(Kind::NoMargin), side < LayoutCheck::BUTTON_MARGIN ? 1u : 0u);
  }
}

TEST_F(LayoutCheckTest, ATextKeepsClearOfAPictureBesideIt) {
  struct Case {
    double gap;
    bool against;
  };
  const Case cases[] = {{6, false}, {3.5, false}, {2, true}, {0.5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    sheet().removeChildren(1);
    auto tf = text("Unlock new business", 10, 20, 20);
    // Shrinks the box to its line; the 200-wide box would otherwise reach under the badge.
    tf->setAutoSize(velora::TextFieldAutoSize::Horizontal);
    auto badge = std::make_shared<velora::Quad>(30, 30, 0x373D4B);
    // The gap is counted from the letters' end. The badge spans y 10 to 40, level with the text at
    // 20, so only the sideways distance varies.
    badge->setPosition(inkRight(*tf) + c.gap, 10);
    sheet().addChild(badge);
    EXPECT_EQ(kinds().count(Kind::Touch), c.against ? 1u : 0u);
  }
}

TEST_F(LayoutCheckTest, WhatStandsOutsideAnAreaIsNamed) {
  auto inside = text("Policía", 10, 40, 40);
  inside->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  const double right = inkRight(*inside);
  // With ink ending at 80, the area is 52 wide and ends at 82, so the text fits. The second area
  // ends at 78 and cuts it. The white background reaches beyond both and isn't reported.
  EXPECT_TRUE(LayoutCheck::outside(sheet(), {30, 30, right - 30 + 2, 40}).empty());
  const auto out = LayoutCheck::outside(sheet(), {30, 30, right - 30 - 2, 40});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].kind, Kind::Strays);
  EXPECT_EQ(out[0].subject, inside.get());
}

}  // namespace
