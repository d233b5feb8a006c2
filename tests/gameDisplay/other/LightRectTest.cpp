// The sweeping glint: one sweep, the cycle and resizing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "WidgetFixture.h"
#include "gameDisplay/other/LightRect.h"
#include "velora/Quad.h"
#include "velora/Screenshot.h"

using gameDisplay::other::LightRect;

namespace {

class LightRectTest : public widgettest::WidgetFixture {
 protected:
  std::shared_ptr<LightRect> make(double w = 80, double h = 40) {
    auto l = std::make_shared<LightRect>(w, h);
    stage().addChild(l);
    return l;
  }
  // The glint is attached only while it sweeps, so having a parent tells whether a sweep is
  // running. The white layer works the same way.
  static bool sweeping(const LightRect& l) { return l.getLight().parent() != nullptr; }
  static bool flashing(const LightRect& l) { return l.getFlash().parent() != nullptr; }
};

}  // namespace

TEST_F(LightRectTest, OneGlintSweepsAcrossMaskedWhileTheWhiteLayerFlashes) {
  auto l = make();
  const velora::Image& light = l->getLight();
  EXPECT_EQ(light.blendMode(), velora::BlendMode::Add);
  EXPECT_DOUBLE_EQ(light.alpha(), 0.3);
  EXPECT_EQ(l->getFlash().blendMode(), velora::BlendMode::Add);
  EXPECT_EQ(l->getFlash().color(), 0xFFFFFFu);
  EXPECT_FALSE(sweeping(*l));

  l->playAnim();
  EXPECT_TRUE(sweeping(*l));
  EXPECT_DOUBLE_EQ(light.x() + light.width(), 0);  // right edge on the left edge
  EXPECT_EQ(light.mask().get(), &l->getMask());
  // The white layer and the glint keep separate times: the glint is gone by 0.7 s, while the layer
  // lasts until 1.1 s.
  seconds(0.5);
  EXPECT_NEAR(l->getFlash().alpha(), 0.15, 1e-9);
  EXPECT_LT(light.x(), 80);
  seconds(0.2);  // 0.7 s: the glint is through and gone
  EXPECT_FALSE(sweeping(*l));
  EXPECT_DOUBLE_EQ(light.x(), 80);
  EXPECT_EQ(l->getMask().parent(), nullptr);
  EXPECT_TRUE(flashing(*l));
  seconds(0.3);
  EXPECT_GT(l->getFlash().alpha(), 0);
  seconds(0.1);  // 1.1 s: the white layer is out and gone
  EXPECT_DOUBLE_EQ(l->getFlash().alpha(), 0);
  EXPECT_FALSE(flashing(*l));
  EXPECT_EQ(juggler().numAnimations(), 0);
}

TEST_F(LightRectTest, TheCycleGlintsOneIntervalAfterTheCallAndEveryIntervalAfter) {
  auto l = make();
  int glints = 0;
  bool was = false;
  // Steps the clock one millisecond at a time and counts only the change from idle to sweeping, so
  // a sweep lasting hundreds of steps counts once. The last state is kept between calls.
  auto count = [&](double ms) {
    for (double t = 0; t < ms; t += 1) {
      clock.advance(1);
      if (sweeping(*l) && !was) ++glints;
      was = sweeping(*l);
    }
  };
  // The interval is in seconds but the clock runs in milliseconds. Glints fall at 2000, 4000, 6000
  // and 8000 ms, which makes four by the end.
  l->playCycleAnim(2);
  count(1999);
  EXPECT_EQ(glints, 0);
  count(1);
  EXPECT_EQ(glints, 1);
  count(6000);
  EXPECT_EQ(glints, 4);
}

TEST_F(LightRectTest, StopAnimDuringAGlintLetsItFinishAndStartsNoOther) {
  auto l = make();
  l->playCycleAnim(1.8);
  clock.advance(1800);
  EXPECT_TRUE(sweeping(*l));
  seconds(0.3);
  // Stops the timer that starts new glints, not the sweep under way. That sweep still needs the
  // remaining 0.4 s of its 0.7.
  l->stopAnim();
  EXPECT_FALSE(l->getTimer().running());
  EXPECT_TRUE(sweeping(*l));  // plays on
  seconds(0.4);
  EXPECT_FALSE(sweeping(*l));
  EXPECT_DOUBLE_EQ(l->getLight().x(), 80);
  // Five more intervals of 1.8 s would fit into this time.
  clock.advance(10000);
  EXPECT_FALSE(sweeping(*l));
  EXPECT_FALSE(flashing(*l));
}

