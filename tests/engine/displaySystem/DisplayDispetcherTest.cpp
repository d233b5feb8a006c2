/*
 * Checks how a DisplayDispetcher moves between named displays and which lifecycle hooks it calls
 * on the way. The fixture registers two logging displays, a and b, and each hook appends
 * "name.hook" to one shared list. A test then calls goToDisplay and compares that list, the
 * children of root or the current display with what the switch should leave.
 */
#include "engine/displaySystem/DisplayDispetcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::displaySystem::Display;
using engine::displaySystem::DisplayDispetcher;

namespace {

// Shared by all displays at namespace scope, so it outlives each fixture; the fixture's
// constructor empties it to keep one test's hooks out of the next.
std::vector<std::string> hooks;

class LoggingDisplay : public Display {
 public:
  using Display::Display;
  // Only the create and destroy overrides call the base class; the switch test reads isCreated()
  // after both have run.
  void onCreate() override { Display::onCreate(); log("create"); }
  void onStart() override { log("start"); }
  void onShow() override { log("show"); }
  void onHide() override { log("hide"); }
  void onStop() override { log("stop"); }
  void onDestroy() override { Display::onDestroy(); log("destroy"); }

 private:
  void log(const char* hook) { hooks.push_back(getName() + "." + hook); }
};

struct Displays : ::testing::Test {
  // The dispetcher gets a raw pointer, so root is declared first: it is built before the
  // dispetcher and destroyed after it.
  Displays() : root(std::make_shared<velora::Sprite>()), dispetcher(root.get()) {
    hooks.clear();
    a = std::make_shared<LoggingDisplay>("a");
    b = std::make_shared<LoggingDisplay>("b");
    dispetcher.addDisplay(a);
    dispetcher.addDisplay(b);
  }
  std::shared_ptr<velora::Sprite> root;
  DisplayDispetcher dispetcher;
  std::shared_ptr<LoggingDisplay> a, b;
};

TEST_F(Displays, SwitchRunsHooksInOrder) {
  dispetcher.goToDisplay("a");
  // With true, a.destroy comes after a.stop and before b.create. Without it, as in
  // KeptDisplayIsNotCreatedTwice, the old display is only hidden and stopped.
  dispetcher.goToDisplay("b", true);
  EXPECT_EQ(hooks, (std::vector<std::string>{"a.create", "a.start", "a.show", "a.hide", "a.stop",
                                             "a.destroy", "b.create", "b.start", "b.show"}));
  EXPECT_FALSE(a->isCreated());
  EXPECT_TRUE(b->isCreated());
  EXPECT_EQ(root->numChildren(), 1);
  EXPECT_EQ(root->getChildAt(0), b.get());
}

TEST_F(Displays, GoingToTheCurrentDisplayCallsNoHook) {
  dispetcher.goToDisplay("a");
  hooks.clear();
  dispetcher.goToDisplay("a");
  EXPECT_TRUE(hooks.empty());
}

TEST_F(Displays, KeptDisplayIsNotCreatedTwice) {
  dispetcher.goToDisplay("a");
  dispetcher.goToDisplay("b");
  // Drops the hooks of the first two switches, so a second a.create would show up in the
  // comparison below.
  hooks.clear();
  dispetcher.goToDisplay("a");
  EXPECT_EQ(hooks, (std::vector<std::string>{"b.hide", "b.stop", "a.start", "a.show"}));
}

TEST_F(Displays, UnknownNameLeavesNoDisplay) {
  dispetcher.goToDisplay("a");
  // The old display is taken down even though no new one is found.
  dispetcher.goToDisplay("nowhere");
  EXPECT_EQ(dispetcher.getCurrentDisplay(), nullptr);
  EXPECT_EQ(root->numChildren(), 0);
}

}  // namespace
