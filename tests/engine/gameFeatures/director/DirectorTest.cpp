/*
 * Checks a queue that shows one object at a time and moves on when the shown object asks to be
 * removed. The test objects write show, hide and destroy to a shared log, and close() sends the
 * request. After each add() or close() the tests compare the log with the head, the queue length
 * and the parents. No clock is involved: each hand-over is complete when the call returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gameFeatures/director/Director.h"

using engine::gameFeatures::director::Director;
using engine::gameFeatures::director::DirectorObject;

namespace {

struct Speech : DirectorObject {
  // Keeps a reference to the log, not a copy, so that several objects write into one list in the
  // order of the calls.
  Speech(std::string n, std::vector<std::string>& log) : name(std::move(n)), log(log) {}
  void onShow() override { log.push_back(name + " shown"); }
  void onHide() override { log.push_back(name + " hidden"); }
  void destroy() override { log.push_back(name + " destroyed"); }
  // Gives the tests a public way to make the request that an object makes itself.
  void close() { removeFromDirector(); }
  std::string name;
  std::vector<std::string>& log;
};

class DirectorTest : public ::testing::Test {
 protected:
  std::shared_ptr<Speech> make(const std::string& name) {
    return std::make_shared<Speech>(name, log);
  }
  std::shared_ptr<Director> director = std::make_shared<Director>();
  std::vector<std::string> log;
};

}  // namespace

TEST_F(DirectorTest, SecondObjectWaitsUntilTheFirstRemovesItself) {
  auto a = make("a");
  auto b = make("b");
  director->add(a);
  director->add(b);
  // Adding to an empty queue shows the object at once; b gets no hook until its turn.
  EXPECT_EQ(log, (std::vector<std::string>{"a shown"}));
  EXPECT_EQ(a->parent(), director.get());
  EXPECT_EQ(b->parent(), nullptr);

  // The whole hand-over happens inside this call: a is hidden, then destroyed, and only then is b
  // shown.
  a->close();
  EXPECT_EQ(log, (std::vector<std::string>{"a shown", "a hidden", "a destroyed", "b shown"}));
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), director.get());
  // The length includes the object on screen: b is shown and still counts as 1.
  EXPECT_EQ(director->queueLength(), 1);

  b->close();
  EXPECT_EQ(director->queueLength(), 0);
  EXPECT_EQ(director->numChildren(), 0);
}

TEST_F(DirectorTest, ObjectKeptAfterCompletionIsHiddenButNotDestroyed) {
  auto a = make("a");
  // Leaves the object intact after it is hidden, for an owner who wants to use it again.
  a->setDestroyWhenComplete(false);
  director->add(a);
  a->close();
  EXPECT_EQ(log, (std::vector<std::string>{"a shown", "a hidden"}));
  EXPECT_EQ(director->queueLength(), 0);
}

TEST_F(DirectorTest, OnlyTheHeadsRequestCountsAndOnlyOnce) {
  auto a = make("a");
  auto b = make("b");
  director->add(a);
  director->add(b);
  // The early request is not saved up either: b is still the head after a has left.
  b->close();  // not on screen yet: ignored
  EXPECT_EQ(director->head(), a.get());
  a->close();
  // If this second request counted, it would remove b, which has just become the head.
  a->close();  // already off: ignored
  EXPECT_EQ(director->head(), b.get());
  EXPECT_EQ(log, (std::vector<std::string>{"a shown", "a hidden", "a destroyed", "b shown"}));
}

TEST_F(DirectorTest, FollowUpAddedWhileTheHeadIsLeavingComesNext) {
  auto dialog = make("dialog");
  auto followUp = make("followUp");
  auto later = make("later");
  // A dialog's listener queues a follow-up while the dialog is still the head.
  dialog->on(DirectorObject::REMOVE_FROM_DIRECTOR,
             [&](velora::Event&) { director->add(followUp); });
  director->add(dialog);
  // The listener runs inside this call, so followUp is queued behind the dialog before the queue
  // moves on. later is added afterwards and has to wait behind it.
  dialog->close();
  director->add(later);
  EXPECT_EQ(director->head(), followUp.get());
  EXPECT_EQ(followUp->parent(), director.get());
  EXPECT_EQ(later->parent(), nullptr);
  followUp->close();
  EXPECT_EQ(director->head(), later.get());
}

TEST_F(DirectorTest, ShownObjectGoesOnTopOfOtherChildren) {
  auto a = make("a");
  director->addChild(std::make_shared<velora::Sprite>());
  director->add(a);
  // The plain sprite keeps index 0; the shown object is added after it and so is drawn over it.
  EXPECT_EQ(director->getChildIndex(a.get()), 1);
}
