// The three shops on a bare stage: prices, sales every second, upgrades, unlocking, the slider
// and the saved arrays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppStrings.h"
#include "engine/Counter.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "engine/ui/PressButtonWithText.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/businessesPanel/stores/AutoStore.h"
#include "gameDisplay/businessesPanel/stores/ConstructionResourcesStore.h"
#include "gameDisplay/businessesPanel/stores/SmartphonesStore.h"
#include "gameDisplay/businessesPanel/stores/resourcesStore/PriceCoefPanel.h"
#include "gameDisplay/businessesPanel/stores/resourcesStore/ResourceRect.h"
#include "support/VeloraHarness.h"
#include "velora/Random.h"

namespace {

using gameDisplay::ResourceTypes;
using gameDisplay::businessesPanel::stores::AutoStore;
using gameDisplay::businessesPanel::stores::ConstructionResourcesStore;
using gameDisplay::businessesPanel::stores::SmartphonesStore;
using gameDisplay::businessesPanel::stores::resourcesStore::PriceCoefPanel;
using gameDisplay::businessesPanel::stores::resourcesStore::ResourcesStore;
using platform::StoreList;
using platform::StoreValue;

// Holds one shop at a time on a bare stage, with its own stock, money and stars. A test starts
// with the locked timber shop, which SetUp() has placed but not started, and calls onStart()
// itself, often after restoring a data array.
class ResourcesStoreTest : public ::testing::Test {
 protected:
  // Wraps the app strings in an object so that member order does the work: declared first, it is
  // set up before the harness and the shop and reset after they are destroyed.
  struct Texts {
    Texts() { engine::appStringsSystem::AppStringsControl::init(AppStrings::aLangs); }
    ~Texts() { engine::appStringsSystem::AppStringsControl::resetForTests(); }
  } texts;
  testsupport::VeloraHarness h{303, 540, 303, 540};
  engine::Counter money{0};
  engine::Counter stars{0};
  gameDisplay::ResourceStorage stock;
  std::vector<std::string> sounds;
  std::shared_ptr<ResourcesStore> shop;

  void SetUp() override {
    // A fixed 0.5 makes the random place of a pop-up predictable.
    velora::Random::setSource([] { return 0.5; });
    shop = timberShop();
  }
  void TearDown() override {
    // The harness is declared before the counters and the stock and is destroyed after them, so
    // the shop is taken off the stage and released here, while they still exist.
    if (shop) shop->removeFromParent();
    shop.reset();
    velora::Random::setSource(nullptr);
  }

  // Records the names of requested sounds, so a test can tell that an action took place or that
  // nothing happened.
  std::shared_ptr<ResourcesStore> place(std::shared_ptr<ResourcesStore> s) {
    s->setOptions([this](const std::string& n) { sounds.push_back(n); });
    s->setY(100);
    h.stage().addChild(s);
    return s;
  }
  std::shared_ptr<ResourcesStore> timberShop() {
    // The figures agree with each other: 8016 timber at 12.5 is 100200 a second. This constructor
    // takes the stock before the money, while the smartphones and car shops take the money first.
    return place(std::make_shared<ConstructionResourcesStore>(
        303, std::vector<std::string>{ResourceTypes::TIMBER}, 100200, stock, money, stars));
  }
  // The new shop is already built when this runs, as it is the argument, but it joins the stage
  // only after the old one has left.
  void replace(std::shared_ptr<ResourcesStore> s) {
    shop->removeFromParent();
    shop = place(std::move(s));
  }
  // Unlocks through the restore path, so no stars are spent and no sound is played. The amount and
  // percent are passed back unchanged. It does not start the shop; onStart() has to follow.
  void unlock() {
    shop->setDataArray(
        StoreList{"v1.0", StoreList{shop->getResourcesNums()[0]}, false, shop->getPricePercent()});
  }

