/*
 * Checks a board of named values where writing a name sends an event whose type is that name.
 * Listeners subscribe per name, read the board from inside the event and may write again from
 * there. Values may be numbers, strings or lists, and numeric reads fall back to 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Informator.h"

namespace engine {
namespace {

TEST(InformatorTest, EveryWriteSendsTheNamesEvent) {
  Informator board;
  int xEvents = 0;
  int otherEvents = 0;
  board.on("x", [&](velora::Event&) {
    ++xEvents;
    EXPECT_EQ(board.getNumber("x"), 5);  // the new value is in place before the event
  });
  board.on("y", [&](velora::Event&) { ++otherEvents; });
  board.changeValue("x", 5);
  // Writing the same value again still counts as a write, hence two events.
  board.changeValue("x", 5);
  EXPECT_EQ(xEvents, 2);
  EXPECT_EQ(otherEvents, 0);
}

TEST(InformatorTest, UnwrittenNameReadsNumberZero) {
  Informator board;
  const Informator::Value v = board.getValue("woodForAllTime");
  ASSERT_TRUE(v.isNumber());
  EXPECT_EQ(*v.number(), 0);
  EXPECT_EQ(board.getNumber("woodForAllTime"), 0);
}

TEST(InformatorTest, HoldsValuesOfAnyKindAndReplacesInPlace) {
  Informator board;
  board.changeValue("lastTouchedBunny", "bankPanel");
  board.changeValue("touchedBunnies", platform::StoreList{"bankPanel", "topPanel"});
  board.changeValue("averageSecProfit", 12.5);
  // The second write replaces 12.5 with 20 under the same name.
  board.changeValue("averageSecProfit", 20);

  const Informator::Value text = board.getValue("lastTouchedBunny");
  ASSERT_TRUE(text.isString());
  EXPECT_EQ(*text.string(), "bankPanel");
  // A name that holds text reads as 0 through getNumber, just like one never written, so only
  // getValue tells them apart.
  EXPECT_EQ(board.getNumber("lastTouchedBunny"), 0);  // not a number
  const Informator::Value list = board.getValue("touchedBunnies");
  ASSERT_TRUE(list.isList());
  ASSERT_EQ(list.list()->size(), 2u);
  EXPECT_EQ(*(*list.list())[1].string(), "topPanel");
  EXPECT_EQ(board.getNumber("averageSecProfit"), 20);
}

TEST(InformatorTest, ListenerMayWriteOtherNames) {
  Informator board;
  std::vector<std::string> order;
  board.on("a", [&](velora::Event&) {
    // The name is recorded before the nested write, so "a" comes first in the order.
    order.push_back("a");
    board.changeValue("b", 1);
  });
  board.on("b", [&](velora::Event&) { order.push_back("b"); });
  board.changeValue("a", 1);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace engine
