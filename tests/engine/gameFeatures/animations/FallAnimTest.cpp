/*
 * Checks an animation that drops the children of a container into place from above while they fade
 * in. Each test fills a box with quads, fixes the random source that sets the delays, calls play()
 * and advances a local juggler to chosen moments. Where a child stood before play() is where it
 * must land.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/gameFeatures/animations/FallAnim.h"
#include "velora/Juggler.h"
#include "velora/Quad.h"
#include "velora/Random.h"

using engine::gameFeatures::animations::FallAnim;

namespace {

class FallAnimTest : public ::testing::Test {
 protected:
  // Removes the test's random source, which is set through a static call and would otherwise carry
  // over into later tests.
  ~FallAnimTest() override { velora::Random::setSource(nullptr); }
  std::shared_ptr<velora::Quad> child(double y, double alpha = 1) {
    auto q = std::make_shared<velora::Quad>(10, 10);
    q->setY(y);
    q->setAlpha(alpha);
    box->addChild(q);
    return q;
  }
  velora::Juggler juggler;
  std::shared_ptr<velora::Sprite> box = std::make_shared<velora::Sprite>();
};

}  // namespace

TEST_F(FallAnimTest, EmptyContainerDoesNothing) {
  FallAnim fall(juggler, box);
  fall.play();
  EXPECT_EQ(juggler.numAnimations(), 0);
}

TEST_F(FallAnimTest, SingleChildStartsAtOnceAndLandsWhereItWas) {
  // A draw near 1 gives the longest delays. The first child has index 0, so its delay is 0
  // whatever is drawn.
  velora::Random::setSource([] { return 0.99; });
  auto a = child(30, 0.8);
  FallAnim fall(juggler, box);
  fall.play();
  // play() moves the child at once, before any frame: 30 - 100 = -70, with alpha 0 so that the
  // jump is not seen.
  EXPECT_DOUBLE_EQ(a->y(), -70);
  EXPECT_DOUBLE_EQ(a->alpha(), 0);
  juggler.advance(0.1);
  EXPECT_GT(a->alpha(), 0);  // no delay for the first child
  juggler.advance(0.3);
  EXPECT_NEAR(a->y(), 30, 1e-9);
  EXPECT_NEAR(a->alpha(), 0.8, 1e-9);
}

TEST_F(FallAnimTest, LaterChildrenWaitPartOfTheirShareOfTheTime) {
  velora::Random::setSource([] { return 0.5; });
  child(0);
  child(20);
  auto c = child(40);
  // Three children share 0.6 s, which gives the 0.2 s share used below.
  FallAnim fall(juggler, box, 0.6);
  fall.play();
  // Child 2 waits 2 * 0.5 * 0.2 = 0.2 s.
  juggler.advance(0.19);
  EXPECT_DOUBLE_EQ(c->alpha(), 0);
  juggler.advance(0.02);
  EXPECT_GT(c->alpha(), 0);
  // 0.61 s in all: the 0.2 s wait plus the whole fall.
  juggler.advance(0.4);
  EXPECT_NEAR(c->y(), 40, 1e-9);
}

TEST_F(FallAnimTest, ReplayMidFallKeepsEachChildsPlace) {
  velora::Random::setSource([] { return 0.0; });
  auto a = child(25);
  FallAnim fall(juggler, box);
  fall.play();
  juggler.advance(0.1);
  // The child is now between -75 and 25 and partly faded in. The second run must keep 25 and alpha
  // 1 as its targets; taking the current values would make the child land too high and too faint.
  fall.play();
  juggler.advance(0.5);
  EXPECT_NEAR(a->y(), 25, 1e-9);
  EXPECT_NEAR(a->alpha(), 1, 1e-9);
}
