/*
 * Checks an animation layer that bursts copies of a registered texture out from a start point,
 * flies them to a finish point and then removes them. The tests step a local juggler by hand and
 * replace the random source, so that burst times, offsets and flight times are known in advance.
 * Between steps they read position, scale and child count straight from the layer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/gameFeatures/animations/ExpansionAndMoving.h"
#include "velora/Image.h"
#include "velora/Juggler.h"
#include "velora/Random.h"
#include "velora/Texture.h"

using engine::gameFeatures::animations::ExpansionAndMoving;

namespace {

class ExpansionAndMovingTest : public ::testing::Test {
 protected:
  ExpansionAndMovingTest() {
    std::vector<std::uint32_t> px(16 * 16, 0xffffffff);
    layer->addTexture(velora::Texture::fromPixels(16, 16, px.data(), 1), "star", 0.5);
    // These two points serve the calls to anim() that pass only a key and a count.
    layer->setDefaultStartPoint({100, 200});
    layer->setFinishPoint({265, 15});
  }
  // The source is set through a static call and outlives the test. One test installs a lambda that
  // captures its locals by reference, so it must not stay installed after that test.
  ~ExpansionAndMovingTest() override { velora::Random::setSource(nullptr); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) juggler.advance(1.0 / 60);
  }
  velora::Image* copy(int i) const { return dynamic_cast<velora::Image*>(layer->getChildAt(i)); }

  // Declared before layer, whose initializer uses it; members are built in this order and
  // destroyed in reverse.
  velora::Juggler juggler;
  std::shared_ptr<ExpansionAndMoving> layer = std::make_shared<ExpansionAndMoving>(juggler);
};

struct SpreadCase {
  int num;
  double maxSpread, expected;
};

}  // namespace

TEST(ExpansionAndMovingSpread, GrowsWithTheCopiesUpToTheLargestSpread) {
  // The expected values fit min(20 + 5 * num, maxSpread): 3 copies give 35, or 30 under a limit of
  // 30. 16 copies reach 100 exactly, and 20 give 120 only when the limit allows it.
  const SpreadCase cases[] = {{1, 100, 25},   {3, 100, 35},   {16, 100, 100},
                              {20, 100, 100}, {20, 500, 120}, {3, 30, 30}};
  for (const SpreadCase& c : cases)
    EXPECT_DOUBLE_EQ(ExpansionAndMoving::spread(c.num, c.maxSpread), c.expected) << c.num;
}

TEST_F(ExpansionAndMovingTest, BurstSpreadsWithinHalfTheSpreadOnEachAxis) {
  // The offset is half the spread: 35 / 2 = 17.5 for 3 copies and 100 / 2 = 50 for 20, where the
  // limit of 100 applies.
  struct Case {
    int num;
    double random, offset;
  };
  // Random 0 pushes every copy to -d/2; a random just under 1 to just under +d/2.
  const Case cases[] = {{3, 0, -17.5}, {3, 0.999999, 17.5}, {20, 0, -50}, {20, 0.999999, 50}};
  for (const Case& c : cases) {
    // A constant source gives each copy the same draws, so one expected offset fits them all on
    // both axes.
    velora::Random::setSource([r = c.random] { return r; });
    layer->anim("star", c.num);
    ASSERT_EQ(layer->numChildren(), c.num);
    // The burst lasts 0.2 + random * 0.4 s.
    juggler.advance(0.2 + c.random * 0.4);
    for (int i = 0; i < c.num; ++i) {
      EXPECT_NEAR(copy(i)->x(), 100 + c.offset, 1e-3) << c.num;
      EXPECT_NEAR(copy(i)->y(), 200 + c.offset, 1e-3) << c.num;
      EXPECT_NEAR(copy(i)->scale(), 0.5, 1e-9);
      EXPECT_FALSE(copy(i)->touchable());
    }
    // 70 frames are about 1.17 s. The layer must be empty before the next case, whose child count
    // is compared with its own number of copies.
    frames(70);  // the flights end; the copies go
    EXPECT_EQ(layer->numChildren(), 0);
  }
}

TEST_F(ExpansionAndMovingTest, AllCopiesVanishWhenTheFastestArrives) {
  // Draws per copy: burst time, dx, dy, angle, direction; then one flight time per copy.
  std::vector<double> draws;
  // Five draws for each of 4 copies, 20 in all. The burst time draw of 0 gives the shortest burst,
  // 0.2 s, and the 0.5 draws put dx and dy in the middle of their range.
  for (int i = 0; i < 4; ++i) draws.insert(draws.end(), {0.0, 0.5, 0.5, 0.0, 0.0});
  draws.insert(draws.end(), {0.9, 0.5, 0.1, 0.8});  // the third copy flies in 0.63 s
  size_t next = 0;
  // Draws beyond the 24 listed get 0.5 instead of reading past the end of the vector.
  velora::Random::setSource([&] { return next < draws.size() ? draws[next++] : 0.5; });
  layer->anim("star", 4, velora::Point{50, 50}, velora::Point{250, 20}, 2);
  frames(13);                                // 0.2 s and a frame: the bursts have ended
  EXPECT_NEAR(copy(0)->scale(), 1.0, 1e-9);  // registered 0.5 times 2
  // Counted until the layer empties: every copy stays until the fastest flight (0.63 s) ends.
  int frame = 13;
  // Stops at the first frame on which the count differs from 4, so the check for 0 below fails if
  // the copies leave one by one. The limit of 200 frames ends the loop if none leaves.
  while (layer->numChildren() == 4 && frame < 200) {
    frames(1);
    ++frame;
  }
  EXPECT_EQ(layer->numChildren(), 0);
  EXPECT_NEAR(frame / 60.0, 0.2 + 0.63, 3.0 / 60);
  // The tweens of the three slower copies must be gone too, not just their images.
  EXPECT_EQ(juggler.numAnimations(), 0);
}

TEST_F(ExpansionAndMovingTest, UnknownKeyShowsNothingAndTheFirstOfTwoKeysWins) {
  layer->anim("coin", 5);
  EXPECT_EQ(layer->numChildren(), 0);
  std::vector<std::uint32_t> px(4, 0xffffffff);
  // Registers the same key again with scale 3; the copy below still has scale 0.5 from the
  // fixture's registration.
  layer->addTexture(velora::Texture::fromPixels(2, 2, px.data(), 1), "star", 3);
  velora::Random::setSource([] { return 0.0; });
  layer->anim("star", 1);
  juggler.advance(0.2);
  EXPECT_NEAR(copy(0)->scale(), 0.5, 1e-9);
}

TEST_F(ExpansionAndMovingTest, LayerGoneMidFlightLeavesTheClockSafe) {
  layer->anim("star", 6);
  frames(20);
  // The juggler lives on and is advanced for another 2 s, so tweens started by the layer must cope
  // with its being gone and still leave the juggler empty.
  layer.reset();
  frames(120);
  EXPECT_EQ(juggler.numAnimations(), 0);
}
