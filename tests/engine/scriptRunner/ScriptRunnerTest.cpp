/*
 * Exercises how scripts are paired with conditions: once the runner is started, a condition
 * reporting true runs its script one time, and the pair then leaves the runner for the completed
 * list. The runner tests share a fixture that owns the runner and counts completion events, and
 * they flip a hand-driven condition to choose the moment. The touch tests put a real tap condition
 * on a stage and feed it pointer input, first alone and then through a runner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "engine/scriptRunner/ScriptRunner.h"
#include "engine/scriptRunner/TouchCondition.h"
#include "velora/Quad.h"

using engine::scriptRunner::Condition;
using engine::scriptRunner::Script;
using engine::scriptRunner::ScriptRunner;
using engine::scriptRunner::TouchCondition;

namespace {

// A count rather than a flag, so a second run of the same script shows up as 2.
struct CountingScript : Script {
  int runs = 0;
  void run() override { ++runs; }
};

// A condition the test flips by hand, recording its start and stop.
struct Switch : Condition {
  using Condition::changeState;
  // Counters let a test tell one start or stop from a repeated one.
  int starts = 0, stops = 0;
  bool reportOnStart = false;
  void start() override {
    ++starts;
    // Changes state inside start(), so the report arrives while runner.start() is still going
    // through its pairs.
    if (reportOnStart) changeState(true);
  }
  void stop() override { ++stops; }
  // A change report without a change of state.
  void report() { dispatchEventWith(STATE_CHANGED); }
};

class ScriptRunnerTest : public ::testing::Test {
 protected:
  // Registers a new pair and hands both halves back. The test keeps shared ownership, so it can
  // still flip the condition and read the counters after the runner has let the pair go.
  std::shared_ptr<CountingScript> addPair(std::shared_ptr<Switch>& cond) {
    auto s = std::make_shared<CountingScript>();
    cond = std::make_shared<Switch>();
    runner.addScript(s, cond);
    return s;
  }
  ScriptRunner runner;
  int completedEvents = 0;
  void SetUp() override {
    runner.on(ScriptRunner::SCRIPT_COMPLETED, [this](velora::Event&) { ++completedEvents; });
  }
};

}  // namespace

TEST_F(ScriptRunnerTest, ScriptRunsOnceOnFirstChangeToTrueThenItsConditionIsStoppedAndDestroyed) {
  std::shared_ptr<Switch> cond;
  auto script = addPair(cond);
  int heard = 0;
  // Listens from outside the runner, so the later flips show whether the condition still reports
  // to anybody.
  cond->on(Condition::STATE_CHANGED, [&](velora::Event&) { ++heard; });
  runner.start();
  EXPECT_EQ(cond->starts, 1);

  cond->changeState(true);
  EXPECT_EQ(script->runs, 1);
  EXPECT_EQ(completedEvents, 1);
  EXPECT_EQ(cond->stops, 1);
  ASSERT_EQ(runner.getCompletedScripts().size(), 1u);
  EXPECT_EQ(runner.getCompletedScripts()[0], script);
  EXPECT_EQ(runner.numScripts(), 0);
  EXPECT_EQ(heard, 1);  // destroy dropped every listener after this change

  // Both flips are real changes, so a surviving listener would bring heard to 3.
  cond->changeState(false);
  cond->changeState(true);
  EXPECT_EQ(script->runs, 1);
  EXPECT_EQ(completedEvents, 1);
  EXPECT_EQ(heard, 1);
}

TEST_F(ScriptRunnerTest, ChangeReportedWhileFalseKeepsThePairRegistered) {
  std::shared_ptr<Switch> cond;
  auto script = addPair(cond);
  runner.start();
  // The event arrives with the state still false. The runner has to read the state and not take
  // the event itself as the signal to run.
  cond->report();
  EXPECT_EQ(script->runs, 0);
  EXPECT_EQ(runner.numScripts(), 1);
  EXPECT_EQ(completedEvents, 0);
  cond->changeState(true);
  EXPECT_EQ(script->runs, 1);
}

TEST_F(ScriptRunnerTest, NothingRunsBeforeStartAndAnEqualStateSendsNothing) {
  std::shared_ptr<Switch> cond;
  auto script = addPair(cond);
  cond->changeState(true);  // before start: nobody listens yet
  EXPECT_EQ(script->runs, 0);
  runner.start();
  cond->changeState(true);  // already true: no change, no report
  EXPECT_EQ(script->runs, 0);
  // The state was kept from before start, so it must fall first. Only the next rise is a change to
  // true, and that one runs the script.
  cond->changeState(false);
  cond->changeState(true);
  EXPECT_EQ(script->runs, 1);
}

TEST_F(ScriptRunnerTest, ConditionReportingAtStartRunsItsScriptThere) {
  std::shared_ptr<Switch> a, b;
  auto first = addPair(a);
  auto second = addPair(b);
  // The first pair completes and leaves in the middle of start(). The second must still be
  // started, exactly once, although the list shrank during the pass.
  a->reportOnStart = true;
  runner.start();
  EXPECT_EQ(first->runs, 1);
  EXPECT_EQ(second->runs, 0);
  EXPECT_EQ(b->starts, 1);
  EXPECT_EQ(runner.numScripts(), 1);
}

TEST_F(ScriptRunnerTest, CompletedListKeepsRunOrderAndTheOwnerMayEmptyIt) {
  std::shared_ptr<Switch> a, b, c;
  auto sa = addPair(a);
  auto sb = addPair(b);
  auto sc = addPair(c);
  runner.start();
  c->changeState(true);
  a->changeState(true);
  // A reference to the runner's own list, so clear() empties it there. The third completion then
  // stands alone in the list while the event count goes on to 3.
  auto& done = runner.getCompletedScripts();
  ASSERT_EQ(done.size(), 2u);
  EXPECT_EQ(done[0], sc);
  EXPECT_EQ(done[1], sa);
  done.clear();
  b->changeState(true);
  ASSERT_EQ(runner.getCompletedScripts().size(), 1u);
  EXPECT_EQ(runner.getCompletedScripts()[0], sb);
  EXPECT_EQ(completedEvents, 3);
}

TEST_F(ScriptRunnerTest, RemovedScriptNeverRunsAndRemovingAStrangerChangesNothing) {
  std::shared_ptr<Switch> a, b;
  auto sa = addPair(a);
  auto sb = addPair(b);
  // Never registered, so the lookup by address finds no match and both pairs stay.
  CountingScript stranger;
  runner.removeScript(&stranger);
  EXPECT_EQ(runner.numScripts(), 2);
  runner.removeScript(sa.get());
  runner.start();
  EXPECT_EQ(a->starts, 0);
  // The test still owns this condition, so it can be flipped after removal; no script may answer.
  a->changeState(true);
  b->changeState(true);
  EXPECT_EQ(sa->runs, 0);
  EXPECT_EQ(sb->runs, 1);
}

TEST_F(ScriptRunnerTest, StopLeavesConditionsWatching) {
  std::shared_ptr<Switch> cond;
  auto script = addPair(cond);
  runner.start();
  // stop() does not disarm the conditions: the change after it still runs the script, so a caller
  // must not count on silence after stop().
  runner.stop();
  cond->changeState(true);
  EXPECT_EQ(script->runs, 1);
}

class TouchConditionTest : public uitest::UiFixture {};

TEST_F(TouchConditionTest, TapCountsOnlyWhileArmed) {
  TouchCondition cond(&stage());
  // The box gives the taps at (50, 50) an object to land on; the last tap, at (300, 700), falls
  // outside it.
  auto box = std::make_shared<velora::Quad>(100, 100);
  stage().addChild(box);

  tap(50, 50);  // before start
  EXPECT_FALSE(cond.getState());
  cond.start();
  // Stopping must undo the arming, so the next tap leaves the state false.
  cond.stop();
  tap(50, 50);
  EXPECT_FALSE(cond.getState());

  cond.start();
  down(50, 50);
  up(80, 50);  // 30 units: a swipe, not a tap
  EXPECT_FALSE(cond.getState());
  tap(300, 700);  // anywhere on the stage counts
  EXPECT_TRUE(cond.getState());
}

TEST_F(TouchConditionTest, RunsItsScriptThroughTheRunnerAndIgnoresTapsAfterDestroy) {
  ScriptRunner runner;
  auto script = std::make_shared<CountingScript>();
  auto cond = std::make_shared<TouchCondition>(&stage());
  runner.addScript(script, cond);
  runner.start();
  tap(10, 10);
  EXPECT_EQ(script->runs, 1);
  EXPECT_TRUE(runner.getCompletedScripts().size() == 1);
  // The pair was completed by the first tap, so a second one must not reach the script.
  tap(10, 10);
  EXPECT_EQ(script->runs, 1);
}
