// CheckBox and FillLayout under a finger.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/FillLayout.h"
#include "velora/Image.h"
#include "velora/Quad.h"

using engine::ui::CheckBox;
using engine::ui::FillLayout;

namespace {
class ControlsTest : public uitest::UiFixture {};
}  // namespace

// The knob rests at x 17 when on and at 6 when off. State, colour and click count change at the
// touch end, while the position needs 0.1 s of frames to catch up.
TEST_F(ControlsTest, ACheckBoxTogglesOnEveryTouchEndAndSlidesItsKnob) {
  auto box = std::make_shared<CheckBox>(juggler());
  box->setPosition(100, 100);
  stage().addChild(box);
  int clicks = 0;
  box->onClick = [&] { ++clicks; };
  EXPECT_TRUE(box->isOn());
  EXPECT_DOUBLE_EQ(box->getKnob().x(), 17);
  EXPECT_DOUBLE_EQ(box->getKnob().y(), 9);
  EXPECT_EQ(box->getKnobColor(), 0x0C9800u);

  down(110, 110);
  moveTo(300, 600);
  up(300, 600);  // far away: still a toggle
  EXPECT_FALSE(box->isOn());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(box->getKnobColor(), 0x9F9F9Fu);
  frames(6);  // 0.1 s
  EXPECT_DOUBLE_EQ(box->getKnob().x(), 6);

  tap(110, 110);
  EXPECT_TRUE(box->isOn());
  // Half of the slide: the knob must be strictly between its two rest positions, which shows it
  // moves gradually and doesn't jump.
  frames(3);
  EXPECT_GT(box->getKnob().x(), 6);
  EXPECT_LT(box->getKnob().x(), 17);
  frames(3);
  EXPECT_DOUBLE_EQ(box->getKnob().x(), 17);
  EXPECT_EQ(clicks, 2);
}

// The box is never put on the stage, so no touch can reach it and a click could only come from the
// setters.
TEST_F(ControlsTest, CheckBoxSettersDoNotClickAndTheOnColourRepaints) {
  CheckBox box(juggler());
  int clicks = 0;
  box.onClick = [&] { ++clicks; };
  box.setOff();
  EXPECT_FALSE(box.isOn());
  box.setOnColor(0xE71F7A);
  EXPECT_EQ(box.getKnobColor(), 0x9F9F9Fu);  // off boxes keep the off colour
  box.setOn();
  EXPECT_EQ(box.getKnobColor(), 0xE71F7Au);
  box.setOnColor(0x123456);
  EXPECT_EQ(box.getKnobColor(), 0x123456u);
  EXPECT_EQ(clicks, 0);
}

namespace {

// The layer lies exactly over the quad at (40, 40), so a stage point minus 40 gives the layer's
// own coordinates. The quad is handed over as a raw pointer, and the member keeps it alive.
class FillLayoutTest : public uitest::UiFixture {
 protected:
  FillLayoutTest() {
    bg = std::make_shared<velora::Quad>(120, 50);
    bg->setPosition(40, 40);
    stage().addChild(bg);
    layer = std::make_shared<FillLayout>(juggler(), bg.get(), velora::Rect{0, 0, 120, 50});
    layer->setPosition(40, 40);
    stage().addChild(layer);
    layer->on(FillLayout::TOUCH, [this](velora::Event&) { ++taps; });
  }
  // Finds the ripple by type, as the mask is a child too. The result is null when no ripple runs,
  // and it must not be used after the ripple has been removed.
  const velora::Image* circle() const {
    for (const auto& c : layer->children())
      if (auto* image = dynamic_cast<velora::Image*>(c.get())) return image;
    return nullptr;
  }
  std::shared_ptr<velora::Quad> bg;
  std::shared_ptr<FillLayout> layer;
  int taps = 0;
};

}  // namespace

