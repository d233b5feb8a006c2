/*
 * Checks that the statistics take over the current money at onStart() and follow it until
 * onStop(), then keep their last figure.
 */
#include <gtest/gtest.h>

#include "gameDisplay/MoneyStatistics.h"

using gameDisplay::MoneyStatistics;

TEST(MoneyStatistics, MirrorsTheMoneyWhileStarted) {
  engine::Counter money(500);
  MoneyStatistics stats(money);
  money.setNumber(800);
  // The change to 800 came before the start, so it is not seen yet.
  EXPECT_EQ(stats.getCurCapital(), 0);
  stats.onStart();
  EXPECT_EQ(stats.getCurCapital(), 800);
  money.addSome(200);
  EXPECT_EQ(stats.getCurCapital(), 1000);
  stats.onStop();
  money.addSome(5);
  EXPECT_EQ(stats.getCurCapital(), 1000);
}