TEST_F(LightRectTest, ALightBuiltOneByOneAndResizedSweepsTheWholeButton) {
  // Starts from a 1 x 1 size, so a part that missed the resize would stand out at once.
  auto l = make(1, 1);
  l->changeSize(75, 42);
  const velora::Image& light = l->getLight();
  const double glintW = LightRect::lightTexture()->width();
  EXPECT_DOUBLE_EQ(light.width(), glintW);  // only stretched in height
  EXPECT_DOUBLE_EQ(light.height(), 42);
  EXPECT_DOUBLE_EQ(l->getMask().width(), 75);
  EXPECT_DOUBLE_EQ(l->getMask().height(), 42);
  EXPECT_DOUBLE_EQ(l->getFlash().width(), 75);
  EXPECT_DOUBLE_EQ(l->getFlash().height(), 42);
  l->playAnim();
  EXPECT_DOUBLE_EQ(light.x(), -glintW);
  seconds(0.35);
  EXPECT_GT(light.x() + glintW, 0);
  // Both halves add up to the full 0.7 s sweep, which must end at the new width of 75 and not at
  // the old 1.
  seconds(0.35);
  EXPECT_DOUBLE_EQ(light.x(), 75);  // the left edge on the right edge
}

TEST_F(LightRectTest, ItTakesNoTouchesAndItsPictureIsShared) {
  auto l = make();
  EXPECT_FALSE(l->touchable());
  // Compares with a light of another size, so the texture cannot depend on the dimensions.
  EXPECT_EQ(l->getLight().texture(), LightRect(10, 10).getLight().texture());
}

TEST_F(LightRectTest, ALightDroppedMidGlintLeavesNothingBehind) {
  auto l = make();
  l->playCycleAnim(0.5);
  // The glint starts at 500 ms, so the light is dropped 100 ms into its sweep.
  clock.advance(600);
  // The stage holds a reference too, so both this removal and the reset are needed to let the
  // light go.
  l->removeFromParent();
  l.reset();
  clock.advance(3000);
  EXPECT_EQ(juggler().numAnimations(), 0);
}

TEST_F(LightRectTest, AGlintLightsTheButtonWhereItPassesAndNothingOutsideIt) {
  // A dark button at (100, 100), 80 x 40, on a dark stage.
  stage().setColor(0x202020);
  auto button = std::make_shared<velora::Quad>(80, 40, 0x303050);
  button->setPosition(100, 100);
  stage().addChild(button);
  auto l = make();
  l->setPosition(100, 100);
  // Red is the top byte of the pixel value, hence the shift by 24.
  auto red = [](SDL_Surface* s, int x, int y) { return velora::Screenshot::pixel(s, x, y) >> 24; };

  l->playAnim();
  seconds(0.2);
  const velora::Rect glint = l->getLight().getBounds(&stage());
  const int mid = static_cast<int>(glint.x + glint.width / 2);
  // The glint's middle must lie over the button, or the samples below would prove nothing.
  ASSERT_GT(mid, 100);
  ASSERT_LT(mid, 180);
  SDL_Surface* s = velora::Screenshot::render(*velora);
  ASSERT_NE(s, nullptr);
  EXPECT_GT(red(s, mid, 120), 0x30u + 20);  // lit
  // The button covers y 100 to 140, so 95 and 145 lie just outside it and must keep the stage's
  // red of 0x20. The mask is what holds the glint in.
  EXPECT_EQ(red(s, mid, 95), 0x20u);        // nothing above the button
  EXPECT_EQ(red(s, mid, 145), 0x20u);       // nor below it
  // The rendered surface belongs to the caller and has to be freed here.
  SDL_FreeSurface(s);
}
