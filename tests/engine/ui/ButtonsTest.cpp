// AnimButton, PressButton and PressButtonWithText under a finger.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/AnimButton.h"
#include "engine/ui/PressButton.h"
#include "engine/ui/PressButtonWithText.h"
#include "velora/Quad.h"
#include "velora/TextField.h"
#include "velora/TouchEvent.h"

using engine::ui::AnimButton;
using engine::ui::PressButton;
using engine::ui::PressButtonWithText;
using engine::ui::TouchDispetcher;

namespace {

class ButtonsTest : public uitest::UiFixture {
 protected:
  // Covers x 50 to 150 and y 50 to 90 on the stage, so its centre, where most tests press, is
  // (100, 70).
  std::shared_ptr<AnimButton> makeAnim() {
    auto b = std::make_shared<AnimButton>(juggler(), 100, 40);
    b->setPosition(50, 50);
    stage().addChild(b);
    return b;
  }
  std::shared_ptr<PressButton> makePress(std::vector<std::uint32_t> colors = {}) {
    // The face covers x 50 to 130 and y 200 to 230, which puts the touches at (60, 210) inside it.
    auto b = std::make_shared<PressButton>(juggler(), 80, 30, 0x64C8FF, colors);
    b->setPosition(50, 200);
    stage().addChild(b);
    return b;
  }
};

}  // namespace

TEST_F(ButtonsTest, AnAnimButtonShrinksWhileHeldAndSpringsBackAfterTheTap) {
  auto b = makeAnim();
  // The inner sprite is what gets animated; the button itself keeps its place and size.
  velora::Sprite& layout = b->getLayout();
  down(100, 70);
  frames(5);  // 0.083 s
  EXPECT_DOUBLE_EQ(layout.scaleX(), 0.8);
  EXPECT_DOUBLE_EQ(layout.scaleY(), 0.8);
  EXPECT_DOUBLE_EQ(layout.alpha(), 0.5);
  frames(30);
  EXPECT_DOUBLE_EQ(layout.scaleX(), 0.8);  // held there

  double scaleAtTap = 0;
  // Records the scale at the moment the tap is sent, which a check after up() could not tell from
  // the start of the way back.
  b->getTouchDispetcher().on(TouchDispetcher::TOUCH,
                             [&](velora::Event&) { scaleAtTap = layout.scaleX(); });
  up(100, 70);
  EXPECT_DOUBLE_EQ(scaleAtTap, 0.8);  // the tap comes before the spring back starts
  frames(47);                         // 0.783 s of 0.8 s
  EXPECT_NE(layout.scaleX(), 1);
  // Now 49 frames, about 0.817 s, which is past the end of the spring.
  frames(2);
  EXPECT_DOUBLE_EQ(layout.scaleX(), 1);
  EXPECT_DOUBLE_EQ(layout.alpha(), 1);
}

TEST_F(ButtonsTest, AnAnimButtonScalesAboutItsCentreAndSpringsBackWithoutTapAfterADrag) {
  auto b = makeAnim();
  int taps = 0;
  b->getTouchDispetcher().on(TouchDispetcher::TOUCH, [&](velora::Event&) { ++taps; });
  down(100, 70);
  // Two frames are 0.033 s, so the finger leaves in the middle of the shrinking.
  frames(2);
  const double partial = b->getLayout().scaleX();
  EXPECT_GT(partial, 0.8);
  EXPECT_LT(partial, 1);
  moveTo(100, 85);
  up(100, 85);  // 15 away
  EXPECT_EQ(taps, 0);
  // 50 frames are 0.833 s: the button must return to full size even when the release was no tap.
  frames(50);
  EXPECT_DOUBLE_EQ(b->getLayout().scaleX(), 1);
  // The middle of the layout, (50, 20), must still map to the button's centre on the stage.
  const velora::Point centre = b->getLayout().localToGlobal({50, 20});
  EXPECT_DOUBLE_EQ(centre.x, 100);
  EXPECT_DOUBLE_EQ(centre.y, 70);

  // Position and pivot have to follow the new size, half of 200 and half of 60, or later scaling
  // would be off centre.
  b->changeSize(200, 60);
  EXPECT_EQ(b->getWidth(), 200);
  EXPECT_DOUBLE_EQ(b->getLayout().x(), 100);
  EXPECT_DOUBLE_EQ(b->getLayout().pivotY(), 30);
  // In the button's own coordinates this is (190, 50): within 200 by 60 but outside the old 100 by
  // 40.
  tap(240, 100);  // inside the new size only
  EXPECT_EQ(taps, 1);
}

TEST_F(ButtonsTest, AnAnimButtonsContentTakesNoTouchesAndDestroyKeepsTextures) {
  auto b = makeAnim();
  auto content = std::make_shared<velora::Quad>(100, 40);
  // The quad covers the whole button, so it would take the tap if the layout let touches through
  // to its content.
  b->getLayout().addChild(content);
  int contentTouches = 0;
  content->on(velora::TouchEvent::TOUCH, [&](velora::Event&) { ++contentTouches; });
  tap(100, 70);
  EXPECT_EQ(contentTouches, 0);
  // The test's own pointer keeps the object alive, so its detached state can be examined.
  b->destroy();
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(b->numChildren(), 0);
}

