/*
 * Drives timers, frames and deferred calls by advancing a clock by hand, so due times are exact
 * and no test waits. A timer runs on the clock that is current when it starts, which is why a
 * clock is made current first. The last tests end clocks and timers in different orders and check
 * what the survivors point to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "velora/Clock.h"
#include "velora/Timer.h"

using namespace velora;

namespace {

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override { clock.makeCurrent(); }
  // The listeners copy the name but refer to the timer, which must exist whenever it fires. An
  // entry such as "f2@200" holds the name, the count and the clock's time at that tick.
  void logTicks(Timer& t, const std::string& name) {
    t.on(Timer::TIMER, [&, name](Event&) {
      log.push_back(name + std::to_string(t.currentCount()) + "@" +
                    std::to_string(static_cast<int>(clock.now())));
    });
    t.on(Timer::TIMER_COMPLETE, [&, name](Event&) { log.push_back(name + " done"); });
  }
  Clock clock;
  std::vector<std::string> log;
};

TEST_F(TimerTest, DueTimersFireInTimeOrderTiesInStartOrder) {
  Timer slow(300, 1), fast(100, 3), tie(300, 1);
  logTicks(slow, "s");
  logTicks(fast, "f");
  logTicks(tie, "t");
  slow.start();
  fast.start();
  tie.start();
  // One advance covers several due times, and a listener sees the clock at its own tick's time,
  // not at 1000.
  clock.advance(1000);
  // At 300 all three are due: they fire in the order they were started.
  EXPECT_EQ(log, (std::vector<std::string>{"f1@100", "f2@200", "s1@300", "s done", "f3@300",
                                           "f done", "t1@300", "t done"}));
}

TEST_F(TimerTest, StartWhileRunningChangesNothingAndResetStartsOver) {
  Timer t(100, 0);
  logTicks(t, "t");
  t.start();
  clock.advance(150);
  t.start();  // still due at 200
  clock.advance(60);
  EXPECT_EQ(t.currentCount(), 2);
  t.reset();
  EXPECT_FALSE(t.running());
  EXPECT_EQ(t.currentCount(), 0);
  clock.advance(500);
  EXPECT_EQ(t.currentCount(), 0);
  // The clock stands at 150 + 60 + 500 = 710, so the next tick comes at 810.
  t.start();
  clock.advance(100);
  EXPECT_EQ(log, (std::vector<std::string>{"t1@100", "t2@200", "t1@810"}));
}

TEST_F(TimerTest, ChangedDelayTakesEffectFromTheNextTick) {
  Timer t(100, 3);
  logTicks(t, "t");
  t.start();
  clock.advance(100);
  // Set at 100, right after the first tick, so the second is due at 100 + 250 = 350.
  t.setDelay(250);
  clock.advance(1000);
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "t1@100");
  EXPECT_EQ(log[1], "t2@350");
  EXPECT_EQ(log[2], "t3@600");
  EXPECT_EQ(log[3], "t done");
}

TEST_F(TimerTest, StartedFromATickNeverFiresInsideThatCall) {
  Timer outer(100, 1), inner(0, 1);
  outer.on(Timer::TIMER, [&](Event&) {
    // With no delay, inner is due at once, yet it has to wait for the next advance.
    inner.start();
    log.push_back("outer");
  });
  inner.on(Timer::TIMER, [&](Event&) { log.push_back("inner"); });
  outer.start();
  clock.advance(100);
  EXPECT_EQ(log.front(), "outer");
  clock.advance(1);
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

TEST(ClockFrames, SixtyFramesASecondWhateverTheStep) {
  for (double step : {1000.0, 7.0, 16.0, 33.3, 250.0}) {
    Clock c;
    c.makeCurrent();
    int frames = 0;
    c.setFrameHandler([&] { ++frames; });
    double played = 0;
    while (played + step <= 1000.0 + 1e-9) {
      c.advance(step);
      played += step;
    }
    // Steps that do not divide 1000 leave a rest: 142 steps of 7 reach 994, and the last 6 are
    // played here.
    if (played < 1000.0) c.advance(1000.0 - played);
    EXPECT_EQ(frames, 60) << "step " << step;
  }
}

TEST(ClockFrames, StallIsCaughtUpOnlyWithinTheBound) {
  Clock c;
  c.makeCurrent();
  int frames = 0;
  c.setFrameHandler([&] { ++frames; });
  c.advanceReal(5000);
  EXPECT_DOUBLE_EQ(c.now(), Clock::MAX_CATCH_UP_MS);
  // Fifteen frames at 60 a second make a quarter of a second; the rest of the stall is dropped,
  // not owed.
  EXPECT_EQ(frames, 15);
}

TEST(ClockFrames, CallLaterRunsOnTheNextTurnNotInsideTheCall) {
  Clock c;
  c.makeCurrent();
  std::vector<int> order;
  c.callLater([&] {
    order.push_back(1);
    // Queued while the queue is being run, so it belongs to the next run; otherwise 3 would come
    // before 2.
    c.callLater([&] { order.push_back(3); });
  });
  order.push_back(0);
  c.runLaterCalls();
  order.push_back(2);
  c.runLaterCalls();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace

// Clocks and timers that end in any order leave nothing pointing at what is gone.
TEST(ClockLifetime, CurrentIsTheLatestMadeCurrentThatStillExists) {
  Clock& own = Clock::current();
  auto first = std::make_unique<Clock>();
  auto second = std::make_unique<Clock>();
  first->makeCurrent();
  second->makeCurrent();
  first.reset();  // not the current one: the current stays
  EXPECT_EQ(&Clock::current(), second.get());
  second.reset();
  // The first clock ended while it was not current, so the step back must pass over it.
  EXPECT_EQ(&Clock::current(), &own);
}

TEST(ClockLifetime, TimerThatOutlivesItsClockStopsAndStartsAgainOnTheCurrentOne) {
  auto gone = std::make_unique<Clock>();
  gone->makeCurrent();
  Timer t(100);
  int ticks = 0;
  t.on(Timer::TIMER, [&](Event&) { ++ticks; });
  t.start();
  gone.reset();
  EXPECT_FALSE(t.running());
  // Stopping and changing the delay must work without the clock the timer was started on.
  t.stop();
  t.setDelay(50);

  Clock now;
  now.makeCurrent();
  t.start();
  // With the new delay of 50, ticks fall at 50 and 100.
  now.advance(120);
  EXPECT_EQ(ticks, 2);
}
