// The tab button: its look, its taps and its recolouring.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "AppFonts.h"
#include "WidgetFixture.h"
#include "gameDisplay/other/FillButton.h"

using gameDisplay::other::FillButton;

namespace {

// Puts a button of default size on the stage and counts its TOUCH events, so a test can tell a tap
// from a drag by the count.
class FillButtonTest : public widgettest::WidgetFixture {
 protected:
  // The default 48 x 23 at (100, 100).
  std::shared_ptr<FillButton> make() {
    auto b = std::make_shared<FillButton>();
    b->setPosition(100, 100);
    stage().addChild(b);
    b->on(FillButton::TOUCH, [this](velora::Event&) { ++taps; });
    return b;
  }
  int taps = 0;
};

}  // namespace

TEST_F(FillButtonTest, ByDefaultItIsAGreenTabWithAWhiteCaption) {
  auto b = make();
  b->changeText("Buyers");
  const velora::Quad& back = b->getBackground();
  EXPECT_DOUBLE_EQ(back.quadWidth(), 48);
  EXPECT_DOUBLE_EQ(back.quadHeight(), 23);
  EXPECT_EQ(back.color(), 0x58B52Fu);
  velora::TextField& label = b->getLabel();
  EXPECT_EQ(label.text(), "Buyers");
  EXPECT_EQ(label.fontName(), AppFonts::MAIN_FONT);
  EXPECT_DOUBLE_EQ(label.fontSize(), 9);
  EXPECT_EQ(label.color(), 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(label.y(), 1);
  EXPECT_DOUBLE_EQ(label.fieldWidth(), 48);
  // Bottom to top: background, ripple, caption.
  EXPECT_LT(b->getChildIndex(&back), b->getChildIndex(&b->getRipple()));
  EXPECT_LT(b->getChildIndex(&b->getRipple()), b->getChildIndex(&label));
}

TEST_F(FillButtonTest, ATapAnywhereOnItDispatchesItsTouchAndADragDoesNot) {
  auto b = make();
  tap(110, 105);  // on the background
  tap(124, 112);  // on the caption
  EXPECT_EQ(taps, 2);
  // The finger travels 15 units but lifts at x 125, still within the button (100 to 148). The
  // movement itself is what rules out the tap, not leaving the button.
  down(110, 110);
  moveTo(125, 110);
  up(125, 110);
  EXPECT_EQ(taps, 2);
}

TEST_F(FillButtonTest, ATouchGrowsARippleInTheDarkGreenFromTheFinger) {
  auto b = make();
  down(110, 105);
  // The circle grows with time, so one frame has to pass before its scale can be above 0.
  frames(1);
  engine::ui::FillLayout& ripple = b->getRipple();
  ASSERT_EQ(ripple.numChildren(), 2);  // the circle and its mask
  auto* circle = dynamic_cast<velora::Image*>(ripple.getChildAt(0));
  ASSERT_NE(circle, nullptr);
  EXPECT_GT(circle->scaleX(), 0);
  SDL_Surface* px = ripple.getCircleTexture()->surface();
  ASSERT_NE(px, nullptr);
  const auto* p = static_cast<const std::uint32_t*>(px->pixels);
  std::uint8_t r, g, bl, a;
  // Reads the centre pixel of the circle. SDL gives the pitch in bytes and a row may be padded, so
  // pitch / 4 is the row length in 32-bit pixels, and the width must not be used in its place.
  SDL_GetRGBA(p[(px->h / 2) * (px->pitch / 4) + px->w / 2], px->format, &r, &g, &bl, &a);
  EXPECT_EQ((r << 16) | (g << 8) | bl, 0x30631A);
  EXPECT_EQ(a, 115);
  // Ends the touch so that no finger is left down when the test finishes.
  up(110, 105);
}

TEST_F(FillButtonTest, ChangeColorPutsANewBackgroundUnderTheRippleAndTheCaption) {
  auto b = make();
  b->changeColor(0xEEEEEE, 0x000000, 0.2, 0.5, 0xBBBBBB);
  // Taken after changeColor, because that call replaces the background object. A reference from
  // before the call would name the old one.
  const velora::Quad& back = b->getBackground();
  EXPECT_EQ(b->getChildIndex(&back), 0);
  // Vertices 0 and 1 carry the first colour, 2 and 3 the last argument, which together make the
  // gradient.
  EXPECT_EQ(back.vertexColor(0), 0xEEEEEEu);
  EXPECT_EQ(back.vertexColor(1), 0xEEEEEEu);
  EXPECT_EQ(back.vertexColor(2), 0xBBBBBBu);
  EXPECT_EQ(back.vertexColor(3), 0xBBBBBBu);
  EXPECT_DOUBLE_EQ(back.alpha(), 0.5);
  EXPECT_DOUBLE_EQ(back.quadWidth(), 48);
  EXPECT_EQ(b->numChildren(), 3);  // the old background is gone

  // -1 keeps the opacity and makes no gradient.
  b->changeColor(0x58B52F);
  // The background is fetched anew, since the second call has replaced it again. All corners now
  // share one colour, and the 0.5 opacity of the earlier call is not carried over.
  EXPECT_EQ(b->getBackground().vertexColor(3), 0x58B52Fu);
  EXPECT_DOUBLE_EQ(b->getBackground().alpha(), 1);
  EXPECT_EQ(b->numChildren(), 3);
  tap(110, 105);
  EXPECT_EQ(taps, 1);  // the new background still takes taps
}

TEST_F(FillButtonTest, ChangeTextFormatKeepsWhatIsNotGiven) {
  auto b = make();
  // An empty font name leaves the font as it was.
  b->changeTextFormat(11, "", 0x2E2E2E);
  velora::TextField& label = b->getLabel();
  EXPECT_DOUBLE_EQ(label.fontSize(), 11);
  EXPECT_EQ(label.fontName(), AppFonts::MAIN_FONT);
  EXPECT_EQ(label.color(), 0x2E2E2Eu);
  EXPECT_DOUBLE_EQ(label.leading(), 0);
  // A colour of -1 keeps the 0x2E2E2E set by the previous call, while the leading takes the
  // negative value as a real one.
  b->changeTextFormat(8, AppFonts::NUM_FONT, -1, -3);
  EXPECT_EQ(label.fontName(), AppFonts::NUM_FONT);
  EXPECT_EQ(label.color(), 0x2E2E2Eu);
  EXPECT_DOUBLE_EQ(label.leading(), -3);
}
