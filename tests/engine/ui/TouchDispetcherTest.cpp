/*
 * Drives a touch router wrapped around a display object and checks what it reports: a start,
 * moves, a tap when the finger ends close to where it began, and an end. The fixture's listeners
 * append each event type to a log, so tests can compare the order of events and not just their
 * number. Other tests read the router's remembered points and target, or wrap further objects to
 * see how touches pass between nested routers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/TouchDispetcher.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TouchEvent.h"

using engine::ui::TouchDispetcher;

namespace {

// One router around a 200 by 200 box whose corner is at (50, 50). Stage points such as (100, 100)
// are therefore well inside it.
class TouchDispetcherTest : public uitest::UiFixture {
 protected:
  TouchDispetcherTest() {
    box = std::make_shared<velora::Quad>(200, 200);
    box->setPosition(50, 50);
    stage().addChild(box);
    router = std::make_shared<TouchDispetcher>(box.get());
    for (const char* type : {TouchDispetcher::TOUCH_STARTED, TouchDispetcher::TOUCH_MOVED,
                             TouchDispetcher::TOUCH, TouchDispetcher::TOUCH_ENDED})
      router->on(type, [this, type](velora::Event&) { log.push_back(type); });
  }

  std::shared_ptr<velora::Quad> box;
  std::shared_ptr<TouchDispetcher> router;
  std::vector<std::string> log;
};

// An end point relative to the start, and whether the release there must send a tap.
struct EndCase {
  double dx, dy;
  bool tap;
};

}  // namespace

TEST_F(TouchDispetcherTest, TapIsDecidedByTheDistanceFromStartToEnd) {
  // The limit is 15 in a straight line and is itself no tap: (9, 12) is exactly 15 away although
  // neither axis comes near it. For (-10.6, 10.6) the squares sum to 224.72, just under 225.
  const EndCase cases[] = {
      {0, 0, true},         {14.9, 0, true}, {0, -14.9, true},
      {15, 0, false},       {9, 12, false},  {-10.6, 10.6, true},  // 14.99 away
      {10.7, -10.7, false},                                        // 15.13 away
  };
  for (const EndCase& c : cases) {
    // One router serves all the cases, so the log is emptied to hold just the current touch.
    log.clear();
    down(100, 100);
    up(100 + c.dx, 100 + c.dy);
    std::vector<std::string> expected{TouchDispetcher::TOUCH_STARTED};
    if (c.tap) expected.push_back(TouchDispetcher::TOUCH);
    expected.push_back(TouchDispetcher::TOUCH_ENDED);
    EXPECT_EQ(log, expected) << "end at (" << c.dx << ", " << c.dy << ")";
  }
}

TEST_F(TouchDispetcherTest, AnExcursionThatComesBackIsATap) {
  down(60, 100);
  moveTo(160, 100);  // 100 units away, and beyond the box
  moveTo(300, 100);
  // Back to 3 across and 2 down from the start, about 3.6 away. The distance reached on the way
  // doesn't count.
  moveTo(63, 102);
  up(63, 102);
  // Guards the index below, which would wrap around on a shorter log. Just the last two entries
  // are compared, so the number of moves is left open.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], TouchDispetcher::TOUCH);
  EXPECT_EQ(log.back(), TouchDispetcher::TOUCH_ENDED);
}

TEST_F(TouchDispetcherTest, MovementSumsTheMovesAndResetsAtTheNextStart) {
  down(100, 100);
  EXPECT_EQ(router->getTargetObject(), box.get());
  EXPECT_EQ(router->getBeginGlobalPoint(), (velora::Point{100, 100}));
  moveTo(103, 98);
  EXPECT_EQ(router->getLastMove(), (velora::Point{3, -2}));
  // The last move is measured from the previous position and not from the start: (4, 5) from (103,
  // 98). Added to (3, -2) it gives the total of (7, 3).
  moveTo(107, 103);
  EXPECT_EQ(router->getLastMove(), (velora::Point{4, 5}));
  EXPECT_EQ(router->getMovement(), (velora::Point{7, 3}));
  up(107, 103);
  EXPECT_EQ(router->getMovement(), (velora::Point{7, 3}));  // kept between touches
  down(120, 120);
  EXPECT_EQ(router->getMovement(), (velora::Point{0, 0}));
  EXPECT_EQ(router->getBeginGlobalPoint(), (velora::Point{120, 120}));
}

TEST_F(TouchDispetcherTest, MovementIsInTheWrappedObjectsCoordinates) {
  // At scale 2 a stage distance covers half as many units inside the box, so (6, -10) becomes (3,
  // -5).
  box->setScale(2);
  down(100, 100);
  moveTo(106, 90);
  EXPECT_EQ(router->getMovement(), (velora::Point{3, -5}));
}

TEST_F(TouchDispetcherTest, TouchesOfDescendantsArriveAndTheHitObjectIsTheTarget) {
  auto group = std::make_shared<velora::Sprite>();
  auto child = std::make_shared<velora::Quad>(20, 20);
  child->setPosition(300, 300);
  group->addChild(child);
  stage().addChild(group);
  // Wraps the parent while the finger lands on the child, so the touch has to bubble up to be
  // heard.
  TouchDispetcher groupRouter(group.get());
  int taps = 0;
  groupRouter.on(TouchDispetcher::TOUCH, [&](velora::Event&) { ++taps; });
  tap(310, 310);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(groupRouter.getTargetObject(), child.get());
}

TEST_F(TouchDispetcherTest, ASecondPointerChangesNothing) {
  down(100, 100);
  // A touch with another id is built by hand and dispatched straight to the box while the first
  // finger is still down. If it were taken as a new start, the begin point would jump to (200,
  // 200) and a second start would be logged.
  velora::Touch other;
  other.id = 1;
  other.phase = velora::TouchPhase::Began;
  other.globalX = other.globalY = 200;
  other.target = box;
  velora::TouchEvent e({other});
  box->dispatchEvent(e);
  EXPECT_EQ(router->getBeginGlobalPoint(), (velora::Point{100, 100}));
  EXPECT_EQ(log, std::vector<std::string>{TouchDispetcher::TOUCH_STARTED});
}

TEST_F(TouchDispetcherTest, WithoutBubblesTheAncestorsHearNothing) {
  auto list = std::make_shared<velora::Sprite>();
  auto knob = std::make_shared<velora::Quad>(40, 40);
  knob->setPosition(300, 400);
  list->addChild(knob);
  stage().addChild(list);
  TouchDispetcher listRouter(list.get());
  TouchDispetcher knobRouter(knob.get());
  int listEvents = 0;
  for (const char* type :
       {TouchDispetcher::TOUCH_STARTED, TouchDispetcher::TOUCH_MOVED, TouchDispetcher::TOUCH_ENDED})
    listRouter.on(type, [&](velora::Event&) { ++listEvents; });

  // With bubbling off, the inner router keeps the touch from the list around it but still measures
  // its own movement.
  knobRouter.setBubbles(false);
  down(310, 410);
  moveTo(310, 470);
  up(310, 470);
  EXPECT_EQ(listEvents, 0);
  EXPECT_EQ(knobRouter.getMovement(), (velora::Point{0, 60}));

  knobRouter.setBubbles(true);
  down(310, 410);
  moveTo(310, 470);
  up(310, 470);
  // One start, one move and one end reach the list again.
  EXPECT_EQ(listEvents, 3);
}

TEST_F(TouchDispetcherTest, DestroyStopsEverything) {
  // Destroying must also take the router's listener off the box. Otherwise the box would go on
  // calling it for later touches.
  router->destroy();
  tap(100, 100);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(router->getTargetObject(), nullptr);
  EXPECT_FALSE(box->hasEventListener(velora::TouchEvent::TOUCH));
}

TEST_F(TouchDispetcherTest, ATapHandlerMayThrowTheRouterAway) {
  // Added after the logging listener, so the tap is in the log before the router goes. The handler
  // also drops the test's reference in the middle of the dispatch, and the end event must then not
  // be sent.
  router->on(TouchDispetcher::TOUCH, [this](velora::Event&) {
    router->destroy();
    router.reset();
  });
  tap(100, 100);
  EXPECT_EQ(router, nullptr);
  EXPECT_EQ(log,
            (std::vector<std::string>{TouchDispetcher::TOUCH_STARTED, TouchDispetcher::TOUCH}));
}
