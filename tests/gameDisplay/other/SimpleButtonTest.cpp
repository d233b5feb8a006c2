// The flat colour buttons under a finger: press look, taps, recolouring and teardown.
#include <gtest/gtest.h>

#include <memory>

#include "AppFonts.h"
#include "WidgetFixture.h"
#include "engine/utils/ColorChanger.h"
#include "gameDisplay/other/SimpleButton.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "velora/Image.h"
#include "velora/Texture.h"

using engine::ui::TouchDispetcher;
using gameDisplay::other::SimpleButton;
using gameDisplay::other::SimpleTextButton;

namespace {

constexpr std::uint32_t kBlue = 0x3C8CE6;

// The tap count belongs to the fixture, not to a button, so the buttons made in one test add to
// the same number. A test that makes several has to zero it between them.
class SimpleButtonTest : public widgettest::WidgetFixture {
 protected:
  // 100 x 40 at (50, 50): its centre is (100, 70).
  std::shared_ptr<SimpleButton> make() {
    auto b = std::make_shared<SimpleButton>(juggler(), 100, 40, kBlue);
    b->setPosition(50, 50);
    stage().addChild(b);
    b->getTouchDispetcher().on(TouchDispetcher::TOUCH, [this](velora::Event&) { ++taps; });
    return b;
  }
  // The background and the content layer are checked together, since a press has to shrink both to
  // 0.9 or the content would stand out over its button. The const_cast is there to call
  // getLayout() on a const button.
  void expectPressed(const SimpleButton& b) {
    EXPECT_EQ(b.getBackground().color(), engine::utils::ColorChanger::changeBrightness(kBlue, 0.8));
    EXPECT_DOUBLE_EQ(b.getBackground().scaleX(), 0.9);
    EXPECT_DOUBLE_EQ(const_cast<SimpleButton&>(b).getLayout().scaleX(), 0.9);
  }
  // The comparisons are against the exact resting values, so a release that stopped a little short
  // of full size or of kBlue would fail here.
  void expectReleased(SimpleButton& b) {
    EXPECT_EQ(b.getBackground().color(), kBlue);
    EXPECT_DOUBLE_EQ(b.getBackground().scaleX(), 1);
    EXPECT_DOUBLE_EQ(b.getBackground().scaleY(), 1);
    EXPECT_DOUBLE_EQ(b.getLayout().scaleX(), 1);
  }
  int taps = 0;
};

}  // namespace

// The press takes three frames. After two the scale has to lie strictly between 1 and 0.9, which
// shows it is animated and not set in one step.
TEST_F(SimpleButtonTest, APressDarkensAndShrinksAboutTheCentreWithinATwentiethOfASecond) {
  auto b = make();
  down(100, 70);
  frames(2);  // 0.033 s: on its way
  EXPECT_LT(b->getBackground().scaleX(), 1);
  EXPECT_GT(b->getBackground().scaleX(), 0.9);
  frames(1);  // 0.05 s
  expectPressed(*b);
  // Shrunk about the centre: the centre stays where it was.
  const velora::Point centre = b->getLayout().localToGlobal({50, 20});
  // The local centre (50, 20) of a 100 x 40 button placed at (50, 50) maps to (100, 70) at any
  // scale, but only if the scaling is about that centre. Scaled about the corner by 0.9, it would
  // land at (95, 68).
  EXPECT_DOUBLE_EQ(centre.x, 100);
  EXPECT_DOUBLE_EQ(centre.y, 70);
  frames(30);
  expectPressed(*b);  // held there
  up(100, 70);
  // The tap is counted as the finger lifts, before any frame of the release has run.
  EXPECT_EQ(taps, 1);
  frames(3);
  expectReleased(*b);
}

TEST_F(SimpleButtonTest, EveryEndOfATouchRestoresTheButtonButOnlyAShortOneTaps) {
  struct Case {
    double dx, dy;
    int taps;
  };
  // 15 units or more from the start is no tap, on the button or off it.
  const Case cases[] = {{0, 0, 1}, {14, 0, 1}, {0, 14.9, 1}, {15, 0, 0}, {9, 12, 0}, {0, 80, 0}};
  // The distance is measured in a straight line, not per axis: a move of (9, 12) is 15 long and no
  // tap, though neither part reaches 15. The move of (0, 80) ends at y = 150, well below the
  // button's edge at 90.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "moved " << c.dx << ", " << c.dy);
    taps = 0;
    auto b = make();
    down(100, 70);
    frames(3);
    moveTo(100 + c.dx, 70 + c.dy);
    up(100 + c.dx, 70 + c.dy);
    EXPECT_EQ(taps, c.taps);
    frames(3);
    expectReleased(*b);
    // The buttons of all cases sit at the same spot, so the old one has to leave the stage before
    // the next is touched.
    b->removeFromParent();
  }
}

// The colour is read without running a frame, and the juggler stays empty, so a recolouring at
// rest is a plain assignment and not an animation.
TEST_F(SimpleButtonTest, ChangeBackAppliesAtOnceAndTheCurrentColourChangesNothing) {
  auto b = make();
  b->changeBack(kBlue);
  EXPECT_EQ(b->getBackground().color(), kBlue);
  EXPECT_EQ(juggler().numAnimations(), 0);

  b->changeBack(0xE0457B);
  EXPECT_EQ(b->getBackground().color(), 0xE0457Bu);
  EXPECT_EQ(b->getBackColor(), 0xE0457Bu);
  EXPECT_EQ(juggler().numAnimations(), 0);
}

