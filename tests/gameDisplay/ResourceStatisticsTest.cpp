/*
 * Follows additions from the stock through ResourceStatistics to the board, where each good has a
 * running total under its own name. The fixture restores the stock, listens on the board and then
 * starts the statistics, so the tests see both the totals and how often each was written.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/storageSystem/Data.h"
#include "gameDisplay/ResourceStatistics.h"
#include "gameDisplay/ResourceTypes.h"

using engine::storageSystem::Data;
using gameDisplay::ResourceStatistics;
using gameDisplay::ResourceStorage;
using gameDisplay::ResourceTypes;
using platform::StoreList;

namespace {

// A restored stock of 120 wood and 0 timber, with the writes of the board counted by name.
class ResourceStatisticsTest : public ::testing::Test {
 protected:
  ResourceStatisticsTest() {
    // The restore below replaces this 10, so the totals begin at 120 and not 130.
    stock.addResource(ResourceTypes::WOOD, 10);
    stock.onRestore(
        Data("n1_1", {"aResources", "aResourcesTypes"},
             {StoreList{120.0, 0.0}, StoreList{ResourceTypes::WOOD, ResourceTypes::TIMBER}}));
    for (const char* name : {"woodForAllTime", "timberForAllTime", "metalForAllTime"}) {
      // Listening comes before start(), so a write made by start() itself would be counted too.
      board.on(name, [this](velora::Event& e) { ++writes[e.type()]; });
    }
    stats.start();
  }

  // Members are built in this order, and stats takes both board and stock, so it must stay below
  // them.
  engine::Informator board;
  ResourceStorage stock;
  ResourceStatistics stats{board, stock};
  std::map<std::string, int> writes;
};

TEST_F(ResourceStatisticsTest, CountsOnlyIncreasesFromTheRestoredStock) {
  stock.addResource(ResourceTypes::WOOD, 5);
  EXPECT_EQ(board.getNumber("woodForAllTime"), 125);
  EXPECT_EQ(writes["woodForAllTime"], 1);
  EXPECT_EQ(writes["timberForAllTime"], 0);

  ASSERT_TRUE(stock.getResource(ResourceTypes::WOOD, 50));
  EXPECT_EQ(board.getNumber("woodForAllTime"), 125);
  EXPECT_EQ(writes["woodForAllTime"], 1);

  // The stock stands at 125 - 50 = 75 and rises to 105. The gain of 30 is counted from the lowered
  // stock, so the total goes from 125 to 155.
  stock.addResource(ResourceTypes::WOOD, 30);
  EXPECT_EQ(board.getNumber("woodForAllTime"), 155);
  EXPECT_EQ(writes["woodForAllTime"], 2);
}

TEST_F(ResourceStatisticsTest, EachGoodHasItsOwnTotal) {
  stock.addResource(ResourceTypes::METAL, 4);
  stock.addResource(ResourceTypes::TIMBER, 2.5);
  EXPECT_EQ(board.getNumber("metalForAllTime"), 4);
  EXPECT_EQ(board.getNumber("timberForAllTime"), 2.5);
  // Wood was written once, at the first change, with the whole restored stock.
  EXPECT_EQ(board.getNumber("woodForAllTime"), 120);
  EXPECT_EQ(writes["woodForAllTime"], 1);
  // Money never enters the stock counts.
  stock.addResource(ResourceTypes::MONEY, 1000);
  EXPECT_EQ(writes["metalForAllTime"], 1);
}

}  // namespace
