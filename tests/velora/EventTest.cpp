/*
 * Checks the order and reach of event delivery: on a bare dispatcher, up a tree of display
 * objects, and through touch lists asked for their primary pointer. In the first two groups
 * listeners append to a log or a vector that is compared whole, so an extra, lost or reordered
 * call fails the test. The tree tests share a fixture that gives each object a logging listener
 * first, so listeners a test adds run after the logging.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velora/Event.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TouchEvent.h"

using namespace velora;

namespace {

struct Listener {
  std::vector<std::string>* log;
  void onEvent(Event& e) { log->push_back("member:" + e.type()); }
  void onPlain() { log->push_back("plain"); }
};

TEST(EventDispatcher, DeliversInRegistrationOrderAndKeepsOneRegistrationPerListener) {
  EventDispatcher d;
  std::vector<std::string> log;
  Listener l{&log};
  d.on("change", [&](Event&) { log.push_back("first"); });
  d.addEventListener("change", &l, &Listener::onEvent);
  d.addEventListener("change", &l, &Listener::onEvent);  // stays once
  d.addEventListener("change", &l, &Listener::onPlain);  // another member: a second listener
  d.on("other", [&](Event&) { log.push_back("other"); });
  d.dispatchEventWith("change");
  EXPECT_EQ(log, (std::vector<std::string>{"first", "member:change", "plain"}));

  log.clear();
  // No id was kept for this registration: naming the same object and member finds it, and onPlain
  // on the same object stays registered.
  d.removeEventListener("change", &l, &Listener::onEvent);
  d.dispatchEventWith("change");
  EXPECT_EQ(log, (std::vector<std::string>{"first", "plain"}));
}

TEST(EventDispatcher, ListenerRemovedDuringDispatchIsNotCalledAndAddedOneWaits) {
  EventDispatcher d;
  std::vector<std::string> log;
  // Declared before the first listener, which captures it by reference, and assigned before the
  // first dispatch, so the removal reads the real id.
  ListenerId second;
  d.on("e", [&](Event&) {
    log.push_back("a");
    // Runs again in the second dispatch, when that id is already gone, so removing an absent
    // listener has to be harmless.
    d.removeEventListener("e", second);
    d.on("e", [&](Event&) { log.push_back("late"); });
  });
  second = d.on("e", [&](Event&) { log.push_back("b"); });
  d.dispatchEventWith("e");
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  log.clear();
  d.dispatchEventWith("e");
  // "late" was added twice over two dispatches, under two identities.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "late"}));
}

TEST(EventDispatcher, ReentrantDispatchAndDataArrive) {
  EventDispatcher d;
  std::vector<int> got;
  d.on("n", [&](Event& e) {
    int v = *e.dataAs<int>();
    // Pushed before the nested dispatch, so the values come out as 1, 2, 3; pushing after it would
    // give 3, 2, 1.
    got.push_back(v);
    if (v < 3) d.dispatchEventWith("n", false, v + 1);
  });
  d.dispatchEventWith("n", false, 1);
  EXPECT_EQ(got, (std::vector<int>{1, 2, 3}));
}

// root > middle > leaf
class Bubbling : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::make_shared<Sprite>();
    middle = std::make_shared<Sprite>();
    leaf = std::make_shared<Quad>(10, 10);
    root->addChild(middle);
    middle->addChild(leaf);
    root->setName("root");
    middle->setName("middle");
    leaf->setName("leaf");
    DisplayObject* target = leaf.get();
    for (DisplayObject* d : {static_cast<DisplayObject*>(root.get()),
                             static_cast<DisplayObject*>(middle.get()), target}) {
      // Captures raw pointers: an owning pointer to d, stored in d's own listener, would keep the
      // object alive for good. The target stays the leaf at each stop, while the current target is
      // the object whose listener runs.
      d->on("poke", [this, d, target](Event& e) {
        log.push_back(d->name());
        EXPECT_EQ(e.target(), target);
        EXPECT_EQ(e.currentTarget(), d);
      });
    }
  }
  std::shared_ptr<Sprite> root, middle;
  std::shared_ptr<Quad> leaf;
  std::vector<std::string> log;
};

TEST_F(Bubbling, GoesFromTargetToTopAndOnlyWhenAsked) {
  leaf->dispatchEventWith("poke", true);
  EXPECT_EQ(log, (std::vector<std::string>{"leaf", "middle", "root"}));
  log.clear();
  leaf->dispatchEventWith("poke", false);
  EXPECT_EQ(log, (std::vector<std::string>{"leaf"}));
}

TEST_F(Bubbling, StopPropagationFinishesTheCurrentObjectOnly) {
  // Added after the fixture's listener, so "middle" is already logged. The next listener on middle
  // still runs; root is never reached.
  middle->on("poke", [](Event& e) { e.stopPropagation(); });
  middle->on("poke", [this](Event&) { log.push_back("middle-after-stop"); });
  leaf->dispatchEventWith("poke", true);
  EXPECT_EQ(log, (std::vector<std::string>{"leaf", "middle", "middle-after-stop"}));
}

TEST_F(Bubbling, ListenerTearingDownTheTreeDuringDeliveryIsSafe) {
  // The leaf's listener drops every owning pointer to the whole road.
  Quad* raw = leaf.get();
  // Uses raw because the leaf member has been moved from, and is null, by the time this runs.
  leaf->on("poke", [this, raw](Event&) {
    middle->removeFromParent();
    raw->removeFromParent();
    middle.reset();
    root.reset();
  });
  // Taken before the move, since a weak pointer made from the emptied member would count as
  // expired from the start.
  std::weak_ptr<Quad> weakLeaf = leaf;
  std::shared_ptr<Quad> target = std::move(leaf);
  target->dispatchEventWith("poke", true);
  // The road was fixed at the start, and held alive while it was walked.
  EXPECT_EQ(log, (std::vector<std::string>{"leaf", "middle", "root"}));
  // Drops the last owner the test holds; a reference left behind by the dispatch would keep the
  // leaf alive and fail the next check.
  target.reset();
  EXPECT_TRUE(weakLeaf.expired());
}

}  // namespace

TEST(TouchEventPrimary, FindsOnlyThePrimaryPointerOnTheObject) {
  auto root = std::make_shared<velora::Sprite>();
  auto inside = std::make_shared<velora::Quad>(10, 10);
  root->addChild(inside);
  auto elsewhere = std::make_shared<velora::Quad>(10, 10);
  auto touch = [](int id, velora::TouchPhase phase, std::shared_ptr<velora::DisplayObject> at) {
    velora::Touch t;
    t.id = id;
    t.phase = phase;
    t.target = std::move(at);
    return t;
  };
  // A second finger comes first in the list; only pointer 0 counts.
  velora::TouchEvent e(
      {touch(1, velora::TouchPhase::Began, inside), touch(0, velora::TouchPhase::Moved, inside)});
  // Asks about root although both touches target its child, so a touch on a descendant counts.
  const velora::Touch* t = e.getPrimaryTouch(root.get());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->id, 0);
  EXPECT_EQ(e.getPrimaryTouch(root.get(), velora::TouchPhase::Moved), t);
  // Began belongs to pointer 1 only, so the phase filter must not fall back to that touch.
  EXPECT_EQ(e.getPrimaryTouch(root.get(), velora::TouchPhase::Began), nullptr);
  EXPECT_EQ(e.getPrimaryTouch(elsewhere.get()), nullptr);
  velora::TouchEvent second({touch(1, velora::TouchPhase::Ended, inside)});
  EXPECT_EQ(second.getPrimaryTouch(inside.get()), nullptr);
}