TEST_F(FillLayoutTest, TheCircleTextureSideCoversTheDiagonal) {
  // Adding 0.49 before rounding lifts nearly every fraction to the next whole number but leaves
  // whole diagonals alone: 141.42 becomes 142 and 130 stays 130. A fraction under 0.01 is dropped,
  // so 10.008 gives 10.
  const struct {
    double w, h;
    int side;
  } cases[] = {{120, 50, 130}, {3, 4, 5}, {100, 100, 142}, {10, 0.4, 10}, {1, 1, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(FillLayout::circleSide({0, 0, c.w, c.h}), c.side) << c.w << " x " << c.h;
    EXPECT_EQ(c.side, std::lround(std::sqrt(c.w * c.w + c.h * c.h) + 0.49));
  }
  // The texture is made by a touch, so one has to happen before it can be measured.
  tap(50, 50);
  ASSERT_NE(layer->getCircleTexture(), nullptr);
  EXPECT_DOUBLE_EQ(layer->getCircleTexture()->width(), 130);
}

TEST_F(FillLayoutTest, ATapRipplesAndAFarEndDoesNot) {
  down(60, 60);
  const velora::Image* c = circle();
  ASSERT_NE(c, nullptr);
  // The circle starts under the finger at scale 0: stage x 60 is 20 in the layer.
  EXPECT_DOUBLE_EQ(c->x(), 20);
  EXPECT_DOUBLE_EQ(c->scaleX(), 0);
  EXPECT_EQ(layer->mask().get(), layer->children().back().get());
  up(69, 60);  // 9 away
  EXPECT_EQ(taps, 1);
  frames(60);  // the growth ends within 0.5 s, the fade 0.4 s later
  EXPECT_EQ(circle(), nullptr);
  EXPECT_EQ(layer->mask(), nullptr);
  EXPECT_EQ(layer->numChildren(), 0);

  // Neither release counts, so the total stays at the one tap from before. The limit of 10 is
  // itself outside.
  down(60, 60);
  moveTo(75, 60);
  up(75, 60);  // 15 away: more than 10
  down(60, 60);
  up(70, 60);  // exactly 10 away
  EXPECT_EQ(taps, 1);
}

TEST_F(FillLayoutTest, AHeldTouchGrowsForTwoSecondsThenFades) {
  down(60, 60);
  // One second in, the circle is still growing. The next 61 frames pass the two-second mark by one
  // frame, when it has full size and has drifted from the finger to the centre.
  frames(60);
  const velora::Image* c = circle();
  ASSERT_NE(c, nullptr);
  EXPECT_LT(c->scaleX(), 1);
  frames(61);
  EXPECT_DOUBLE_EQ(c->scaleX(), 1);
  EXPECT_DOUBLE_EQ(c->x(), 60);  // the rectangle's centre
  EXPECT_DOUBLE_EQ(c->y(), 25);
  frames(12);
  EXPECT_LT(c->alpha(), 1);  // fading with the finger still down
  // Together with the 12 frames before, this is 0.53 s, longer than the 0.4 s fade. The old
  // pointer is no longer used; the children are searched again.
  frames(20);
  EXPECT_EQ(circle(), nullptr);
  // The tap is decided by the release alone, even though its ripple has already gone.
  up(60, 60);
  EXPECT_EQ(taps, 1);
}

TEST_F(FillLayoutTest, ANewColourNeverReleasesAPictureARippleStillShows) {
  layer->changeFillColor(-1, -1);
  EXPECT_EQ(layer->getCircleTexture(), nullptr);  // nothing to do
  down(60, 60);
  auto shown = layer->getCircleTexture();
  // The ripple on screen still draws the old texture, so that one must stay undisposed while new
  // ripples get another.
  layer->changeFillColor(0xFF0000, 115.0 / 255.0);
  EXPECT_FALSE(shown->disposed());
  EXPECT_NE(layer->getCircleTexture(), shown);
  up(60, 60);
  // Lets the ripple finish. With nothing showing the texture any more, the next change of colour
  // disposes it at once.
  frames(60);
  auto idle = layer->getCircleTexture();
  layer->changeFillColor(-1, 0.075);
  EXPECT_TRUE(idle->disposed());
  EXPECT_FALSE(layer->getCircleTexture()->disposed());
}
