// The shops as entries of the business list: started by the roster, saved under their ids,
// and a drag of a price knob that never scrolls the list.
#include <gtest/gtest.h>

#include "engine/storageSystem/Data.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/businessesPanel/RosterFixture.h"
#include "gameDisplay/businessesPanel/stores/resourcesStore/PriceCoefPanel.h"
#include "gameDisplay/businessesPanel/stores/resourcesStore/ResourceRect.h"
#include "gameDisplay/businessesPanel/stores/resourcesStore/ResourcesStore.h"

namespace {

using engine::storageSystem::Data;
using gameDisplay::ResourceTypes;
using gameDisplay::businessesPanel::stores::resourcesStore::ResourcesStore;
using platform::StoreList;

// Runs the shops inside the whole business panel. In these tests shop 0 is the construction shop,
// 1 the smartphones shop and 2 the car shop.
class ShopsInTheListTest : public rosterTest::RosterFixture {
 protected:
  ResourcesStore& shop(int i) { return *panel->getStoreObjects().at(i); }
  // The first row moves whenever the list scrolls, so comparing this value before and after a drag
  // tells whether it did.
  double firstRowY() { return panel->getScrollContainer().getItems().front()->y(); }
  // Scrolls the list so the shop stands near its top.
  void scrollTo(const ResourcesStore& s) {
    // The list takes its position as a share of the hidden length, not in pixels. The heights of
    // the rows above the shop are added up and divided by the full height less the visible height.
    auto& list = panel->getScrollContainer();
    double y = 0;
    for (const auto& item : panel->getPanelItems()) {
      if (item.get() == &s) break;
      y += item->getHeight();
    }
    list.setPosition(y / (list.getFullHeight() - list.getHeight()));
    h.advance(1000);
  }
  // Bounds taken against nullptr serve here as stage coordinates, which taps and drags need.
  static velora::Point centreOf(const velora::DisplayObject& o) {
    return centre(o.getBounds(nullptr));
  }
};

TEST_F(ShopsInTheListTest, RestoredShopsStartSellingOnTheirOwnTimersAndSaveBack) {
  // The smartphones shop gets no saved array and so keeps its locked default, while the other two
  // are restored unlocked.
  Data saved("n4");
  saved.putArray("constructionStoreId", StoreList{"v1.0", StoreList{10020.0}, false, 50.0});
  saved.putArray("autoStoreId", StoreList{"v1.0", StoreList{2.0}, false, 0.0});
  panel->onRestore(saved);
  panel->start();
  EXPECT_TRUE(shop(0).isSelling());
  EXPECT_FALSE(shop(1).isSelling());
  EXPECT_NE(shop(1).lockLayer(), nullptr);
  EXPECT_TRUE(shop(2).isSelling());

  money.setNumber(0);
  // At 50 percent the shop sells a quarter of its 10020, which is 2505, so this stock is used up
  // by exactly one sale.
  stock.addResource(ResourceTypes::TIMBER, 2505);
  stock.addResource(ResourceTypes::CAR, 1);
  h.advance(1000);
  // The timber sells at 18.75; the car shop wants 2 cars and finds 1, so sells none.
  EXPECT_DOUBLE_EQ(money.getNumber(), 2505 * 18.75);
  EXPECT_DOUBLE_EQ(stock.getResourceInfo(ResourceTypes::TIMBER), 0);
  EXPECT_DOUBLE_EQ(stock.getResourceInfo(ResourceTypes::CAR), 1);

  stars.setNumber(35);
  scrollTo(shop(1));
  h.tap(centreOf(*shop(1).lockLayer()));
  EXPECT_FALSE(shop(1).isLocked());
  EXPECT_EQ(sounds, std::vector<std::string>{"cashRegister1SoundsNames"});

  Data again("n4");
  panel->onStore(again);
  // The saved amount is the full 10020, not the 2505 sold at the current price; the percent is
  // stored beside it.
  EXPECT_TRUE(again.getValue("constructionStoreId")
                  .sameAs(StoreList{"v1.0", StoreList{10020.0}, false, 50.0}));
  EXPECT_TRUE(again.getValue("smartphonesStoreId")
                  .sameAs(StoreList{"v1.0", StoreList{1.4e10}, false, 0.0}));
  EXPECT_TRUE(again.getValue("autoStoreId").sameAs(StoreList{"v1.0", StoreList{2.0}, false, 0.0}));
}

TEST_F(ShopsInTheListTest, DraggingTheKnobMovesThePriceButNeverTheList) {
  Data saved("n4");
  saved.putArray("constructionStoreId", StoreList{"v1.0", StoreList{8016.0}, false, 0.0});
  panel->onRestore(saved);
  panel->start();
  scrollTo(shop(0));
  // Read after scrollTo(), which moves the rows itself.
  const double before = firstRowY();
  const auto knob = centreOf(shop(0).priceCoefPanel().knob());
  // The drag goes 40 right, which raises the price from 0 percent, and also 60 up, which would
  // scroll the list if the list received it.
  h.drag(knob, {knob.x + 40, knob.y - 60});
  h.advance(1000);
  EXPECT_GT(shop(0).getPricePercent(), 0);
  EXPECT_DOUBLE_EQ(firstRowY(), before);

  // The same drag anywhere else on the shop scrolls the list.
  const auto body = centreOf(shop(0).resourceRect(0));
  h.drag(body, {body.x, body.y - 60});
  EXPECT_NE(firstRowY(), before);
}

}  // namespace
