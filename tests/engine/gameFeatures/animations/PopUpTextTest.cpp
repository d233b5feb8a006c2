/*
 * Checks a layer that pops up short texts, each centred on a point, then drifting and fading until
 * its field is taken off the layer. The fields stay in a pool, and a later text takes a free one
 * before the pool grows. The tests advance a local juggler in frames of 1/60 s and inspect the
 * pool's fields directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/gameFeatures/animations/PopUpText.h"
#include "velora/Juggler.h"
#include "velora/TextField.h"

using engine::gameFeatures::animations::PopUpText;

namespace {

class PopUpTextTest : public ::testing::Test {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) juggler.advance(1.0 / 60);
  }
  velora::TextField& field(int i) { return *layer->pool()[i]; }
  velora::Juggler juggler;
  std::shared_ptr<PopUpText> layer = std::make_shared<PopUpText>(juggler);
};

}  // namespace

TEST_F(PopUpTextTest, TextIsCentredThenDriftsAndFadesOut) {
  // After the colour come the vertical drift, the duration in seconds, the horizontal drift, the
  // scale and the font size.
  layer->showText({100, 200}, "+5 $", "bangersBM", 0xffcc00, -50, 0.5, 20, 1, 14);
  ASSERT_EQ(layer->pool().size(), 1u);
  velora::TextField& f = field(0);
  EXPECT_EQ(f.parent(), layer.get());
  EXPECT_DOUBLE_EQ(f.height(), 15);
  EXPECT_DOUBLE_EQ(f.fontSize(), 14);
  EXPECT_NEAR(f.x() + f.width() / 2, 100, 1e-9);
  EXPECT_NEAR(f.y() + f.height() / 2, 200, 1e-9);
  EXPECT_FALSE(f.touchable());
  // Taken before any frame runs, so the drift can be measured from the start.
  const double x0 = f.x(), y0 = f.y();

  // 15 frames are 0.25 s of 0.5 s: half of the drift (20, -50) is (10, -25), and alpha is down to
  // a half.
  frames(15);  // half way, linear
  EXPECT_NEAR(f.alpha(), 0.5, 1e-9);
  EXPECT_NEAR(f.x(), x0 + 10, 1e-9);
  EXPECT_NEAR(f.y(), y0 - 25, 1e-9);
  // 31 frames in all, one more than the 30 that make 0.5 s, so rounding in the summed time cannot
  // leave the tween unfinished.
  frames(16);
  EXPECT_EQ(f.parent(), nullptr);
}

TEST_F(PopUpTextTest, PoolReusesFreeFieldsAndGrowsOnlyForOverlappingTexts) {
  layer->showText({50, 50}, "one", "f", 0x111111);
  // The first text is still showing, so a second field is needed.
  layer->showText({60, 60}, "two", "f", 0x222222);
  EXPECT_EQ(layer->pool().size(), 2u);
  frames(31);
  EXPECT_EQ(layer->numChildren(), 0);

  // Reuses slot 0, whose last text faded out. Text, font, colour, alpha, scale, skew and size must
  // therefore all be set again, or the old values would show through.
  layer->showText({70, 70}, "three", "g", 0x333333, -10, 1, 0, 2, 9, 0.3);
  EXPECT_EQ(layer->pool().size(), 2u);
  velora::TextField& f = field(0);
  EXPECT_EQ(f.text(), "three");
  EXPECT_EQ(f.fontName(), "g");
  EXPECT_EQ(f.color(), 0x333333u);
  EXPECT_DOUBLE_EQ(f.alpha(), 1);
  EXPECT_DOUBLE_EQ(f.scaleX(), 2);
  EXPECT_DOUBLE_EQ(f.skewX(), 0.3);
  EXPECT_DOUBLE_EQ(f.fontSize(), 9);
  // The centre must hold with the scale of 2 and the skew applied, so it depends on the size after
  // both.
  EXPECT_NEAR(f.x() + f.width() / 2, 70, 1e-9);
  EXPECT_EQ(field(1).parent(), nullptr);
}
