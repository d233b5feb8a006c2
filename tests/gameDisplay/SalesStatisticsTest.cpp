/*
 * Checks that SalesStatistics adds up the wood sold, publishes each new total on the board, and
 * carries it through a save. Restoring publishes as well, so the board shows the saved total
 * before any new sale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/storageSystem/Data.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/SalesStatistics.h"

using engine::storageSystem::Data;
using gameDisplay::ResourceTypes;
using gameDisplay::SalesStatistics;

namespace {

class SalesStatisticsTest : public ::testing::Test {
 protected:
  SalesStatisticsTest() {
    // Reads the board inside the event, so written holds each total as a listener finds it at that
    // moment.
    board.on("soldWoodForAllTime",
             [this](velora::Event&) { written.push_back(board.getNumber("soldWoodForAllTime")); });
  }

  engine::Informator board;
  SalesStatistics sales{board};
  std::vector<double> written;
};

TEST_F(SalesStatisticsTest, CountsOnlyWood) {
  sales.addDealOfSale(ResourceTypes::WOOD, 40);
  sales.addDealOfSale(ResourceTypes::WOOD, 40);
  sales.addDealOfSale(ResourceTypes::TIMBER, 100);
  // Totals are published, not deals: 40, then 40 + 40 = 80, and nothing for the timber.
  EXPECT_EQ(written, (std::vector<double>{40, 80}));
  EXPECT_EQ(sales.getSoldWood(), 80);
}

TEST_F(SalesStatisticsTest, RestorePublishesTheSavedTotal) {
  sales.addDealOfSale(ResourceTypes::WOOD, 12.5);
  Data data("n12");
  sales.onStore(data);
  EXPECT_EQ(data.getKeys(), (std::vector<std::string>{"soldWood_allTime"}));

  // Shares the board with sales, so its writes land in the same list: 12.5 from the deal, 12.5
  // from the restore, then 0 for the NaN.
  SalesStatistics restored(board);
  restored.onRestore(data);
  restored.onRestore(Data("n12", {"soldWood_allTime"}, {std::nan("")}));
  EXPECT_EQ(written, (std::vector<double>{12.5, 12.5, 0}));
}

}  // namespace
