// The market page: the offer renewal and its notices, the rows of the buyers list, selling,
// the tabs, the resource focus, the page contract and record "n11".
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AppStrings.h"
#include "MarketWorld.h"
#include "engine/storageSystem/Data.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/NotificationTypes.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/marketPanel/buyerOfferViews/BuyerOfferView4.h"
#include "gameDisplay/marketPanel/buyerOfferViews/BuyersTip.h"
#include "gameDisplay/marketPanel/buyerOfferViews/ResourceTitleView.h"
#include "gameDisplay/marketPanel/unicalPanel/BestPrice.h"
#include "gameDisplay/marketPanel/unicalPanel/HandBonus.h"
#include "gameDisplay/marketPanel/unicalPanel/RateGame.h"
#include "gameDisplay/marketPanel/unicalPanel/VideoAd.h"
#include "velora/Random.h"

using gameDisplay::InformatorNames;
using gameDisplay::MarketPanel;
using gameDisplay::ResourceTypes;
using gameDisplay::marketPanel::buyerOfferViews::BuyerOfferView4;
using gameDisplay::marketPanel::buyerOfferViews::BuyersTip;
using gameDisplay::marketPanel::buyerOfferViews::ResourceTitleView;
namespace unical = gameDisplay::marketPanel::unicalPanel;

namespace {

// Helpers here, apart from firstSet and tapCentre, read the page through the panel pointer, so a
// test must have made a page before it calls them. Goods put in stock before the first delay runs
// out decide which rows appear.
class MarketPanelTest : public markettest::MarketWorld {
 protected:
  // Starts the page and plays to its first set of offers.
  MarketPanel& firstSet() {
    // A page the test has already made is kept, so firstSet can follow makePanel without losing
    // state. Stock has to be filled before this call, since the offers are drawn from what is held
    // when the delay ends.
    MarketPanel& p = panel ? *panel : makePanel();
    p.start();
    clock.advance(MarketPanel::FIRST_DELAY);
    return p;
  }
  // What the buyers list holds, top first: "tip", a good's kind, or "offer".
  std::vector<std::string> listKinds() {
    // The kinds come from the dynamic type of each row. A row of some other type gives "?" instead
    // of being skipped, so an unexpected row breaks the comparison with the expected list.
    std::vector<std::string> kinds;
    for (const auto& item : panel->getBuyersList().getItems()) {
      if (dynamic_cast<BuyersTip*>(item.get()))
        kinds.push_back("tip");
      else if (auto* t = dynamic_cast<ResourceTitleView*>(item.get()))
        kinds.push_back(t->getResType());
      else if (dynamic_cast<BuyerOfferView4*>(item.get()))
        kinds.push_back("offer");
      else
        kinds.push_back("?");
    }
    return kinds;
  }
  // Sends the list's own scroll event by hand. The focus is worked out again on this event, so a
  // test that moves rows with setY must call this before it reads the focus.
  void listMoved() {
    panel->getBuyersList().dispatchEventWith(
        engine::ui::stackScroll::StackScroll::POSITIONS_CHANGED);
  }
  void tapCentre(const velora::DisplayObject& o) {
    // The bounds are taken in stage coordinates, so the tap lands on the object however deeply it
    // is nested. For a box at x 10 and 75 wide the tap goes to x 47.5.
    const velora::Rect b = o.getBounds(&stage());
    tap(b.x + b.width / 2, b.y + b.height / 2);
  }
  // The index counts offers alone, without the tip and the titles: with two goods, 0 to 5 belong
  // to the first and 6 to 11 to the second. A renewal replaces the views, so don't keep the
  // reference across one. An index out of range throws.
  BuyerOfferView4& row(int i) { return *panel->getOfferViews().at(i); }
  // Counts by type and target, not by id, so the id of the notice has to be checked separately.
  int offerNotices() const {
    return notices.getNumberOfNotifs(gameDisplay::NotificationTypes::SIMPLE, "marketPanelId");
  }
};

}  // namespace

