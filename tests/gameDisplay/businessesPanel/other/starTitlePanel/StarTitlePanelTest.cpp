/*
 * Lights and darkens the stars of a title panel and checks what each star counts as against what
 * it shows. changeStars() sets how many are lit; newly lit stars grow in within 0.3 s, while stars
 * turned off wait a random delay and then burst. A burst runs on through later calls, which is why
 * the two states can differ for a while.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gameDisplay/businessesPanel/other/starTitlePanel/StarTitlePanel.h"
#include "gameDisplay/other/WidgetFixture.h"
#include "velora/Random.h"

namespace {

using gameDisplay::businessesPanel::other::starTitlePanel::Star;
using gameDisplay::businessesPanel::other::starTitlePanel::StarTitlePanel;

class StarTitlePanelTest : public widgettest::WidgetFixture {
 protected:
  StarTitlePanelTest() {
    panel = std::make_shared<StarTitlePanel>();
    stage().addChild(panel);
  }
  // The random source is static and outlives the fixture, so it is reset here for the tests that
  // follow.
  ~StarTitlePanelTest() override { velora::Random::setSource(nullptr); }

  // Checks both the state and the picture, because a star can count as on while it shows black.
  bool allDarkAtRest() const {
    for (int i = 0; i < StarTitlePanel::STARS; ++i) {
      const auto& p = panel->star(i).picture();
      if (panel->star(i).isWhite() || panel->star(i).showsWhite()) return false;
      if (p.scale() != Star::restScale() || p.alpha() != 1) return false;
    }
    return true;
  }

  std::shared_ptr<StarTitlePanel> panel;
};

TEST_F(StarTitlePanelTest, LightingThreeTogetherShowsOneRingAroundTheThird) {
  EXPECT_TRUE(allDarkAtRest());
  panel->changeStars(3);
  EXPECT_EQ(panel->litStars(), 3);
  const auto& first = panel->star(0).picture();
  EXPECT_TRUE(panel->star(0).showsWhite());
  EXPECT_DOUBLE_EQ(first.scale(), Star::ON_FROM_SCALE * Star::restScale());
  EXPECT_DOUBLE_EQ(first.alpha(), 0);
  EXPECT_FALSE(panel->star(3).isWhite());
  seconds(0.3);
  EXPECT_NEAR(first.scale(), Star::restScale(), 1e-9);
  EXPECT_NEAR(first.alpha(), 1, 1e-9);
  frames(1);
  // The ring is static and shared by the stars, so it can sit on one star at a time, here the last
  // of the three.
  EXPECT_EQ(Star::ring()->parent(), &panel->star(2));
  seconds(0.4);
  EXPECT_EQ(Star::ring()->parent(), nullptr);
  EXPECT_NEAR(Star::ring()->scale(), Star::RING_GROWTH, 1e-9);
}

TEST_F(StarTitlePanelTest, AllFiveLitThenOutBurstBetweenTheirDelaysAndEndDark) {
  // The earliest and the latest a star may wait.
  for (double r : {0.0, 0.9999}) {
    SCOPED_TRACE(r);
    velora::Random::setSource([r] { return r; });
    panel->changeStars(4);
    seconds(1);
    panel->changeStars(5);
    // No time passes between these two calls, so the fifth star is told to burst while it is still
    // growing in; it must finish growing first.
    panel->changeStars(0);
    EXPECT_EQ(panel->litStars(), 0);
    seconds(0.3);
    EXPECT_NEAR(panel->star(4).picture().alpha(), 1, 1e-9);
    EXPECT_TRUE(panel->star(4).showsWhite());
    seconds(0.4);
    // 0.7 s: none has begun to burst.
    EXPECT_NEAR(panel->star(0).picture().scale(), Star::restScale(), 1e-9);
    EXPECT_TRUE(panel->star(0).showsWhite());
    // This makes 1.52 s since the stars were turned off, enough for the longest wait and its
    // burst. The stars are dark again for the next round.
    seconds(0.82);
    EXPECT_TRUE(allDarkAtRest());
  }
}

TEST_F(StarTitlePanelTest, OnAgainBeforeTheBurstEndedShowsBlackUntilTheNextChange) {
  panel->changeStars(1);
  seconds(0.5);
  panel->changeStars(0);
  seconds(0.1);
  panel->changeStars(1);
  EXPECT_TRUE(panel->star(0).isWhite());
  // The burst still runs and leaves the star black although it counts as on.
  seconds(1.6);
  EXPECT_TRUE(panel->star(0).isWhite());
  EXPECT_FALSE(panel->star(0).showsWhite());
  // The count stays at 1, yet the call is not skipped: it brings the picture back in line with the
  // state.
  panel->changeStars(1);
  EXPECT_TRUE(panel->star(0).showsWhite());
  const auto& p = panel->star(0).picture();
  EXPECT_DOUBLE_EQ(p.scale(), Star::restScale());
  EXPECT_DOUBLE_EQ(p.alpha(), 1);
}

}  // namespace
