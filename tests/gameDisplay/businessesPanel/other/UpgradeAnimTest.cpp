/*
 * Runs one glare animation on the fixture's stage and checks its place, opacity and size at chosen
 * moments of a 0.7 s run. The constructor puts the animation on the stage, animate() starts it,
 * and seconds() and frames() then move time on. Both tests share expectAtStart(), which holds only
 * right after animate(), before time has passed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gameDisplay/businessesPanel/other/UpgradeAnim.h"
#include "gameDisplay/other/WidgetFixture.h"

namespace {

using gameDisplay::businessesPanel::other::UpgradeAnim;

class UpgradeAnimTest : public widgettest::WidgetFixture {
 protected:
  static constexpr double PW = 70, PH = 85;
  UpgradeAnimTest() {
    anim = std::make_shared<UpgradeAnim>(PW, PH);
    stage().addChild(anim);
  }
  // The quad's width is multiplied by the resting scale, since the glare has that scale while it
  // slides out.
  double halfGlare() const { return anim->glare().quadWidth() * UpgradeAnim::restScale() / 2; }
  void expectAtStart() const {
    EXPECT_TRUE(anim->visible());
    EXPECT_NE(anim->mask(), nullptr);
    EXPECT_DOUBLE_EQ(anim->glare().x(), PW / 2);
    EXPECT_DOUBLE_EQ(anim->glare().y(), PH / 2);
    EXPECT_DOUBLE_EQ(anim->glare().alpha(), 0);
    EXPECT_DOUBLE_EQ(anim->glare().scale(), 2 * UpgradeAnim::restScale());
  }
  std::shared_ptr<UpgradeAnim> anim;
};

TEST_F(UpgradeAnimTest, GlareFlashesInThenSlidesOutLeft) {
  ASSERT_NE(anim->glare().texture(), nullptr);
  EXPECT_FALSE(anim->visible());
  anim->animate();
  expectAtStart();
  seconds(0.2);
  EXPECT_NEAR(anim->glare().alpha(), UpgradeAnim::GLARE_ALPHA, 1e-9);
  EXPECT_NEAR(anim->glare().scale(), UpgradeAnim::restScale(), 1e-9);
  seconds(0.3);
  EXPECT_NEAR(anim->glare().x(), PW / 2, 1e-9);
  seconds(0.1);
  EXPECT_LT(anim->glare().x(), PW / 2);
  EXPECT_TRUE(anim->visible());
  // 0.7 s, give or take the frame in which the sums of frame times cross it.
  seconds(0.1);
  frames(1);
  // Its centre half its width beyond the left edge: out of the picture.
  EXPECT_NEAR(anim->glare().x(), -halfGlare(), 1e-9);
  EXPECT_FALSE(anim->visible());
  EXPECT_EQ(anim->mask(), nullptr);
}

TEST_F(UpgradeAnimTest, SecondCallWhilePlayingStartsItOver) {
  anim->animate();
  seconds(0.55);
  ASSERT_LT(anim->glare().x(), PW / 2);
  anim->animate();
  expectAtStart();
  // The first glare's end passes without hiding the second.
  seconds(0.3);
  // This is 0.85 s after the first call, past that run's end at 0.7 s, so an ending left over from
  // it would have hidden the picture by now.
  EXPECT_TRUE(anim->visible());
  EXPECT_NEAR(anim->glare().alpha(), UpgradeAnim::GLARE_ALPHA, 1e-9);
  seconds(0.4);
  frames(1);
  EXPECT_FALSE(anim->visible());
  EXPECT_EQ(anim->getPlayCount(), 2);
}

}  // namespace