TEST_F(MarketPanelTest, TheFirstSetComesOneSecondAfterStartSilentlyAndEveryMinuteWithANotice) {
  stock.addResource(ResourceTypes::WOOD, 10);
  makePanel().start();
  // Stopping at 999 ms and then adding one more pins the first set to exactly 1000 ms after start.
  clock.advance(999);
  EXPECT_FALSE(panel->isFirstOffersCreated());
  EXPECT_TRUE(panel->getOfferViews().empty());
  clock.advance(1);
  EXPECT_TRUE(panel->isFirstOffersCreated());
  // One good in stock gives six offers.
  EXPECT_EQ(panel->getOfferViews().size(), 6u);
  EXPECT_EQ(offerNotices(), 0);

  // Only the address is kept, to tell whether the views were rebuilt. The old view may be gone
  // after the renewal, so it must not be read through this pointer.
  const BuyerOfferView4* before = panel->getOfferViews().front().get();
  clock.advance(59'999);
  EXPECT_EQ(panel->getOfferViews().front().get(), before);
  clock.advance(1);  // 61 s after start
  EXPECT_NE(panel->getOfferViews().front().get(), before);
  ASSERT_EQ(offerNotices(), 1);
  auto n = notices.getNotification();
  ASSERT_TRUE(n.has_value());
  EXPECT_EQ(n->getId(), "offersUpdated");
  EXPECT_EQ(n->getText(), "Offers from buyers updated.");
  EXPECT_EQ(n->getTargetId(), "marketPanelId");

  // Hidden or not, the renewal goes on.
  panel->hide();
  // The earlier notice is taken away first, so the count of one below can come only from the
  // renewal that happened while the page was hidden.
  notices.removeNotification("offersUpdated");
  clock.advance(60'000);
  EXPECT_EQ(offerNotices(), 1);
}

TEST_F(MarketPanelTest, RowsComeTipFirstThenEachGoodsTitleAndItsSixOffersStripedByTurns) {
  stock.addResource(ResourceTypes::WOOD, 10);
  stock.addResource(ResourceTypes::METAL, 3);
  stock.addResource(ResourceTypes::TIMBER, 0.5);  // under one unit: not offered
  firstSet();
  // With two goods the list holds 15 rows: the tip, then twice a title with six offers. Timber at
  // 0.5 adds neither a title nor offers.
  std::vector<std::string> expected{"tip", ResourceTypes::WOOD};
  for (int i = 0; i < 6; ++i) expected.push_back("offer");
  expected.push_back(ResourceTypes::METAL);
  for (int i = 0; i < 6; ++i) expected.push_back("offer");
  EXPECT_EQ(listKinds(), expected);

  // The stripes start again with each good, so offers 0 and 6 are both plain.
  const std::vector<bool> stripes{false, true, false, true, false, true};
  for (int good = 0; good < 2; ++good)
    for (int i = 0; i < 6; ++i) {
      const BuyerOfferView4& r = row(good * 6 + i);
      EXPECT_EQ(r.isStriped(), stripes[i]) << good << " " << i;
      EXPECT_EQ(r.getResourceType(), good == 0 ? ResourceTypes::WOOD : ResourceTypes::METAL);
      // Quantities fall only within one good. The first offer of a good is not compared with the
      // last of the good before it, which may be larger or smaller.
      if (i > 0) {
        EXPECT_GE(row(good * 6 + i - 1).getResourceNum(), r.getResourceNum());
      }
      EXPECT_FALSE(r.isLit());
    }

  // The tip row survives every rebuild as the same object.
  const auto* tip = panel->getBuyersList().getItems().front().get();
  clock.advance(MarketPanel::UPDATE_TIME);
  EXPECT_EQ(panel->getBuyersList().getItems().front().get(), tip);
  // The rebuild must also leave the tip fully opaque, not just keep it in the list.
  EXPECT_DOUBLE_EQ(tip->alpha(), 1);
  EXPECT_EQ(listKinds(), expected);
}

TEST_F(MarketPanelTest, WithoutGoodsOnlyTheTipStaysAndTheFocusReadsNone) {
  firstSet();
  EXPECT_EQ(listKinds(), std::vector<std::string>{"tip"});
  // The same event is sent twice, hidden and shown, to separate the two readings: an empty string
  // means that the list is not being followed, "none" that it is but no title is near the top.
  listMoved();
  EXPECT_EQ(focus.getCurRes(), "");  // hidden: nobody looks at the list
  panel->show();
  EXPECT_EQ(focus.getCurRes(), "");
  listMoved();
  EXPECT_EQ(focus.getCurRes(), "none");
}

TEST_F(MarketPanelTest, TheFocusFollowsTheLastTitleWithinEightyUnitsOfTheListTop) {
  stock.addResource(ResourceTypes::WOOD, 10);
  stock.addResource(ResourceTypes::METAL, 3);
  firstSet();
  panel->show();
  EXPECT_EQ(focus.getCurRes(), "");  // opening sets nothing until the list moves
  // The second title is item 8: the tip is 0, the wood title 1 and the wood offers 2 to 7. The
  // reference stays usable here because the clock is not moved again and no renewal rebuilds the
  // list.
  const auto& items = panel->getBuyersList().getItems();
  auto* woodTitle = dynamic_cast<ResourceTitleView*>(items[1].get());
  auto* metalTitle = dynamic_cast<ResourceTitleView*>(items[8].get());
  ASSERT_TRUE(woodTitle && metalTitle);
  EXPECT_DOUBLE_EQ(woodTitle->y(), 37);  // 7 of padding and the 30-unit tip
  listMoved();
  EXPECT_EQ(focus.getCurRes(), ResourceTypes::WOOD);

  // Rows pulled down: the first title lies 81 units below the top.
  auto shift = [&](double dy) {
    for (const auto& i : items) i->setY(i->y() + dy);
    listMoved();
  };
  // 37 + 43 puts the wood title at 80, the last position that counts. One unit more makes it 81
  // and the focus is lost.
  shift(43);
  EXPECT_EQ(focus.getCurRes(), ResourceTypes::WOOD);  // 80 exactly still counts
  shift(1);
  EXPECT_EQ(focus.getCurRes(), "none");
  // Scrolled up until the metal title reaches the top.
  shift(-metalTitle->y());
  // The metal title is now at 0 and the wood title above it at a negative y. Both are within the
  // limit of 80, so this shows that the last such title wins, not the first.
  EXPECT_EQ(focus.getCurRes(), ResourceTypes::METAL);

  panel->hide();
  // Closing the page clears the focus to the empty string, not to "none".
  EXPECT_EQ(focus.getCurRes(), "");
}

TEST_F(MarketPanelTest, SellTakesTheExactQuantityOrNothingAndTheRowStaysForMoreSales) {
  // Every draw 0.9: buyer 12, 4.05 wood (three times the stock of 1.5 at 0.9) for
  // round(4.05 x 2 x 1.17) = 9.
  velora::Random::setSource([] { return 0.9; });
  // The stock must be in place before firstSet, because the quantity comes from it: 3 x 1.5 x 0.9
  // = 4.05. The buyer is floor(0.9 x 13.999) = 12.
  stock.addResource(ResourceTypes::WOOD, 1.5);
  firstSet();
  // The random source is shared by the whole program, so it is given back as soon as the set is
  // drawn. Left in place, it would fix the draws of later tests too.
  velora::Random::setSource(nullptr);
  panel->show();
  BuyerOfferView4& r = row(0);
  EXPECT_DOUBLE_EQ(r.getResourceNum(), 4.05);
  // 4.05 x 2 x 1.17 = 9.477, which rounds to 9.
  EXPECT_DOUBLE_EQ(r.getCost(), 9);
  EXPECT_EQ(r.getNumText().text(), "4");  // shown whole, sold exact
  EXPECT_EQ(r.getPriceText().text(), "$ 9 for");
  // The unit price divides by the exact quantity: 9 / 4.05 = 2.22, shown with one decimal.
  EXPECT_EQ(r.getUnitPriceText().text(), "$ 2.2");

  // 4.05 is asked and 1.5 held. The sale is refused whole: no part of the stock goes, no money
  // comes and the till stays silent.
  tapCentre(r.getSellButton());  // more than the stock holds
  EXPECT_DOUBLE_EQ(stock.getResourceInfo(ResourceTypes::WOOD), 1.5);
  EXPECT_DOUBLE_EQ(money.getNumber(), 0);
  EXPECT_EQ(effects(gameDisplay::SoundsNames::CASH_REGISTER), 0);

  stock.addResource(ResourceTypes::WOOD, 7.5);  // 9: enough for two sales
  tapCentre(r.getSellButton());
  tapCentre(r.getSellButton());
  // 9 - 2 x 4.05 leaves 0.9. The check allows a tiny difference because repeated subtraction of
  // doubles need not give 0.9 exactly.
  EXPECT_NEAR(stock.getResourceInfo(ResourceTypes::WOOD), 0.9, 1e-9);
  EXPECT_DOUBLE_EQ(money.getNumber(), 18);
  EXPECT_EQ(effects(gameDisplay::SoundsNames::CASH_REGISTER), 2);
  EXPECT_DOUBLE_EQ(board.getNumber(InformatorNames::SOLD_WOOD_FOR_ALL_TIME), 8.1);
  // A sale doesn't use the offer up: the same view stays in its place and can be tapped again
  // while the stock lasts.
  EXPECT_EQ(&row(0), &r);
  tapCentre(r.getSellButton());  // 0.9 left
  EXPECT_DOUBLE_EQ(money.getNumber(), 18);
}

TEST_F(MarketPanelTest, SellingAGoodOtherThanWoodCountsNoStatistic) {
  stock.addResource(ResourceTypes::METAL, 2);
  firstSet();
  BuyerOfferView4& r = row(5);  // the smallest lot
  // The lot is drawn from up to three times the stock, so it may exceed the 2 units held. Adding
  // its own quantity makes sure the sale can go through whatever was drawn.
  stock.addResource(ResourceTypes::METAL, r.getResourceNum());
  // The sale is called directly, so the page needn't be shown or tapped.
  panel->sell(r);
  EXPECT_DOUBLE_EQ(money.getNumber(), r.getCost());
  EXPECT_DOUBLE_EQ(board.getNumber(InformatorNames::SOLD_WOOD_FOR_ALL_TIME), 0);
  EXPECT_DOUBLE_EQ(sales.getSoldWood(), 0);
}

TEST_F(MarketPanelTest, TabsSwitchListsWithASoundAndTheCurrentTabOutlivesClosing) {
  makePanel().start();
  panel->show();
  EXPECT_EQ(panel->getCurState(), MarketPanel::BUYERS_STATE);
  EXPECT_TRUE(panel->getBuyersList().visible());
  // The wheel belongs to the list of the current tab and only while the page is shown. The checks
  // below follow it through each switch, since a hidden list that kept it would scroll unseen.
  EXPECT_TRUE(panel->getBuyersList().isMouseWheelAllowed());

  tapCentre(panel->getBuyersButton());  // the current tab: nothing at all
  EXPECT_EQ(effects(gameDisplay::SoundsNames::MARKET_TITLE_BUTTON), 0);

  tapCentre(panel->getUnicalButton());
  // The count goes from 0 to 1 here, which also proves that the earlier tap on the current tab
  // added no sound.
  EXPECT_EQ(effects(gameDisplay::SoundsNames::MARKET_TITLE_BUTTON), 1);
  EXPECT_EQ(panel->getCurState(), MarketPanel::UNICAL_STATE);
  EXPECT_FALSE(panel->getBuyersList().visible());
  EXPECT_FALSE(panel->getBuyersList().isMouseWheelAllowed());
  EXPECT_TRUE(panel->getUnicalList().visible());
  EXPECT_FALSE(panel->getUnicalList().isMouseWheelAllowed());  // never takes the wheel

  tapCentre(panel->getManagersButton());
  EXPECT_EQ(panel->getCurState(), MarketPanel::MANAGERS_STATE);
  EXPECT_FALSE(panel->getUnicalList().visible());
  EXPECT_TRUE(panel->getManagersList().visible());
  EXPECT_TRUE(panel->getManagersList().isMouseWheelAllowed());

  panel->hide();
  // Hiding takes the wheel from the list but leaves the current tab alone, so the next show can
  // give it back to the managers list.
  EXPECT_FALSE(panel->getManagersList().isMouseWheelAllowed());
  panel->show();
  EXPECT_EQ(panel->getCurState(), MarketPanel::MANAGERS_STATE);
  EXPECT_TRUE(panel->getManagersList().visible());
  EXPECT_TRUE(panel->getManagersList().isMouseWheelAllowed());
  EXPECT_FALSE(panel->getBuyersList().isMouseWheelAllowed());
}

TEST_F(MarketPanelTest, TheVeilHidesThePageAndAnnouncesItAndASecondHideChangesNothing) {
  makePanel();
  int hidings = 0;
  panel->on(MarketPanel::HIDING, [&](velora::Event&) { ++hidings; });
  // The page starts hidden, so this call must send no HIDING event. The total of one checked
  // further down covers this call as well.
  panel->hide();  // before any show
  EXPECT_FALSE(panel->visible());
  panel->show();
  EXPECT_TRUE(panel->visible());
  tap(3, 3);  // the veil's corner, outside the page's box
  EXPECT_FALSE(panel->visible());
  // HIDING is sent only on the change from shown to hidden: three hides in this test, one event.
  EXPECT_EQ(hidings, 1);
  panel->hide();  // the bar hides it once more
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(focus.getCurRes(), "");
  EXPECT_EQ(hidings, 1);
}

TEST_F(MarketPanelTest, NewManagersPostANoticeOnlyWhileStarted) {
  makePanel();
  // Before start the page doesn't listen to the managers, so the event leaves no trace and isn't
  // made up for later.
  managers.dispatchEventWith(gameDisplay::Managers::NEW_MANAGERS_AVAILABLE);
  EXPECT_EQ(notices.getNumberOfNotifs(), 0);
  panel->start();
  managers.dispatchEventWith(gameDisplay::Managers::NEW_MANAGERS_AVAILABLE);
  auto n = notices.getNotification();
  ASSERT_TRUE(n.has_value());
  EXPECT_EQ(n->getId(), "marketPanelSimpleNotif_id0");
  EXPECT_EQ(n->getText(), "New managers are available.");
  EXPECT_EQ(n->getTargetId(), "marketPanelId");
  EXPECT_EQ(n->getType(), "simpleNotification");
  panel->stop();
  // The notice is cleared so that the zero below shows that stop ended the listening, not that an
  // old notice was replaced.
  notices.removeNotification("marketPanelSimpleNotif_id0");
  managers.dispatchEventWith(gameDisplay::Managers::NEW_MANAGERS_AVAILABLE);
  EXPECT_EQ(notices.getNumberOfNotifs(), 0);
}

TEST_F(MarketPanelTest, TheRecordHoldsOneArrayPerSavedItemAndTheVideoOnlyInTheStoreBuild) {
  struct Case {
    const char* version;
    std::vector<std::string> keys;
  };
  // The keys are compared in order, and they follow the order of the items in the list, with the
  // video first where there is one.
  const std::vector<Case> cases{
      {Main::PLAY_MARKET, {"videoAd", "RateGame", "bestPriceId", "oldMusicId", "HandBonus"}},
      {Main::PLAY_MARKET_TEST_AD, {"RateGame", "bestPriceId", "oldMusicId", "HandBonus"}},
      {Main::DEBUG, {"RateGame", "bestPriceId", "oldMusicId", "HandBonus"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    // A new page is needed for each case, because makePanel sets the version before the page is
    // built and its items are chosen from it.
    makePanel(c.version);
    engine::storageSystem::Data data("n11");
    panel->onStore(data);
    EXPECT_EQ(data.getKeys(), c.keys);
    // One side is made a string so that the texts are compared, not the addresses of two character
    // arrays.
    const bool video = std::string(c.version) == Main::PLAY_MARKET;
    EXPECT_EQ(dynamic_cast<unical::VideoAd*>(panel->getUnicalItems().front().get()) != nullptr,
              video);
    // The video item moves the others down by one, so the rating item is at index 1 with it and at
    // 0 without it.
    EXPECT_NE(dynamic_cast<unical::RateGame*>(panel->getUnicalItems()[video ? 1 : 0].get()),
              nullptr);
  }
}

TEST_F(MarketPanelTest, ARestartRestoresTheItemsAndABoughtBestPriceLightsTheFirstSet) {
  stock.addResource(ResourceTypes::WOOD, 10);
  makePanel().start();
  stars.setNumber(100);
  auto* hand = dynamic_cast<unical::HandBonus*>(panel->getUnicalItems().back().get());
  // Index 1 holds the best price here because the default debug build has no video item in front.
  auto* best = dynamic_cast<unical::BestPrice*>(panel->getUnicalItems()[1].get());
  ASSERT_TRUE(hand && best);
  tapCentre(hand->getButton());
  panel->show();
  tapCentre(panel->getUnicalButton());
  tapCentre(best->getButton());
  EXPECT_TRUE(best->isBought());
  EXPECT_FALSE(best->getButton().visible());
  clock.advance(MarketPanel::FIRST_DELAY);
  // Bought before the set was made: lit at once.
  engine::storageSystem::Data data("n11");
  panel->onStore(data);

  // The next run: a fresh board and page restored from the record.
  board.changeValue(InformatorNames::BEST_PRICE_LIGHT, 0.0);
  makePanel();
  panel->onRestore(data);
  // The old page is gone and its items with it, so both pointers must be fetched again from the
  // new one.
  hand = dynamic_cast<unical::HandBonus*>(panel->getUnicalItems().back().get());
  best = dynamic_cast<unical::BestPrice*>(panel->getUnicalItems()[1].get());
  EXPECT_TRUE(best->isBought());
  // Restoring brings back what the item knows about itself; start is what the test relies on to
  // put its effect on the board before the first set is drawn.
  panel->start();
  EXPECT_FALSE(best->getButton().visible());
  EXPECT_DOUBLE_EQ(board.getNumber(InformatorNames::BEST_PRICE_LIGHT), 1);
  EXPECT_DOUBLE_EQ(board.getNumber(InformatorNames::CLICK_TIME), hand->getClickTime());
  clock.advance(MarketPanel::FIRST_DELAY);
  int lit = 0;
  for (const auto& r : panel->getOfferViews()) lit += r->isLit();
  // Wood is the only good in stock, so one lit row in all is expected.
  EXPECT_EQ(lit, 1);
}

TEST_F(MarketPanelTest, BuyingTheBestPriceLightsNothingBeforeTheNextSet) {
  stock.addResource(ResourceTypes::WOOD, 10);
  stock.addResource(ResourceTypes::METAL, 10);
  firstSet();
  // Exactly the price, so the purchase leaves zero stars.
  stars.setNumber(45);
  auto* best = dynamic_cast<unical::BestPrice*>(panel->getUnicalItems()[1].get());
  panel->show();
  tapCentre(panel->getUnicalButton());
  tapCentre(best->getButton());
  EXPECT_DOUBLE_EQ(stars.getNumber(), 0);
  // Lit rows are chosen while a set is being generated, so the offers already shown stay as they
  // were.
  for (const auto& r : panel->getOfferViews()) EXPECT_FALSE(r->isLit());
  clock.advance(MarketPanel::UPDATE_TIME);
  // One lit row per good, the best unit price of its good.
  for (const char* good : {ResourceTypes::WOOD, ResourceTypes::METAL}) {
    SCOPED_TRACE(good);
    const BuyerOfferView4* litRow = nullptr;
    // This is a price and hides the item pointer of the same name outside the loop.
    double best = -1;
    for (const auto& r : panel->getOfferViews()) {
      if (r->getResourceType() != good) continue;
      if (r->isLit()) {
        // Fails on a second lit row of the same good, which the later checks alone would miss.
        EXPECT_EQ(litRow, nullptr);
        litRow = r.get();
      }
      best = std::max(best, r->getAverCost());
    }
    ASSERT_NE(litRow, nullptr);
    EXPECT_DOUBLE_EQ(litRow->getAverCost(), best);
    EXPECT_EQ(litRow->getUnitPriceText().color(), 0xFFFFFFu);
  }
}