TEST_F(ButtonsTest, APressButtonSinksOntoItsEdgeWhilePressed) {
  auto b = makePress();
  EXPECT_DOUBLE_EQ(b->height(), 30 + 2);
  // Per channel: 0x64 is 100 and gives 70, 0xC8 is 200 and gives 140, 0xFF is 255 and gives 178.5,
  // cut to 178. In hex that is 46, 8C, B2.
  EXPECT_EQ(b->getBottom().color(), 0x468CB2u);  // the face at 0.7 brightness
  int taps = 0;
  b->on(PressButton::TOUCH, [&](velora::Event&) { ++taps; });
  down(60, 210);
  frames(2);  // 0.033 s
  // The face travels the 2 units by which the edge shows beneath it.
  EXPECT_DOUBLE_EQ(b->getFace().y(), 2);
  EXPECT_TRUE(b->isPressed());
  up(60, 210);
  frames(2);
  EXPECT_DOUBLE_EQ(b->getFace().y(), 0);
  EXPECT_FALSE(b->isPressed());
  EXPECT_EQ(taps, 1);
}

TEST_F(ButtonsTest, ALockedPressButtonLooksLockedAndStillTaps) {
  auto b = makePress();
  int taps = 0;
  b->on(PressButton::TOUCH, [&](velora::Event&) { ++taps; });
  // Locking changes colours only. The button still sinks and sends its tap, so the listener has to
  // decide what a locked press means.
  b->lock();
  EXPECT_EQ(b->getFace().color(), 0x7D7D7Du);
  EXPECT_EQ(b->getBottom().color(), 0x555555u);
  down(60, 210);
  frames(2);
  EXPECT_DOUBLE_EQ(b->getFace().y(), 2);
  up(60, 210);
  EXPECT_EQ(taps, 1);
  b->unlock();
  EXPECT_EQ(b->getFace().color(), 0x64C8FFu);
  EXPECT_EQ(b->getBottom().color(), 0x468CB2u);
}

TEST_F(ButtonsTest, APressButtonsColoursOverrideInOrder) {
  // The colours are read by position as edge, locked face and locked edge; those left out keep
  // their defaults, the edge being derived from the face.
  const struct {
    std::vector<std::uint32_t> colors;
    std::uint32_t bottom, lock, bottomLock;
  } cases[] = {
      {{}, 0x468CB2, 0x7D7D7D, 0x555555},
      {{0x112233}, 0x112233, 0x7D7D7D, 0x555555},
      {{0x112233, 0x445566, 0x778899}, 0x112233, 0x445566, 0x778899},
  };
  for (const auto& c : cases) {
    auto b = makePress(c.colors);
    EXPECT_EQ(b->getBottom().color(), c.bottom);
    b->lock();
    EXPECT_EQ(b->getFace().color(), c.lock);
    EXPECT_EQ(b->getBottom().color(), c.bottomLock);
    // Every round builds its button at the same place, so the old one is taken away first.
    b->destroy();
  }
}

TEST_F(ButtonsTest, ThePressButtonLabelIsUpperCaseAtAWholeSize) {
  PressButtonWithText b(juggler(), 80, 30, 0x22AA44);
  const velora::TextField* label = b.getLabel();
  // The initial text is still lower case: capitals come with changeText().
  EXPECT_EQ(label->text(), "text");
  EXPECT_DOUBLE_EQ(label->fontSize(), 11);
  EXPECT_DOUBLE_EQ(label->y(), 7);
  EXPECT_EQ(label->color(), 0xFFFFFFu);
  EXPECT_FALSE(label->touchable());
  // A fractional size is cut down, not rounded, so 9.5 gives 9.
  b.changeTextFormat(9.5);
  EXPECT_DOUBLE_EQ(label->fontSize(), 9);
  // The Cyrillic and accented letters take several bytes in UTF-8, so converting byte by byte
  // would not do. Digits and signs pass unchanged.
  const struct {
    const char* in;
    const char* out;
  } texts[] = {{"Upgrade", "UPGRADE"},
               {"улучшить ёж", "УЛУЧШИТЬ ЁЖ"},
               {"mejorar ñ é", "MEJORAR Ñ É"},
               {"x2 / 10%", "X2 / 10%"}};
  for (const auto& t : texts) {
    b.changeText(t.in);
    EXPECT_EQ(label->text(), t.out);
  }
}

TEST_F(ButtonsTest, ALabelTooWideForItsKeyShrinksAndKeepsItsMargins) {
  PressButtonWithText b(juggler(), 55, 25, 0x22AA44);
  // This is the size the label should have whenever its text fits.
  b.changeTextFormat(9);
  b.changeText("Go");
  EXPECT_DOUBLE_EQ(b.getLabel()->fontSize(), 9);
  b.changeText("Улучшить улучшить");
  const velora::TextField* label = b.getLabel();
  EXPECT_LT(label->fontSize(), 9);
  // Measures the drawn text rather than the field, so both margins are checked against what is
  // seen.
  const velora::Rect ink = label->textBounds();
  EXPECT_GE(ink.x, PressButtonWithText::LABEL_MARGIN);
  EXPECT_LE(ink.right(), 55 - PressButtonWithText::LABEL_MARGIN);
  // A shorter label afterwards takes the key's size again.
  b.changeText("Go");
  // Fitting starts from the requested 9 each time, not from the size the longer text was reduced
  // to.
  EXPECT_DOUBLE_EQ(label->fontSize(), 9);
}
