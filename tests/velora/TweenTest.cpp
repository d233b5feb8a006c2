/*
 * Steps a juggler by hand and checks the properties its tweens write, the callbacks they fire and
 * the moment they leave the juggler. The fixture's quad is the usual target and starts at the
 * origin, unscaled and opaque. Later tests change the juggler or drop the target while animations
 * are still pending.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "velora/Juggler.h"
#include "velora/Quad.h"
#include "velora/TextField.h"

using namespace velora;

namespace {

class TweenTest : public ::testing::Test {
 protected:
  std::shared_ptr<Quad> quad = std::make_shared<Quad>(10, 20, 0x000000);
  Juggler juggler;
  std::vector<std::string> log;
};

TEST_F(TweenTest, MovesFromStartValuesTakenAfterTheDelay) {
  auto t = juggler.tween(quad, 1.0);
  t->moveTo(100, 50).fadeTo(0).delay(0.5);
  t->onStart([&] { log.push_back("start x=" + std::to_string(static_cast<int>(quad->x()))); });
  t->onComplete([&] { log.push_back("complete"); });
  quad->setX(20);  // set during the delay: the tween starts from here
  juggler.advance(0.5);
  EXPECT_DOUBLE_EQ(quad->x(), 20);
  EXPECT_TRUE(log.empty());
  // A quarter of the play after the delay: x is 20 + 80 * 0.25 = 40, y is 12.5 and alpha 0.75.
  juggler.advance(0.25);
  EXPECT_DOUBLE_EQ(quad->x(), 40);
  EXPECT_DOUBLE_EQ(quad->y(), 12.5);
  EXPECT_DOUBLE_EQ(quad->alpha(), 0.75);
  EXPECT_TRUE(juggler.containsTweens(quad.get()));
  juggler.advance(10);
  EXPECT_DOUBLE_EQ(quad->x(), 100);
  EXPECT_DOUBLE_EQ(quad->alpha(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"start x=20", "complete"}));
  EXPECT_FALSE(juggler.containsTweens(quad.get()));
}

TEST_F(TweenTest, ScaleRotationSizeColourAndCustomProperties) {
  double custom = 1;
  auto t = juggler.tween(quad, 2.0, Transitions::easeIn);
  t->scaleTo(3).rotateTo(std::numbers::pi / 2).colorTo(0xff8000);
  t->animate([&] { return custom; }, [&](double v) { custom = v; }, 9);
  juggler.advance(1.0);  // eased half way: 0.125
  // Scale goes from 1 to 3, so an eighth of the way is 1 + 2 * 0.125; custom likewise gets 1 + 8 *
  // 0.125 = 2.
  EXPECT_DOUBLE_EQ(quad->scaleX(), 1.25);
  EXPECT_DOUBLE_EQ(quad->scaleY(), 1.25);
  EXPECT_DOUBLE_EQ(custom, 2);
  // Red is 255 * 0.125 = 31.875, rounded to 0x20, and green is 128 * 0.125 = 16, or 0x10.
  EXPECT_EQ(quad->color(), 0x201000u);  // each channel eased separately, rounded
  juggler.advance(1.0);
  EXPECT_EQ(quad->color(), 0xff8000u);
  EXPECT_NEAR(quad->rotation(), std::numbers::pi / 2, 1e-12);

  auto w = std::make_shared<Quad>(10, 20);
  juggler.tween(w, 1.0)->animate(TweenProperty::Width, 40).animate(TweenProperty::Height, 10);
  juggler.advance(1.0);
  EXPECT_DOUBLE_EQ(w->width(), 40);
  // Width is animated through the scale: 40 over the original 10 gives 4.
  EXPECT_DOUBLE_EQ(w->scaleX(), 4);
  EXPECT_DOUBLE_EQ(w->height(), 10);
}

TEST_F(TweenTest, RepeatsWithReverseAndCarriesOverTime) {
  auto t = juggler.tween(quad, 1.0);
  // The count includes the first play, so three plays make two repeats. The second runs backwards
  // and the third forwards, ending at 100.
  t->animate(TweenProperty::X, 100).repeatCount(3).reverse();
  int repeats = 0, completes = 0;
  t->onRepeat([&] { ++repeats; }).onComplete([&] { ++completes; });
  juggler.advance(1.25);  // into the second, backwards play
  EXPECT_DOUBLE_EQ(quad->x(), 75);
  juggler.advance(1.0);
  EXPECT_DOUBLE_EQ(quad->x(), 25);
  juggler.advance(5);
  EXPECT_DOUBLE_EQ(quad->x(), 100);
  EXPECT_EQ(repeats, 2);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(juggler.numAnimations(), 0);
}

TEST_F(TweenTest, RemovedTweensStopAndTornDownTargetsDoNotCrash) {
  auto other = std::make_shared<Quad>();
  juggler.tween(quad, 1.0)->moveTo(100, 0);
  juggler.tween(quad, 1.0)->fadeTo(0);
  juggler.tween(other, 1.0)->moveTo(100, 0);
  // Removes both tweens of this target and leaves the other object's tween running.
  juggler.removeTweens(quad.get());
  juggler.advance(0.5);
  EXPECT_DOUBLE_EQ(quad->x(), 0);
  EXPECT_DOUBLE_EQ(quad->alpha(), 1);
  EXPECT_DOUBLE_EQ(other->x(), 50);

  bool completed = false;
  juggler.tween(quad, 1.0)->moveTo(5, 5).onComplete([&] { completed = true; });
  // The pending tween must not keep the quad alive; it leaves the juggler without reporting
  // completion.
  quad.reset();  // the view is gone; its tween ends quietly
  juggler.advance(2);
  EXPECT_FALSE(completed);
  EXPECT_EQ(juggler.numAnimations(), 0);
}

TEST_F(TweenTest, CallbacksMayChangeTheJugglerWhileItAdvances) {
  auto first = juggler.tween(quad, 0.5);
  first->moveTo(10, 0).onComplete([&] {
    log.push_back("first");
    // Added during the advance: starts with the next one.
    juggler.tween(quad, 0.5)->moveTo(20, 0).onComplete([&] { log.push_back("second"); });
    // Removes the tween whose callback is running, so the juggler has to stand changes to its list
    // in mid-advance.
    juggler.remove(first.get());
  });
  // The first tween needs half of this second; the remaining half is not passed on to the new one.
  juggler.advance(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  EXPECT_EQ(juggler.numAnimations(), 1);
  juggler.advance(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  EXPECT_DOUBLE_EQ(quad->x(), 20);
}

TEST_F(TweenTest, PurgeDuringAnAdvanceDropsEverything) {
  int calls = 0;
  // Both calls fall due in the same advance. The purge runs first and must also stop the one that
  // was about to follow.
  juggler.delayCall([&] { juggler.purge(); }, 0.1);
  juggler.delayCall([&] { ++calls; }, 0.1);
  juggler.advance(1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(juggler.numAnimations(), 0);
}

TEST_F(TweenTest, DelayedCallsFireOnceAndCanBeRemoved) {
  int a = 0, b = 0;
  juggler.delayCall([&] { ++a; }, 0.5);
  auto handle = juggler.delayCall([&] { ++b; }, 0.5);
  juggler.advance(0.4);
  EXPECT_EQ(a, 0);
  juggler.remove(handle.get());
  juggler.advance(0.1);
  // Long past the due time, to show that the call does not fire again.
  juggler.advance(5);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  // The handle still owns the removed call, so its address is valid to ask about.
  EXPECT_FALSE(juggler.contains(handle.get()));
}

}  // namespace