  static velora::Point centre(const velora::Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // Presses and releases without advancing the clock. The touch goes to a point on the stage, so
  // whatever lies on top there receives it, not necessarily the object whose centre was used.
  void tapAt(velora::Point p) {
    h.velora().touchDownAt(p.x, p.y);
    h.velora().touchUpAt(p.x, p.y);
  }
  void tapUpgrade() { tapAt(centre(shop->upgradeButton().getBounds(nullptr))); }
  void tapLockLayer() {
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_NE(shop->lockLayer(), nullptr);
    tapAt(centre(shop->lockLayer()->getBounds(nullptr)));
  }
  // Drags the knob to a stage x.
  void dragKnobTo(double x) {
    // The finger stays at the knob's height and moves sideways only.
    const auto knob = centre(shop->priceCoefPanel().knob().getBounds(nullptr));
    h.drag(knob, {x, knob.y});
  }
  // Turns an x inside the slider into a stage x, which is what dragKnobTo() expects.
  double knobStageX(double panelX) { return shop->priceCoefPanel().localToGlobal({panelX, 0}).x; }
  // Sets the price through a restore and keeps the current lock state, so it also works on a
  // locked shop. The onStart() call makes the texts and the slider follow.
  void setPercent(double p) {
    shop->setDataArray(
        StoreList{"v1.0", StoreList{shop->getResourcesNums()[0]}, shop->isLocked(), p});
    shop->onStart();
  }
  std::string tagText() const { return shop->resourceRect(0).priceText().text(); }
  std::string centsText() const { return shop->resourceRect(0).centsText().text(); }
};

TEST_F(ResourcesStoreTest, TimberShopStartsWithItsTableFiguresAndTheUpgradeRaisesThem) {
  shop->onStart();
  EXPECT_EQ(shop->getId(), "constructionStoreId");
  EXPECT_DOUBLE_EQ(shop->getHeight(), 115);
  EXPECT_DOUBLE_EQ(shop->getWidth(), 303);
  EXPECT_DOUBLE_EQ(shop->getResourcesNums()[0], 8016);
  // The cost is 30 seconds of full takings: 30 × 100200 = 3006000.
  EXPECT_DOUBLE_EQ(shop->getUpgradeCost(), 3006000);
  EXPECT_EQ(shop->resourceRect(0).amountText().text(), "8.01K");
  EXPECT_EQ(tagText(), "$ 12");
  EXPECT_EQ(centsText(), "50");
  EXPECT_TRUE(shop->resourceRect(0).centsShown());
  EXPECT_EQ(shop->profitText().text(), "$ 100K");
  // 3.006M is cut to 3M, just as 3.7575M below becomes 3.75M.
  EXPECT_EQ(shop->upgradeCostText().text(), "for $ 3M");
  EXPECT_EQ(shop->upgradeButton().getLabel()->text(), "UPGRADE");
  ASSERT_NE(shop->titleText(), nullptr);
  EXPECT_EQ(shop->titleText()->text(), "Constr. shop");

  // The lock layer would catch the tap meant for the upgrade button.
  unlock();
  shop->onStart();
  money.setNumber(3006000 + 10);
  tapUpgrade();
  EXPECT_DOUBLE_EQ(money.getNumber(), 10);
  // An upgrade raises the amount by a quarter, 8016 × 1.25 = 10020, and the cost by the same
  // factor, 3006000 × 1.25 = 3757500.
  EXPECT_DOUBLE_EQ(shop->getResourcesNums()[0], 10020);
  EXPECT_DOUBLE_EQ(shop->getUpgradeCost(), 3757500);
  EXPECT_EQ(shop->resourceRect(0).amountText().text(), "10K");
  EXPECT_EQ(shop->upgradeCostText().text(), "for $ 3.75M");
  EXPECT_EQ(sounds, std::vector<std::string>{"click1SoundsNames"});
}

TEST_F(ResourcesStoreTest, ShortMoneyOrStarsChangeNothing) {
  shop->onStart();
  // One star short of the 25 that this shop costs.
  stars.setNumber(24);
  tapLockLayer();
  EXPECT_TRUE(shop->isLocked());
  EXPECT_NE(shop->lockLayer(), nullptr);
  EXPECT_DOUBLE_EQ(stars.getNumber(), 24);
  EXPECT_FALSE(shop->isSelling());

  // The lock layer covers the upgrade button: a tap there buys nothing either.
  money.setNumber(1e12);
  tapUpgrade();
  EXPECT_DOUBLE_EQ(money.getNumber(), 1e12);

  unlock();
  shop->onStart();
  // One cent short of 3006000, so the purchase must fail without touching money, amount or sounds.
  money.setNumber(3005999.99);
  tapUpgrade();
  EXPECT_DOUBLE_EQ(money.getNumber(), 3005999.99);
  EXPECT_DOUBLE_EQ(shop->getResourcesNums()[0], 8016);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(ResourcesStoreTest, StarsUnlockTheShopWhichThenSellsEverySecond) {
  shop->onStart();
  stars.setNumber(26);
  tapLockLayer();
  EXPECT_FALSE(shop->isLocked());
  EXPECT_EQ(shop->lockLayer(), nullptr);
  // 26 stars less the price of 25.
  EXPECT_DOUBLE_EQ(stars.getNumber(), 1);
  EXPECT_EQ(sounds, std::vector<std::string>{"cashRegister1SoundsNames"});
  EXPECT_TRUE(shop->isSelling());

  stock.addResource(ResourceTypes::TIMBER, 20000);
  // The selling timer starts with the unlocking, so the first sale falls at exactly 1000 ms and
  // not one millisecond earlier.
  h.advance(999);
  EXPECT_DOUBLE_EQ(money.getNumber(), 0);
  h.advance(1);
  EXPECT_DOUBLE_EQ(stock.getResourceInfo(ResourceTypes::TIMBER), 20000 - 8016);
  EXPECT_DOUBLE_EQ(money.getNumber(), 100200);
  ASSERT_EQ(shop->shownPopUps().size(), 1u);
  const auto* popUp = shop->shownPopUps()[0];
  EXPECT_EQ(popUp->text(), "+$ 100K");
  // With the random source at 0.5 the pop-up starts at x = 55 + 12.5 = 67.5; its starting y is 70
  // + 5 = 75, from which it rises.
  EXPECT_DOUBLE_EQ(popUp->x(), 55 + 0.5 * 25);
  // One frame of its fade has run.
  EXPECT_NEAR(popUp->alpha(), 0.66, 0.01);
  // It rises and fades for 1.5 s, then leaves the row.
  h.advance(750);
  EXPECT_LT(popUp->alpha(), 0.66);
  EXPECT_LT(popUp->y(), 70 + 0.5 * 10);
  // 2000 ms have now passed since the unlocking, so the second sale is made: 2 × 100200.
  h.advance(250);
  EXPECT_DOUBLE_EQ(money.getNumber(), 200400);
  h.advance(600);
  // At 2600 ms the first pop-up, shown at 1000 ms, has ended and left; the one from 2000 ms
  // remains. The popUp pointer is not used past this point.
  EXPECT_EQ(shop->shownPopUps().size(), 1u);

  // A stock short of one whole second's sale sells nothing.
  stock.getResource(ResourceTypes::TIMBER, stock.getResourceInfo(ResourceTypes::TIMBER));
  stock.addResource(ResourceTypes::TIMBER, 8015.9);
  const double before = money.getNumber();
  // Listening starts after the stock has been filled, so a change counted here could come only
  // from the shop.
  int changes = 0;
  stock.on(gameDisplay::ResourceStorage::RESOURCES_CHANGED, [&](velora::Event&) { ++changes; });
  // Five selling ticks pass, and the last pop-up has time to fade, which lets the list be checked
  // for empty.
  h.advance(5000);
  EXPECT_DOUBLE_EQ(stock.getResourceInfo(ResourceTypes::TIMBER), 8015.9);
  EXPECT_DOUBLE_EQ(money.getNumber(), before);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(shop->shownPopUps().empty());
}

// Each case rests on one rule: at p percent the price is multiplied by 1 + p/100 and the amount by
// (1 - p/100) squared. Timber at 50 percent gives 12.5 × 1.5 = 18.75 and 8016 × 0.25 = 2004, shown
// as 2K. Smartphones at 100 percent cost 1000, which is past the limit for cents.
TEST_F(ResourcesStoreTest, PriceTagsAcrossShopsAndSliderPositions) {
  struct Case {
    const char* shop;
    double percent;
    const char* amount;
    const char* tag;
    const char* cents;  // nullptr: no cents shown
  };
  const std::vector<Case> cases = {
      {"timber", 0, "8.01K", "$ 12", "50"},      {"timber", 50, "2K", "$ 18", "75"},
      {"timber", 100, "0", "$ 25", "00"},        {"smartphone", 0, "14B", "$ 500", "00"},
      {"smartphone", 100, "0", "$ 1K", nullptr}, {"car", 0, "277T", "$ 18K", nullptr},
      {"car", 50, "69.4T", "$ 27K", nullptr},
  };
  for (const auto& c : cases) {
    const std::string kind = c.shop;
    if (kind == "timber")
      replace(std::make_shared<ConstructionResourcesStore>(
          303, std::vector<std::string>{ResourceTypes::TIMBER}, 100200, stock, money, stars));
    else if (kind == "smartphone")
      replace(std::make_shared<SmartphonesStore>(
          303, std::vector<std::string>{ResourceTypes::SMARTPHONE}, 7e12, money, stock, stars));
    else
      replace(std::make_shared<AutoStore>(303, std::vector<std::string>{ResourceTypes::CAR}, 5e18,
                                          money, stock, stars));
    // These shops are still locked; their amounts and price tags follow the percent all the same.
    setPercent(c.percent);
    SCOPED_TRACE(kind + " at " + std::to_string(c.percent));
    EXPECT_EQ(shop->resourceRect(0).amountText().text(), c.amount);
    EXPECT_EQ(tagText(), c.tag);
    EXPECT_EQ(shop->resourceRect(0).centsShown(), c.cents != nullptr);
    if (c.cents) {
      EXPECT_EQ(centsText(), c.cents);
    }
  }
}

// At 100 percent the amount factor is (1 - 1) squared = 0 and the price doubles from 12.5 to 25.
// The shop then asks for 0 timber, and the test separates a good the stock has never held from one
// it holds at 0.
TEST_F(ResourcesStoreTest, FullPriceSellsNothingButStillShowsAPopUpWhenTheGoodIsKnown) {
  unlock();
  setPercent(100);
  EXPECT_DOUBLE_EQ(shop->getResourcesNumsWPP()[0], 0);
  EXPECT_DOUBLE_EQ(shop->getResourcesCostsWPP()[0], 25);
  EXPECT_EQ(shop->profitText().text(), "$ 0");

  // Never in the stock: nothing happens.
  h.advance(1000);
  EXPECT_TRUE(shop->shownPopUps().empty());

  // Present, even at 0: the sale of nothing succeeds.
  stock.addResource(ResourceTypes::TIMBER, 0);
  h.advance(1000);
  EXPECT_DOUBLE_EQ(money.getNumber(), 0);
  EXPECT_DOUBLE_EQ(stock.getResourceInfo(ResourceTypes::TIMBER), 0);
  ASSERT_EQ(shop->shownPopUps().size(), 1u);
  EXPECT_EQ(shop->shownPopUps()[0]->text(), "+$ 0");
}

// The knob's centre runs from 5 to 115, and the percent is its share of those 110 units: at 60 it
// is (60 - 5) / 110 = 50 percent. Positions beyond the ends are held to them.
TEST_F(ResourcesStoreTest, KnobFollowsTheFingerAndStopsAtBothEnds) {
  unlock();
  shop->onStart();
  auto& slider = shop->priceCoefPanel();
  int changes = 0;
  slider.on(PriceCoefPanel::CHANGED, [&](velora::Event&) { ++changes; });
  const double upgradeCost = shop->getUpgradeCost();

  dragKnobTo(knobStageX(60));
  EXPECT_NEAR(slider.knobCentre(), 60, 1e-9);
  EXPECT_NEAR(shop->getPricePercent(), 50, 1e-9);
  EXPECT_NEAR(slider.fill().quadWidth(), 60, 1e-9);
  // A quarter of the amount at one and a half times the price: 2004 × 18.75 = 37575, cut to 37.5K.
  EXPECT_EQ(shop->profitText().text(), "$ 37.5K");
  // One drag may report several changes, so the exact number is left open.
  EXPECT_GT(changes, 0);

  dragKnobTo(knobStageX(500));
  EXPECT_DOUBLE_EQ(slider.knobCentre(), 115);
  EXPECT_DOUBLE_EQ(shop->getPricePercent(), 100);
  dragKnobTo(knobStageX(-500));
  EXPECT_DOUBLE_EQ(slider.knobCentre(), 5);
  EXPECT_DOUBLE_EQ(shop->getPricePercent(), 0);
  EXPECT_EQ(shop->profitText().text(), "$ 100K");
  // The slider never moves the upgrade cost.
  EXPECT_DOUBLE_EQ(shop->getUpgradeCost(), upgradeCost);
  // Repeats the check through a restore, since the percent can change that way as well as by
  // dragging.
  setPercent(73.2);
  EXPECT_DOUBLE_EQ(shop->getUpgradeCost(), upgradeCost);
  EXPECT_EQ(shop->upgradeCostText().text(), "for $ 3M");
}

TEST_F(ResourcesStoreTest, RestoredArraysAndTheirOlderForm) {
  // A shop that was never restored saves its format mark, full amount, lock flag and percent, in
  // that order; it starts locked and at 0 percent.
  EXPECT_TRUE(shop->getDataArray().sameAs(StoreList{"v1.0", StoreList{8016.0}, true, 0.0}));

  shop->setDataArray(StoreList{"v1.0", StoreList{10020.0}, false, 50.0});
  shop->onStart();
  EXPECT_FALSE(shop->isLocked());
  EXPECT_EQ(shop->lockLayer(), nullptr);
  // The knob follows the restored percent: 5 + 0.5 × 110 = 60.
  EXPECT_DOUBLE_EQ(shop->priceCoefPanel().knobCentre(), 60);
  EXPECT_DOUBLE_EQ(shop->getResourcesNumsWPP()[0], 2505);
  EXPECT_DOUBLE_EQ(shop->getResourcesCostsWPP()[0], 18.75);
  stock.addResource(ResourceTypes::TIMBER, 3000);
  h.advance(1000);
  // 3000 less the 2505 sold.
  EXPECT_DOUBLE_EQ(stock.getResourceInfo(ResourceTypes::TIMBER), 495);
  EXPECT_DOUBLE_EQ(money.getNumber(), 2505 * 18.75);
  EXPECT_TRUE(shop->getDataArray().sameAs(StoreList{"v1.0", StoreList{10020.0}, false, 50.0}));

  // The older form gives only its lock flag; an absent one reads as false.
  struct Old {
    StoreValue array;
    bool locked;
  };
  // The leading 3 in these arrays must not reach the shop's amount, which stays at 8016 in each
  // case.
  const std::vector<Old> olds = {{StoreList{StoreValue(3.0), StoreValue(true)}, true},
                                 {StoreList{StoreValue(3.0), StoreValue(false)}, false},
                                 {StoreList{StoreValue("v0.9")}, false}};
  for (const auto& o : olds) {
    replace(std::make_shared<ConstructionResourcesStore>(
        303, std::vector<std::string>{ResourceTypes::TIMBER}, 100200, stock, money, stars));
    shop->setDataArray(o.array);
    shop->onStart();
    EXPECT_EQ(shop->isLocked(), o.locked);
    EXPECT_EQ(shop->lockLayer() != nullptr, o.locked);
    EXPECT_DOUBLE_EQ(shop->getResourcesNums()[0], 8016);
    EXPECT_DOUBLE_EQ(shop->getPricePercent(), 0);
  }

  // None leaves the shop as it is.
  shop->setDataArray(StoreValue());
  // The last of the older arrays left the shop unlocked, so a fall back to the locked default
  // would show here.
  EXPECT_FALSE(shop->isLocked());
}

// Each part of the array is judged by itself: a bad amount, lock flag or percent must not spoil
// the others. The rows cover a negative amount, NaN, two amounts for a single good, wrong types
// and an array that ends early.
TEST_F(ResourcesStoreTest, DamagedRestoredValuesKeepWhatTheShopHad) {
  // Comparisons with NaN are false, so a check that merely looks for values outside the range
  // would let it through.
  const double nan = std::nan("");
  const std::vector<StoreValue> damaged = {
      StoreList{"v1.0", StoreList{-5.0}, "x", 150.0},
      StoreList{"v1.0", StoreList{nan}, 1.0, nan},
      StoreList{"v1.0", StoreList{1.0, 2.0}, StoreValue(), -20.0},
      StoreList{"v1.0", 7.0},
  };
  for (const auto& d : damaged) {
    replace(std::make_shared<ConstructionResourcesStore>(
        303, std::vector<std::string>{ResourceTypes::TIMBER}, 100200, stock, money, stars));
    shop->setDataArray(d);
    shop->onStart();
    EXPECT_TRUE(shop->isLocked());
    EXPECT_DOUBLE_EQ(shop->getResourcesNums()[0], 8016);
    // A percent out of range is held to the slider's ends.
    EXPECT_GE(shop->getPricePercent(), 0);
    // Together the two bounds also rule out NaN, because it fails both comparisons.
    EXPECT_LE(shop->getPricePercent(), 100);
  }
  // Looks at the last row alone, whose array has no percent.
  EXPECT_DOUBLE_EQ(shop->getPricePercent(), 0);
}

// The 5000 a second is split evenly, so each of the five goods brings in 1000 and its amount is
// 1000 divided by its price. The upgrade again costs 30 seconds of takings, 150000.
TEST_F(ResourcesStoreTest, ManyGoodsShareTheTakingsAndAFifthPopUpIsDropped) {
  const std::vector<std::string> goods = {ResourceTypes::WOOD, ResourceTypes::TIMBER,
                                          ResourceTypes::METAL, ResourceTypes::PROCESSOR,
                                          ResourceTypes::OIL};
  replace(
      std::make_shared<ResourcesStore>("testStoreId", 303, goods, 5000, money, stock, 1, stars));
  ASSERT_EQ(shop->getResourcesNums().size(), 5u);
  EXPECT_DOUBLE_EQ(shop->getResourcesNums()[0], 500);  // 1000 money of wood at 2
  EXPECT_DOUBLE_EQ(shop->getResourcesNums()[4], 0.4);  // 1000 money of oil at 2500
  EXPECT_DOUBLE_EQ(shop->getProfitInSec(), 5000);
  EXPECT_DOUBLE_EQ(shop->getUpgradeCost(), 150000);
  // A million of each is far more than the two seconds of sales below can use up.
  for (const auto& g : goods) stock.addResource(g, 1e6);
  unlock();
  shop->onStart();
  h.advance(1000);
  EXPECT_DOUBLE_EQ(money.getNumber(), 5000);
  // Five pop-ups planned 0.5 s apart: four texts exist, the fifth is dropped.
  EXPECT_EQ(shop->popUpsInUse(), 4);
  // Texts that still wait for their turn count as in use but not as shown, hence four against one.
  ASSERT_EQ(shop->shownPopUps().size(), 1u);
  EXPECT_EQ(shop->shownPopUps()[0]->text(), "+$ 1K");
  h.advance(600);
  // 0.6 s after the sale the second pop-up has begun, at 0.5 s, and the first still has most of
  // its 1.5 s left.
  EXPECT_EQ(shop->shownPopUps().size(), 2u);
  // The next second finds every text taken and shows nothing new, yet is paid in full.
  h.advance(400);
  EXPECT_DOUBLE_EQ(money.getNumber(), 10000);
  // The first text would be free only 1.5 s after its start, later than this second sale.
  EXPECT_EQ(shop->popUpsInUse(), 4);
}

}  // namespace
