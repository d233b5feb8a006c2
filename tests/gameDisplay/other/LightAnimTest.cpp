// The looping glow: one cycle, its loop and its end.
#include <gtest/gtest.h>

#include <memory>

#include "WidgetFixture.h"
#include "gameDisplay/other/LightAnim.h"

using gameDisplay::other::LightAnim;

namespace {

class LightAnimTest : public widgettest::WidgetFixture {
 protected:
  // The glow is 72 wide and 36 high, and the band positions in the tests follow from that height.
  std::shared_ptr<LightAnim> make(bool withMask = true) {
    auto g = std::make_shared<LightAnim>(72, 36, withMask);
    stage().addChild(g);
    return g;
  }
};

}  // namespace

TEST_F(LightAnimTest, ItStartsHiddenAndABandRisesThroughWhileTheFlashComesAndGoes) {
  auto g = make();
  EXPECT_FALSE(g->visible());
  g->play();
  EXPECT_TRUE(g->visible());
  ASSERT_NE(g->getMask(), nullptr);
  EXPECT_EQ(g->mask().get(), g->getMask());
  const velora::Sprite& band = g->getBand();
  EXPECT_DOUBLE_EQ(band.y(), 36);  // just below the bottom edge
  EXPECT_DOUBLE_EQ(band.alpha(), 1);
  EXPECT_DOUBLE_EQ(band.height(), 9);
  EXPECT_DOUBLE_EQ(g->getFlash().alpha(), 0);
  // The flash peaks at 0.25 after 0.2 s, while the band is still rising.
  seconds(0.2);
  EXPECT_NEAR(g->getFlash().alpha(), 0.25, 1e-9);
  seconds(0.1);
  // At 0.3 s the band, 9 high, has climbed 36 + 9 = 45 units and faded out. The flash goes on
  // fading until the cycle ends at 1 s.
  EXPECT_NEAR(band.y(), -9, 1e-9);  // just above the top edge
  EXPECT_NEAR(band.alpha(), 0, 1e-9);
  seconds(0.5);
  EXPECT_GT(g->getFlash().alpha(), 0);
  EXPECT_LT(g->getFlash().alpha(), 0.25);
  frames(11);  // 0.983 s
  EXPECT_LT(g->getFlash().alpha(), 0.01);
  frames(1);  // 1 s: the next cycle starts at the bottom again
  EXPECT_NEAR(band.y(), 36, 1e-9);
  EXPECT_NEAR(band.alpha(), 1, 1e-9);
  // Lands 0.2 s into a later cycle, so any drift added by each restart would show. The band has
  // then covered 45 * 0.2 / 0.3 = 30 units and stands at y 6.
  seconds(10.2);  // cycles keep to one a second
  EXPECT_NEAR(g->getFlash().alpha(), 0.25, 1e-9);
  EXPECT_NEAR(band.y(), 36 - 45 * 0.2 / 0.3, 1e-9);
}

// Two quads of 4.5 make up the 9-high band. The upper one goes from clear to opaque and the lower
// one back again, so the opaque sides meet in the middle.
TEST_F(LightAnimTest, TheBandIsOpaqueAlongItsMiddleAndClearAtItsEdges) {
  auto g = make();
  const velora::Sprite& band = g->getBand();
  ASSERT_EQ(band.numChildren(), 2);
  auto* upper = dynamic_cast<velora::Quad*>(band.getChildAt(0));
  auto* lower = dynamic_cast<velora::Quad*>(band.getChildAt(1));
  ASSERT_TRUE(upper && lower);
  EXPECT_DOUBLE_EQ(upper->quadWidth(), 72);
  EXPECT_DOUBLE_EQ(upper->quadHeight(), 4.5);
  EXPECT_DOUBLE_EQ(lower->y(), 4.5);
  EXPECT_EQ(upper->color(), 0xFFEE90u);
  EXPECT_EQ(upper->blendMode(), velora::BlendMode::Add);
  EXPECT_DOUBLE_EQ(upper->vertexAlpha(0), 0);
  EXPECT_DOUBLE_EQ(upper->vertexAlpha(2), 1);
  EXPECT_DOUBLE_EQ(lower->vertexAlpha(0), 1);
  EXPECT_DOUBLE_EQ(lower->vertexAlpha(3), 0);
  EXPECT_EQ(g->getFlash().color(), 0xFFEE90u);
  EXPECT_EQ(g->getFlash().blendMode(), velora::BlendMode::Add);
}

TEST_F(LightAnimTest, StopBetweenTwoCyclesEndsTheLoop) {
  auto g = make();
  g->play();
  // A full second ends on the seam between cycles, where stop() has to prevent the next one as
  // well as clear the current one.
  seconds(1);
  g->stop();
  EXPECT_FALSE(g->visible());
  EXPECT_FALSE(g->isPlaying());
  EXPECT_EQ(g->getBand().parent(), nullptr);
  EXPECT_EQ(g->getFlash().parent(), nullptr);
  EXPECT_EQ(g->mask(), nullptr);
  // Long enough for three more cycles, had the loop survived.
  seconds(3);
  EXPECT_FALSE(g->visible());
  EXPECT_EQ(g->getBand().parent(), nullptr);
  EXPECT_EQ(juggler().numAnimations(), 0);

  g->play();  // and it can start again
  EXPECT_TRUE(g->visible());
  seconds(0.2);
  EXPECT_NEAR(g->getFlash().alpha(), 0.25, 1e-9);
}

TEST_F(LightAnimTest, WithoutAMaskTheBandShowsBeyondTheRectangle) {
  auto g = make(false);
  g->play();
  EXPECT_EQ(g->getMask(), nullptr);
  EXPECT_EQ(g->mask(), nullptr);
  // The band starts at y 36, outside the rectangle, and nothing clips it there.
  EXPECT_DOUBLE_EQ(g->getBand().y(), 36);
}

TEST_F(LightAnimTest, PlayingAgainRestartsTheOneLoop) {
  auto g = make();
  g->play();
  seconds(0.5);
  g->play();
  EXPECT_DOUBLE_EQ(g->getBand().y(), 36);
  frames(1);
  // A second loop running beside the first would make this 2.
  EXPECT_EQ(juggler().numAnimations(), 1);
}
