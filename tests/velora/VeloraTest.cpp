/*
 * Runs the whole framework without a real window: pointer, key and wheel input go in through its
 * methods, the clock is advanced by hand, and rendering goes to a painter that records what it is
 * told. Input reaches display objects as events that bubble to the stage, while pending moves and
 * enter-frame events wait for a frame of the clock. Rendering tests compare the recorded draws,
 * clips and cached pictures. The last test covers several frameworks at once and the order in
 * which one is torn down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "velora/BlurFilter.h"
#include "velora/Canvas.h"
#include "velora/Clock.h"
#include "velora/EnterFrameEvent.h"
#include "velora/KeyboardEvent.h"
#include "velora/Quad.h"
#include "velora/RecordingPainter.h"
#include "velora/TouchEvent.h"
#include "velora/Velora.h"

using namespace velora;

namespace {

// A 100 x 200 stage in a 300 x 400 window: scale 2, bars of 50 pixels left and right.
class VeloraTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so v receives its clock as an argument and not by
  // being current.
  VeloraTest() { clock.makeCurrent(); }
  void SetUp() override {
    button = std::make_shared<Quad>(20, 20);
    button->setPosition(10, 10);
    v.stage().addChild(button);
  }
  // Logs every touch that reaches obj as "name:phase@x,y" (stage units).
  void logTouches(DisplayObject& obj, std::string name) {
    // The listener keeps a copy of the name but only a reference to obj, which therefore has to
    // exist while events can reach it.
    obj.on(TouchEvent::TOUCH, [this, name, &obj](Event& e) {
      auto& te = static_cast<TouchEvent&>(e);
      // Null when no touch concerns obj. A touch on a child counts for its parent, which is how
      // the stage logs touches on the button.
      const Touch* t = te.getTouch(&obj);
      if (!t) return;
      // Any phase other than began and moved is logged as ended.
      const char* phase = t->phase == TouchPhase::Began   ? "began"
                          : t->phase == TouchPhase::Moved ? "moved"
                                                          : "ended";
      log.push_back(name + ":" + phase + "@" + std::to_string(static_cast<int>(t->globalX)) + "," +
                    std::to_string(static_cast<int>(t->globalY)));
    });
  }
  Clock clock;
  // Must stay below clock: its initialiser takes the clock's address, and reverse destruction then
  // ends the framework before the clock.
  Velora v{100, 200, 300, 400, &clock};
  std::shared_ptr<Quad> button;
  std::vector<std::string> log;
};

TEST_F(VeloraTest, ViewportKeepsTheAspectAndConvertsWindowPixels) {
  EXPECT_DOUBLE_EQ(v.pixelsPerUnit(), 2);
  EXPECT_EQ(v.stage().viewport(), (Rect{50, 0, 200, 400}));
  // The left bar is taken off and the scale divided out: (70 - 50) / 2 = 10 and 40 / 2 = 20.
  Point p = v.stage().windowToStage(70, 40);
  EXPECT_DOUBLE_EQ(p.x, 10);
  EXPECT_DOUBLE_EQ(p.y, 20);
  int resizes = 0;
  v.stage().on(Stage::RESIZE, [&](Event&) { ++resizes; });
  // The scales would be 4 across and 1 down. The smaller wins, and the 100 pixels of width are
  // centred with 150 on either side.
  v.resize(400, 200);  // landscape: the height decides
  EXPECT_EQ(resizes, 1);
  EXPECT_DOUBLE_EQ(v.pixelsPerUnit(), 1);
  EXPECT_EQ(v.stage().viewport(), (Rect{150, 0, 100, 200}));
  // Now the width allows 1 and the height 5, so the 200 pixels of height sit 400 below the top.
  v.resize(100, 1000);  // tall: bars above and below
  EXPECT_EQ(v.stage().viewport(), (Rect{0, 400, 100, 200}));
}

TEST_F(VeloraTest, DragThatLeavesItsObjectStaysCapturedAndMovesAreMerged) {
  logTouches(*button, "button");
  logTouches(v.stage(), "stage");
  // This call takes window pixels; the calls ending in To and At take stage units.
  v.touchDown(50 + 2 * 15, 2 * 15);  // window pixels: stage (15, 15)
  v.touchMoveTo(40, 40);
  v.touchMoveTo(60, 90);  // merged with the one before: only the latest is delivered
  // Just the two began entries so far: moves wait for the next frame, whereas a touch down is
  // delivered at once.
  EXPECT_EQ(log.size(), 2u);
  clock.advance(Clock::FRAME_MS);
  v.touchMoveTo(80, 150);
  v.touchUpAt(90, 190);  // the end flushes the pending move first
  EXPECT_EQ(log, (std::vector<std::string>{"button:began@15,15", "stage:began@15,15",
                                           "button:moved@60,90", "stage:moved@60,90",
                                           "button:moved@80,150", "stage:moved@80,150",
                                           "button:ended@90,190", "stage:ended@90,190"}));
  // A touch on empty canvas goes to the stage.
  log.clear();
  v.touchDownAt(90, 190);
  EXPECT_EQ(log, (std::vector<std::string>{"stage:began@90,190"}));
}

TEST_F(VeloraTest, MovementIsReportedInTheListenersSpace) {
  auto holder = std::make_shared<Sprite>();
  // At half scale one stage unit is two of the knob's, so a movement of (3, -2) on the stage is
  // reported as (6, -4).
  holder->setScale(0.5);
  auto knob = std::make_shared<Quad>(100, 100);
  holder->addChild(knob);
  v.stage().addChild(holder);
  std::vector<Point> moves;
  knob->on(TouchEvent::TOUCH, [&](Event& e) {
    if (const Touch* t = static_cast<TouchEvent&>(e).getTouch(knob.get(), TouchPhase::Moved))
      moves.push_back(t->getMovement(knob.get()));
  });
  v.touchDownAt(40, 40);
  v.touchMoveTo(43, 38);
  clock.advance(Clock::FRAME_MS);
  v.touchMoveTo(47, 43);
  clock.advance(Clock::FRAME_MS);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0], (Point{6, -4}));
  // Counted from the last delivered position, (43, 38), and not from where the touch began: (4, 5)
  // doubled.
  EXPECT_EQ(moves[1], (Point{8, 10}));
}

TEST_F(VeloraTest, OtherPointerKindDuringAGestureIsIgnored) {
  logTouches(v.stage(), "stage");
  // The finger owns the gesture until it lifts, so the mouse's down, move and up below leave no
  // entry.
  v.touchDownAt(50, 50, PointerKind::Finger);
  v.touchDownAt(60, 60, PointerKind::Mouse);
  v.touchMoveTo(70, 70, PointerKind::Mouse);
  v.touchUpAt(70, 70, PointerKind::Mouse);
  clock.advance(Clock::FRAME_MS);
  EXPECT_TRUE(v.touching());
  v.touchUpAt(55, 55, PointerKind::Finger);
  EXPECT_EQ(log, (std::vector<std::string>{"stage:began@50,50", "stage:ended@55,55"}));
}

TEST_F(VeloraTest, TargetRemovedDuringItsTouchStillGetsTheEnd) {
  logTouches(*button, "button");
  // The listener takes a plain pointer, because a shared one stored in the button's own listener
  // would keep the button alive for good.
  Quad* raw = button.get();
  button->on(TouchEvent::TOUCH, [raw](Event&) { raw->removeFromParent(); });
  std::weak_ptr<Quad> weak = button;
  v.touchDownAt(15, 15);
  // Already off the stage and now without the test's reference, the button is held by the running
  // touch alone. Its listener runs once more at the end, so removal without a parent has to be
  // harmless.
  button.reset();
  EXPECT_FALSE(weak.expired());  // held until the touch ends
  v.touchUpAt(15, 15);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(log, (std::vector<std::string>{"button:began@15,15", "button:ended@15,15"}));
}

TEST_F(VeloraTest, FramesDeliverEnterFrameAndAdvanceTheJuggler) {
  int frames = 0;
  double passed = 0;
  auto offStage = std::make_shared<Quad>();
  offStage->on(EnterFrameEvent::ENTER_FRAME, [&](Event&) { ADD_FAILURE() << "not on stage"; });
  button->on(EnterFrameEvent::ENTER_FRAME, [&](Event& e) {
    ++frames;
    passed += static_cast<EnterFrameEvent&>(e).passedTime();
  });
  v.juggler().tween(offStage, 1.0)->moveTo(60, 0);  // tweens run off stage too
  // One second in steps of 10 ms gives 60 frames, and their passed times must add up to that
  // second.
  for (int i = 0; i < 100; ++i) clock.advance(10);
  EXPECT_EQ(frames, 60);
  EXPECT_NEAR(passed, 1.0, 1e-9);
  EXPECT_DOUBLE_EQ(offStage->x(), 60);
}

TEST_F(VeloraTest, StageEventsWheelKeysActivationAndSoftKeyboard) {
  std::vector<std::string> got;
  Stage& s = v.stage();
  s.on(Stage::MOUSE_WHEEL,
       [&](Event& e) { got.push_back("wheel " + std::to_string(*e.dataAs<int>())); });
  s.on(KeyboardEvent::KEY_UP, [&](Event& e) {
    auto& k = static_cast<KeyboardEvent&>(e);
    got.push_back("key " + std::to_string(k.keyCode()) + "/" + std::to_string(k.charCode()));
  });
  s.on(Stage::DEACTIVATE, [&](Event&) { got.push_back("deactivate"); });
  s.on(Stage::ACTIVATE, [&](Event&) { got.push_back("activate"); });
  bool keyboard = false;
  s.setSoftKeyboardHandler([&](bool show) { keyboard = show; });
  v.wheel(-3);
  v.keyUp(65, 97);
  v.deactivate();
  // A repeated deactivation sends no second event, so the list below has a single entry for it.
  v.deactivate();  // already inactive
  v.activate();
  s.requestSoftKeyboard(true);
  EXPECT_EQ(got, (std::vector<std::string>{"wheel -3", "key 65/97", "deactivate", "activate"}));
  EXPECT_TRUE(keyboard);
}

TEST_F(VeloraTest, RenderSkipsHiddenTreesAndAppliesAlphaAndBlend) {
  RecordingPainter p;
  button->setColor(0x112233);
  button->setAlpha(0.5);
  button->setBlendMode(BlendMode::Add);
  auto hidden = std::make_shared<Quad>();
  hidden->setVisible(false);
  auto clear = std::make_shared<Quad>();
  clear->setAlpha(0);
  v.stage().addChild(hidden);
  v.stage().addChild(clear);
  v.render(p);
  // The hidden quad and the fully transparent one leave no draw at all.
  ASSERT_EQ(p.draws.size(), 2u);  // the canvas colour, then the button
  const auto& d = p.draws[1];
  EXPECT_EQ(d.blend, BlendMode::Add);
  ASSERT_EQ(d.vertices.size(), 4u);
  // Half of 255 is 127.5, rounded up to 128, which is the 0x80 in the lowest byte.
  EXPECT_EQ(d.vertices[0].rgba, 0x11223380u);
  // The last vertex is the bottom right corner: position 10 plus size 20.
  EXPECT_FLOAT_EQ(d.vertices[3].x, 30);
  EXPECT_FLOAT_EQ(d.vertices[3].y, 30);
}

TEST_F(VeloraTest, MasksClipByRectangleOrPolygon) {
  RecordingPainter p;
  auto mask = std::make_shared<Quad>(10, 5);
  mask->setPosition(2, 3);
  button->setMask(mask);  // a free mask: in the button's space
  v.render(p);
  ASSERT_EQ(p.clipRects.size(), 1u);
  // The mask has no parent, so its (2, 3) is added to the button's (10, 10).
  EXPECT_EQ(p.clipRects[0], (Rect{12, 13, 10, 5}));
  // The first draw is the canvas colour, outside any clip; the clip opens just before the button
  // and is popped after it.
  EXPECT_EQ(p.log, (std::vector<std::string>{"draw", "rect", "draw", "pop"}));

  p.reset();
  // Once turned, the mask is no longer an upright rectangle, so its four corners have to be passed
  // as a polygon.
  mask->setRotation(0.3);
  v.render(p);
  ASSERT_EQ(p.clipPolygons.size(), 1u);
  EXPECT_EQ(p.clipPolygons[0].size(), 4u);

  p.reset();
  auto shape = std::make_shared<Canvas>();
  shape->drawCircle(10, 10, 5);
  button->setMask(shape);
  v.render(p);
  ASSERT_EQ(p.clipPolygons.size(), 1u);
  EXPECT_GT(p.clipPolygons[0].size(), 8u);
}

TEST_F(VeloraTest, CachedBlurKeepsItsPictureUntilCleared) {
  RecordingPainter p;
  auto blur = std::make_shared<BlurFilter>(4, 0.5);
  blur->cache();
  button->setFilter(blur);
  v.render(p);
  v.render(p);
  // Two renders, one picture: the second reuses what the first made.
  EXPECT_EQ(p.cachedDrawsMade, 1);
  // Clearing drops the picture, and asking for the cache again makes the next render build a new
  // one.
  blur->clearCache();
  blur->cache();
  v.render(p);
  EXPECT_EQ(p.cachedDrawsMade, 2);
  // A painter that can't cache draws the object directly.
  RecordingPainter plain;
  plain.canCache = false;
  v.render(plain);
  EXPECT_EQ(plain.draws.size(), 2u);
}

TEST_F(VeloraTest, CachedFilterAsksForWhatIsOnTheStageAndLetsItsPictureGo) {
  // Reaching past the stage's bottom (200 units), as a long list does.
  auto list = std::make_shared<Quad>(50, 400);
  // The list spans 100 to 500 on a stage that ends at 200, so the cached region is cut to a height
  // of 100.
  list->setPosition(10, 100);
  v.stage().addChild(list);
  auto blur = std::make_shared<BlurFilter>(0, 0.25);
  blur->cache();
  list->setFilter(blur);
  RecordingPainter p;
  v.render(p);
  v.render(p);
  EXPECT_EQ(p.cachedDrawsMade, 1);
  // The region is passed on at every render, even when the picture already exists, and it must
  // stay the same for reuse.
  ASSERT_EQ(p.cachedRegions.size(), 2u);
  EXPECT_EQ(p.cachedRegions[0], (Rect{10, 100, 50, 100}));
  EXPECT_EQ(p.cachedRegions[1], p.cachedRegions[0]);
  // The filter taken off: the picture is given up once, and the list is drawn live.
  list->setFilter(nullptr);
  p.reset();
  v.render(p);
  std::size_t live = p.draws.size();
  // The painter is not reset between these two renders, so the counts below cover both: twice the
  // draws, but a single invalidate.
  v.render(p);
  EXPECT_EQ(std::count(p.log.begin(), p.log.end(), "invalidate"), 1);
  EXPECT_EQ(std::count(p.log.begin(), p.log.end(), "cached"), 0);
  EXPECT_EQ(p.draws.size(), 2 * live);
  bool listDrawn = false;
  // The list is recognised by its top edge at 100; the canvas starts at 0 and the button at 10.
  for (const auto& d : p.draws) listDrawn = listDrawn || (d.vertices[0].y == 100.0f);
  EXPECT_TRUE(listDrawn);
}

}  // namespace

TEST(VeloraLifetime, TeardownHooksRunAfterTheTreeAndTheCurrentFrameworkStepsBack) {
  // Declared before the frameworks that hold their addresses, so the clocks outlive them.
  Clock firstClock, secondClock;
  auto first = std::make_unique<Velora>(100, 100, 100, 100, &firstClock);
  auto second = std::make_unique<Velora>(100, 100, 100, 100, &secondClock);
  EXPECT_EQ(Velora::current(), second.get());
  // Puts the older framework back in front, so that destroying it has to hand the place to the
  // second.
  first->makeCurrent();
  auto child = std::make_shared<Quad>(10, 10);
  first->stage().addChild(child);
  std::vector<std::string> log;
  // The test shares ownership of the child, so the hook can still ask for its parent; a null
  // parent shows that the tree was taken apart first.
  first->whenTornDown([&] { log.push_back(child->parent() ? "hook in tree" : "hook"); });
  first->whenTornDown([&] { log.push_back("last added, first run"); });
  first.reset();
  // Hooks run in reverse order of being added.
  EXPECT_EQ(log, (std::vector<std::string>{"last added, first run", "hook"}));
  EXPECT_EQ(Velora::current(), second.get());
  second.reset();
  EXPECT_EQ(Velora::current(), nullptr);
}
