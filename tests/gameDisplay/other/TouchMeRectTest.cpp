// The touch-here hint: its look, its pulse and its teardown.
#include <gtest/gtest.h>

#include <memory>

#include "AppFonts.h"
#include "Main.h"
#include "WidgetFixture.h"
#include "engine/utils/Destroyer.h"
#include "gameDisplay/other/TouchMeRect.h"
#include "velora/Sprite.h"

using gameDisplay::other::TouchMeRect;

namespace {

class TouchMeRectTest : public widgettest::WidgetFixture {};

}  // namespace

// The positions follow from the 70 x 85 size: the middle is at (35, 42.5), and the caption starts
// 30 above it, at 12.5. The hand is placed by its centre, so its top edge is found by taking off
// half its height.
TEST_F(TouchMeRectTest, ItTintsThePictureAndPutsTheCaptionOverTheHand) {
  TouchMeRect t(70, 85);
  const velora::Quad& rect = t.getRect();
  EXPECT_DOUBLE_EQ(rect.quadWidth(), 70);
  EXPECT_DOUBLE_EQ(rect.quadHeight(), 85);
  EXPECT_EQ(rect.color(), 0x59B137u);
  EXPECT_DOUBLE_EQ(rect.alpha(), 0.75);
  const velora::TextField& text = t.getText();
  EXPECT_EQ(text.text(), "Touch\nhere");
  EXPECT_EQ(text.numLines(), 2);
  EXPECT_EQ(text.fontName(), AppFonts::NEW_MAIN_FONT);
  EXPECT_DOUBLE_EQ(text.fontSize(), 10);
  EXPECT_EQ(text.color(), 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(text.fieldWidth(), 70);
  EXPECT_DOUBLE_EQ(text.y(), 42.5 - 30);
  const velora::Image& hand = t.getHand();
  EXPECT_DOUBLE_EQ(hand.scaleX(), Main::scaleHDtoCD);
  EXPECT_DOUBLE_EQ(hand.x(), 35);
  EXPECT_NEAR(hand.y() - hand.height() / 2, 42.5, 1e-9);  // its top on the middle line

  TouchMeRect other(50, 50, 0x2266AA, 0.5);
  EXPECT_EQ(other.getRect().color(), 0x2266AAu);
  EXPECT_DOUBLE_EQ(other.getRect().alpha(), 0.5);
  EXPECT_EQ(other.getHand().texture(), hand.texture());
}

// One pulse lasts a second, half of it growing to 1.2 and half shrinking back. The hint is given
// no juggler: it runs on Main::animClock, which the fixture points at the clock that seconds()
// advances.
TEST_F(TouchMeRectTest, TheHandPulsesAboutItsCentreWithoutEnd) {
  auto t = std::make_shared<TouchMeRect>(70, 85);
  stage().addChild(t);
  const velora::Image& hand = t->getHand();
  const double s = Main::scaleHDtoCD;
  const velora::Point centre = hand.localToGlobal({hand.pivotX(), hand.pivotY()});
  t->play();
  seconds(0.5);
  EXPECT_NEAR(hand.scaleX(), s * 1.2, 1e-9);
  seconds(0.5);
  EXPECT_NEAR(hand.scaleX(), s, 1e-9);
  // Sixty whole pulses and a quarter of one bring the hand partway up again, so the scale has to
  // lie between the two ends. An animation that had stopped would show one of the ends instead.
  seconds(60.25);
  EXPECT_GT(hand.scaleX(), s * 1.05);
  EXPECT_LT(hand.scaleX(), s * 1.2);
  // The pivot is mapped to the stage before the pulse and again in the middle of it. It stays put
  // only if the hand scales about its pivot.
  const velora::Point after = hand.localToGlobal({hand.pivotX(), hand.pivotY()});
  EXPECT_DOUBLE_EQ(after.x, centre.x);
  EXPECT_DOUBLE_EQ(after.y, centre.y);
}

// The pulse has no end of its own, so unless destroy() takes it off the clock it would go on
// driving a hand that has been torn down.
TEST_F(TouchMeRectTest, ADestroyedHintLeavesNoPulseOnTheClock) {
  auto t = std::make_shared<TouchMeRect>(70, 85);
  stage().addChild(t);
  t->play();
  seconds(0.3);
  t->destroy();
  EXPECT_EQ(t->parent(), nullptr);
  EXPECT_EQ(juggler().numAnimations(), 0);
  EXPECT_FALSE(TouchMeRect::handTexture()->disposed());
}

TEST_F(TouchMeRectTest, TearingDownTheRowThatHoldsItStopsThePulse) {
  auto row = std::make_shared<velora::Sprite>();
  stage().addChild(row);
  auto t = std::make_shared<TouchMeRect>(70, 85);
  row->addChild(t);
  t->play();
  seconds(0.3);
  // Here destroy() is not called on the hint itself, so the teardown of the row has to stop the
  // pulse of a child it knows only as part of the tree.
  engine::utils::Destroyer::destroySprite(row.get());
  EXPECT_EQ(t->parent(), nullptr);
  EXPECT_EQ(juggler().numAnimations(), 0);
  EXPECT_FALSE(TouchMeRect::handTexture()->disposed());
}
