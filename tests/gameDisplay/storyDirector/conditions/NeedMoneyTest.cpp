// The money amount condition: only changes of money are tested, and only while started.
#include <gtest/gtest.h>

#include "gameDisplay/storyDirector/conditions/NeedMoney.h"

namespace {

using gameDisplay::storyDirector::conditions::NeedMoney;

struct Watch {
  explicit Watch(NeedMoney& c) {
    c.on(NeedMoney::STATE_CHANGED, [this](velora::Event&) { ++reports; });
  }
  int reports = 0;
};

TEST(NeedMoneyTest, TurnsTrueOnceOnTheFirstChangeThatReachesTheAmount) {
  engine::Counter money(3000);
  NeedMoney c(money, 2500);
  Watch w(c);
  c.start();
  // Already there at start: nothing until the money changes.
  EXPECT_FALSE(c.getState());
  money.setNumber(1000);
  EXPECT_FALSE(c.getState());
  money.setNumber(2500);  // equal counts
  EXPECT_TRUE(c.getState());
  money.addSome(10);
  EXPECT_EQ(w.reports, 1);
}

TEST(NeedMoneyTest, StoppedOrDestroyedItNoLongerWatchesTheMoney) {
  engine::Counter money(0);
  NeedMoney stopped(money, 100);
  stopped.start();
  stopped.stop();
  NeedMoney destroyed(money, 100);
  destroyed.start();
  destroyed.destroy();
  money.setNumber(500);
  EXPECT_FALSE(stopped.getState());
  EXPECT_FALSE(destroyed.getState());
  EXPECT_FALSE(money.hasEventListener(engine::Counter::NUMBER_CHANGED));
  // Destroyed, a start has no money left to watch.
  destroyed.start();
  money.setNumber(600);
  EXPECT_FALSE(destroyed.getState());
}

}  // namespace
