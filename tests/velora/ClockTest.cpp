/*
 * Plays a timer of two 100 ms ticks on a virtual clock: one advance of 1000 ms must give both
 * ticks, then completion, and no third tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velora/Clock.h"
#include "velora/Timer.h"

using namespace velora;

TEST(Timer, TicksThenCompletesInOrder) {
  Clock clock;
  // The timer is handed no clock, so the current one must be set first.
  clock.makeCurrent();
  std::vector<std::string> log;
  Timer t(100, 2);
  t.on(Timer::TIMER, [&](Event&) { log.push_back("tick" + std::to_string(t.currentCount())); });
  t.on(Timer::TIMER_COMPLETE, [&](Event&) { log.push_back("complete"); });
  t.start();
  clock.advance(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"tick1", "tick2", "complete"}));
  EXPECT_FALSE(t.running());
}