// The handler runs while the button is still darkened. The release therefore has to take its
// target from the colour set by the handler, not from one remembered when the press began.
TEST_F(SimpleButtonTest, AColourChangedOnTapIsTheColourTheReleaseReturnsTo) {
  auto b = make();
  b->getTouchDispetcher().on(TouchDispetcher::TOUCH,
                             [&](velora::Event&) { b->changeBack(0x58B52F); });
  down(100, 70);
  frames(3);
  up(100, 70);
  frames(3);
  EXPECT_EQ(b->getBackground().color(), 0x58B52Fu);
  EXPECT_DOUBLE_EQ(b->getBackground().scaleX(), 1);

  // Changed while the release is still under way.
  down(100, 70);
  // Lifting the finger runs the handler again and starts a release towards 0x58B52F. One frame
  // later the colour changes, and the running release must not write the old target over it.
  frames(3);
  up(100, 70);
  frames(1);
  b->changeBack(0xE0457B);
  frames(3);
  EXPECT_EQ(b->getBackground().color(), 0xE0457Bu);
  EXPECT_DOUBLE_EQ(b->getBackground().scaleX(), 1);
}

TEST_F(SimpleButtonTest, TheContentLayerTakesNoTouches) {
  auto b = make();
  // The quad covers the whole button, so a layout that took touches would catch this tap before
  // the button did.
  auto q = std::make_shared<velora::Quad>(100, 40, 0xFFFFFF);
  b->getLayout().addChild(q);
  tap(100, 70);
  EXPECT_EQ(taps, 1);
}

TEST_F(SimpleButtonTest, ADestroyedButtonIsDetachedAndTapsNoMoreAndSharedPicturesStay) {
  auto b = make();
  auto shared = velora::Texture::filledCircle(8, 0xFFC531, 1);
  b->getLayout().addChild(std::make_shared<velora::Image>(shared));
  down(100, 70);
  // One frame of three leaves the press animation still on the juggler, so destroy() has to remove
  // it. The finger is also still down, and lifting it afterwards must not count as a tap.
  frames(1);
  b->destroy();
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(juggler().numAnimations(), 0);
  up(100, 70);
  tap(100, 70);
  EXPECT_EQ(taps, 0);
  EXPECT_FALSE(shared->disposed());
}

TEST_F(SimpleButtonTest, ALabelledButtonShowsItsTextOneUnitBelowTheTopInsideItsMargins) {
  auto b = std::make_shared<SimpleTextButton>(juggler(), 75, 25, 0x00BC5B, "Cancel",
                                              AppFonts::MAIN_FONT, 10.5);
  stage().addChild(b);
  velora::TextField& label = b->getLabel();
  EXPECT_EQ(label.text(), "Cancel");
  EXPECT_EQ(label.fontName(), AppFonts::MAIN_FONT);
  EXPECT_DOUBLE_EQ(label.fontSize(), 10.5);
  EXPECT_EQ(label.color(), 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(label.y(), 1);
  // The margin is taken from both sides of the 75 units of width, while the height loses just the
  // one unit at the top: 25 - 1 = 24.
  EXPECT_DOUBLE_EQ(label.x(), SimpleTextButton::LABEL_MARGIN);
  EXPECT_DOUBLE_EQ(label.fieldWidth(), 75 - 2 * SimpleTextButton::LABEL_MARGIN);
  EXPECT_DOUBLE_EQ(label.fieldHeight(), 24);
  // The label shrinks with the content.
  EXPECT_EQ(label.parent(), &b->getLayout());

  b->changeText("OK");
  b->changeTextFormat(0x2E2E2E);
  EXPECT_EQ(label.text(), "OK");
  EXPECT_EQ(label.color(), 0x2E2E2Eu);

  auto defaults =
      std::make_shared<SimpleTextButton>(juggler(), 48, 23, 0x00BC5B, "Hi", AppFonts::MAIN_FONT);
  EXPECT_DOUBLE_EQ(defaults->getLabel().fontSize(), 9.5);
}

// A caption too long for one line at a readable size takes two, and gives the one line back when
// it gets shorter.
TEST_F(SimpleButtonTest, ALongCaptionTakesTwoLinesRatherThanAnUnreadableSize) {
  struct Case {
    const char* text;
    int lines;
  };
  const Case cases[] = {{"Play", 1}, {"Get prize", 1}, {"Cobrar premio", 2}, {"Забрать приз", 2}};
  auto b =
      std::make_shared<SimpleTextButton>(juggler(), 48, 23, 0x00BC5B, "", AppFonts::MAIN_FONT, 9);
  stage().addChild(b);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // One button serves all the captions, so each text is fitted on a field that still carries the
    // size and line count of the one before.
    b->changeText(c.text);
    const velora::TextField& label = b->getLabel();
    EXPECT_EQ(label.numLines(), c.lines);
    EXPECT_GE(label.fontSize(), SimpleTextButton::MIN_TEXT_SIZE);
    EXPECT_FALSE(label.wrapsInsideWord());
    const velora::Rect text = label.textBounds();
    EXPECT_LE(text.width, label.fieldWidth());
    EXPECT_LE(text.height, label.fieldHeight());
  }
}

TEST_F(SimpleButtonTest, ADestroyedLabelledButtonDropsItsLabel) {
  auto b = std::make_shared<SimpleTextButton>(juggler(), 75, 25, 0x00BC5B, "Cancel",
                                              AppFonts::MAIN_FONT);
  stage().addChild(b);
  int n = 0;
  b->getTouchDispetcher().on(TouchDispetcher::TOUCH, [&](velora::Event&) { ++n; });
  b->destroy();
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(b->numChildren(), 0);
  // The local pointer keeps the button object alive after destroy(), so the call is valid, but it
  // must cope with the label being gone.
  b->changeText("late");  // a late call finds nothing to change
  tap(37, 12);
  EXPECT_EQ(n, 0);
}
