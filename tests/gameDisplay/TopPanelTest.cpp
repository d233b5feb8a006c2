/*
 * Drives the game's top bar on a test stage and checks saving, the money, star and multiplier
 * labels, the settings button, deal notices and the stock strip. The fixture builds the bar over
 * counters, an informator, resources and two stores that write to memory; the tests then tap it or
 * move the clock and frames, and read the result through its getters. Autosaves and the money
 * label depend on start() and end with stop(), while deal notices run without either. Both stores
 * hold a recorder that writes to one shared log, so the log shows the order of the writes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MainVelora.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/notificationsCenter/NotificationsCenter.h"
#include "engine/storageSystem/Storage.h"
#include "gameDisplay/CurrentResourceFocus.h"
#include "gameDisplay/GameStatistics.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/TopPanel.h"
#include "gameDisplay/topPanel/SaveAnim.h"
#include "other/WidgetFixture.h"
#include "platform/MemoryStore.h"
#include "platform/PersistentStore.h"

namespace {

using engine::notificationsCenter::Notification;
using gameDisplay::InformatorNames;
using gameDisplay::ResourceTypes;
using gameDisplay::TopPanel;
using gameDisplay::topPanel::SaveAnim;

// A record that notes every time its store is written.
struct Recorder : engine::storageSystem::IStoreObject {
  Recorder(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
  void onStore(engine::storageSystem::Data& d) override {
    log.push_back(name);
    // The size is taken after the push, so the number stored is the write's place in the shared
    // log: 1 for the first app write, 2 for the game write after it.
    d.putNumber("n", static_cast<double>(log.size()));
  }
  void onRestore(const engine::storageSystem::Data&) override {}
  std::string name;
  std::vector<std::string>& log;
};

class TopPanelTest : public widgettest::WidgetFixture {
 protected:
  TopPanelTest() {
    platform::PersistentStore::setDefault(deviceStore);
    appStore = std::make_unique<engine::storageSystem::Storage>("qv3_appSettings", *appDevice);
    gameStore = std::make_unique<engine::storageSystem::Storage>("kd9_hfaoqjymefh_6", *gameDevice);
    appStore->add("n0", appRecord);
    gameStore->add("n1", gameRecord);
    // makeTop() hands the bar the game store alone. The app store is put in this global instead,
    // so it must point at appStore before a save. The old pointer is kept for the destructor.
    previousStorage_ = MainVelora::storage;
    MainVelora::storage = appStore.get();
    top = makeTop();
    stage().addChild(top);
  }
  // Order matters here: the bar stops while its counters and informator still exist, leaves the
  // stage and is released, and then the global pointer is put back before appStore dies with the
  // other members.
  ~TopPanelTest() override {
    if (top) top->stop();
    // The stage outlives this fixture's models.
    stage().removeChildren();
    top.reset();
    MainVelora::storage = previousStorage_;
    platform::PersistentStore::setDefault(nullptr);
  }

  std::shared_ptr<TopPanel> makeTop() {
    return std::make_shared<TopPanel>(
        *velora, money, stars, [this] { ++settingsToggles; }, W, resources, *gameStore,
        [this](const std::string& s) { sounds.push_back(s); }, informator, focus, deals);
  }
  const SaveAnim& anim() const { return top->getSaveAnim(); }
  void tapSave() { tap(TopPanel::SAVE_BUTTON_X + 30, 20); }
  void tapMultiplier() { tap(200, 20); }
  void postDeal(const std::string& text, const std::string& id) {
    deals.addNotification(Notification(text, id, "simpleNotification"));
  }
  // A whole refresh period passes after the change, so one refresh falls inside it wherever the
  // frame count stood. The bar must have been started.
  std::string moneyAfterRefresh(double amount) {
    money.setNumber(amount);
    frames(TopPanel::MONEY_REFRESH_FRAMES);
    return top->getMoneyText().text();
  }

  std::shared_ptr<platform::MemoryStore> deviceStore = std::make_shared<platform::MemoryStore>();
  std::shared_ptr<platform::MemoryStore> appDevice = std::make_shared<platform::MemoryStore>();
  std::shared_ptr<platform::MemoryStore> gameDevice = std::make_shared<platform::MemoryStore>();
  std::vector<std::string> writes;
  Recorder appRecord{"app", writes};
  Recorder gameRecord{"game", writes};
  std::unique_ptr<engine::storageSystem::Storage> appStore;
  std::unique_ptr<engine::storageSystem::Storage> gameStore;
  engine::Counter money{500};
  engine::Counter stars{0};
  engine::Informator informator;
  gameDisplay::ResourceStorage resources;
  gameDisplay::CurrentResourceFocus focus;
  engine::notificationsCenter::NotificationsCenter deals;
  std::vector<std::string> sounds;
  int settingsToggles = 0;
  std::shared_ptr<TopPanel> top;

 private:
  engine::storageSystem::Storage* previousStorage_ = nullptr;
};

// --- saving ---

TEST_F(TopPanelTest, SaveButtonWritesTheAppStoreThenTheGameStoreAndShowsTheBadge) {
  top->start();
  tapSave();
  EXPECT_EQ(sounds, (std::vector<std::string>{"click1SoundsNames"}));
  EXPECT_EQ(writes, (std::vector<std::string>{"app", "game"}));
  EXPECT_TRUE(appDevice->read("qv3_appSettings").has_value());
  EXPECT_TRUE(gameDevice->read("kd9_hfaoqjymefh_6").has_value());
  EXPECT_TRUE(anim().isShowing());
  EXPECT_TRUE(anim().visible());
}

TEST_F(TopPanelTest, MinuteTickAutosavesWithoutSoundAndNotAtStart) {
  gameDisplay::GameStatistics statistics(informator, money);
  statistics.onStart();  // its first write comes before the bar listens
  top->start();
  EXPECT_TRUE(writes.empty());
  clock.advance(59999);
  EXPECT_TRUE(writes.empty());
  clock.advance(1);
  EXPECT_EQ(writes, (std::vector<std::string>{"app", "game"}));
  EXPECT_TRUE(anim().isShowing());
  clock.advance(60000);
  EXPECT_EQ(writes.size(), 4u);
  EXPECT_TRUE(sounds.empty());

  top->stop();
  // The statistics still run, so another minute is counted, but the stopped bar no longer saves on
  // it.
  clock.advance(60000);
  EXPECT_EQ(writes.size(), 4u);
  statistics.onStop();
}

TEST_F(TopPanelTest, SaveDuringTheBadgeWritesAgainAndLeavesTheRunningBadgeAlone) {
  top->start();
  tapSave();
  seconds(1.0);
  const double tabScale = anim().getTab().scaleX();
  tapSave();
  EXPECT_EQ(writes, (std::vector<std::string>{"app", "game", "app", "game"}));
  EXPECT_DOUBLE_EQ(anim().getTab().scaleX(), tabScale);
  EXPECT_TRUE(anim().isShowing());
  // Still the first run: it ends 3.2 s after the first save.
  seconds(SaveAnim::TOTAL_TIME - 1.0 - 0.05);
  EXPECT_TRUE(anim().isShowing());
  // 3.15 s have passed since the first save, and this takes it to 3.25 s. A run restarted by the
  // second save would last until 4.2 s.
  seconds(0.1);
  EXPECT_FALSE(anim().isShowing());
  EXPECT_FALSE(anim().visible());
}

TEST_F(TopPanelTest, AutosaveAndSaveTapCloseTogetherBothWrite) {
  top->start();
  informator.changeValue(InformatorNames::TIME_FROM_START, 3.0);
  seconds(2.0);
  tapSave();
  EXPECT_EQ(writes.size(), 4u);
  seconds(SaveAnim::TOTAL_TIME - 2.0 + 0.05);
  EXPECT_FALSE(anim().isShowing());
}

TEST_F(TopPanelTest, FailedWriteShowsNoBadgeButBothStoresAreTried) {
  struct Case {
    const char* name;
    bool appFails;
    bool gameFails;
    bool badge;
  };
  // The badge is due only when neither store fails. The row where the app store fails also shows
  // that the game store is still tried.
  const Case cases[] = {{"both written", false, false, true},
                        {"app store failed", true, false, false},
                        {"game store failed", false, true, false},
                        {"both failed", true, true, false}};
  top->start();
  for (const Case& c : cases) {
    seconds(SaveAnim::TOTAL_TIME + 0.1);
    ASSERT_FALSE(anim().isShowing()) << c.name;
    writes.clear();
    appDevice->setFailWrites(c.appFails);
    gameDevice->setFailWrites(c.gameFails);
    tapSave();
    // The recorders log when they are asked for data, before the device refuses it, so a failed
    // write still counts as tried.
    EXPECT_EQ(writes, (std::vector<std::string>{"app", "game"})) << c.name;
    EXPECT_EQ(anim().isShowing(), c.badge) << c.name;
  }
}

TEST_F(TopPanelTest, BadgeRunsItsStepsAndHidesAfterThreePointTwoSeconds) {
  top->start();
  ASSERT_FALSE(anim().visible());
  top->save();
  EXPECT_EQ(anim().getBadge().scaleX(), 0);
  EXPECT_EQ(anim().getTab().scaleX(), 0);
  seconds(0.3);
  EXPECT_GT(anim().getBadge().scaleX(), 0);
  EXPECT_EQ(anim().getTab().scaleX(), 0);
  // 0.7 s into the run the tab, which still had no width at 0.3 s, is fully out, with text and
  // shadow opaque.
  seconds(0.4);
  EXPECT_NEAR(anim().getTab().width(), anim().getTabFullLength(), 1e-6);
  EXPECT_NEAR(anim().getText().alpha(), 1, 1e-9);
  EXPECT_NEAR(anim().getShadow().alpha(), 1, 1e-9);
  seconds(1.95);  // 2.65 s: the tab is on its way back, the text gone
  EXPECT_EQ(anim().getText().alpha(), 0);
  EXPECT_LT(anim().getTab().width(), anim().getTabFullLength());
  seconds(0.5);  // 3.15 s
  EXPECT_TRUE(anim().isShowing());
  EXPECT_EQ(anim().getTab().scaleX(), 0);
  seconds(0.1);
  EXPECT_FALSE(anim().isShowing());
}

// --- money, stars, multiplier ---

TEST_F(TopPanelTest, MoneyShowsGroupedDigitsBelowABillionAndASuffixFromThere) {
  top->start();
  struct Case {
    double amount;
    const char* text;
  };
  // Grouping holds up to 999,999,999, and 1e9 is the first amount with a suffix. Extra digits are
  // cut, not rounded: 1,234,567.89 ends in 567, 1.239e9 gives 1.23, and 12.39e12 gives 12.3, three
  // digits in total.
  const Case cases[] = {{999999999, "$ 999 999 999"}, {1e9, "$ 1 B"},
                        {1234567.89, "$ 1 234 567"},  {1.239e9, "$ 1.23 B"},
                        {12.39e12, "$ 12.3 T"},       {0, "$ 0"}};
  for (const Case& c : cases) EXPECT_EQ(moneyAfterRefresh(c.amount), c.text) << c.amount;
}

TEST_F(TopPanelTest, MoneyRefreshesEveryFifthFrameAndRecentresOnANewLength) {
  EXPECT_EQ(top->getMoneyText().text(), "$ 0");
  top->start();
  // One full period, so the count starts anew here: after the change below, four frames must leave
  // the text alone and the fifth must replace it.
  frames(5);
  EXPECT_EQ(top->getMoneyText().text(), "$ 500");
  money.setNumber(123456);
  frames(4);
  EXPECT_EQ(top->getMoneyText().text(), "$ 500");
  frames(1);
  EXPECT_EQ(top->getMoneyText().text(), "$ 123 456");
  EXPECT_NEAR(top->getMoneyText().x(), (W - top->getMoneyText().width()) / 2 - 10, 1e-9);

  top->stop();
  money.setNumber(7);
  frames(10);
  EXPECT_EQ(top->getMoneyText().text(), "$ 123 456");
}

TEST_F(TopPanelTest, StarsFollowTheCounterWithTheIconJustLeftOfTheNumber) {
  top->start();
  stars.setNumber(150);
  EXPECT_EQ(top->getStarsText().text(), "150");
  // Where the visible digits begin: the text's bounds are relative to the field, so the field's
  // own x is added.
  const double firstChar = top->getStarsText().x() + top->getStarsText().textBounds().x;
  EXPECT_NEAR(top->getStarIcon().x() + top->getStarIcon().width(), firstChar - 4, 1e-9);
  stars.setNumber(7);
  EXPECT_EQ(top->getStarsText().text(), "7");
  // firstChar is still the value for 150, so the right-hand side is the icon's old x. The shorter
  // number must let the icon move right.
  EXPECT_GT(top->getStarIcon().x(), firstChar - 4 - top->getStarIcon().width());
}

TEST_F(TopPanelTest, MultiplierTapsToggleFiveAndOneAndEveryRunStartsAtOne) {
  top->start();
  const std::string label = AppStrings::multiplier.toString();
  EXPECT_EQ(top->getMultiplierText().text(), label + " x1");
  tapMultiplier();
  EXPECT_EQ(informator.getNumber(InformatorNames::UPGRADES_MULTIPLIER), 5);
  EXPECT_EQ(top->getMultiplierText().text(), label + " x5");
  tapMultiplier();
  EXPECT_EQ(informator.getNumber(InformatorNames::UPGRADES_MULTIPLIER), 1);
  EXPECT_EQ(top->getMultiplierText().text(), label + " x1");
  tapMultiplier();
  EXPECT_TRUE(sounds.empty());

  // A new run: the board is fresh, the label reads x1 and the next tap gives x5.
  top->stop();
  // Off the stage, so the tap below meets only the new bar. The fixture keeps the old one and
  // calls stop() on it a second time.
  stage().removeChild(top.get());
  engine::Informator fresh;
  auto next = std::make_shared<TopPanel>(*velora, money, stars, nullptr, W, resources, *gameStore,
                                         nullptr, fresh, focus, deals);
  stage().addChild(next);
  next->start();
  EXPECT_EQ(next->getMultiplierText().text(), label + " x1");
  // The informator holds 0 until the first tap, though the label already reads x1. A tap from
  // there goes to 5, not to 1.
  EXPECT_EQ(fresh.getNumber(InformatorNames::UPGRADES_MULTIPLIER), 0);
  tap(200, 20);
  EXPECT_EQ(fresh.getNumber(InformatorNames::UPGRADES_MULTIPLIER), 5);
  // The stage keeps this bar after the test body ends, while fresh is destroyed there, so the bar
  // must stop first.
  next->stop();
}

TEST_F(TopPanelTest, SettingsButtonPlaysTheSoundAndTogglesThePanel) {
  top->start();
  tap(12, 20);
  tap(12, 20);
  EXPECT_EQ(settingsToggles, 2);
  EXPECT_EQ(sounds.size(), 2u);
  EXPECT_TRUE(writes.empty());
}

// --- crypto-deal notices ---

TEST_F(TopPanelTest, DealNoticesShowThreeSecondsEachInOrderThenTheStripHides) {
  const auto& strip = top->getNotificationPanel();
  EXPECT_FALSE(strip.visible());
  for (int i = 1; i <= 5; ++i) postDeal("deal " + std::to_string(i), "d" + std::to_string(i));
  ASSERT_TRUE(strip.visible());
  EXPECT_EQ(strip.getText().text(), "deal 1");
  EXPECT_EQ(deals.getNumberOfNotifs(), 4);
  // Deal i appears (i - 1) * 3000 ms after the posting: deal 2 at 3,000 ms, deal 5 at 12,000. The
  // strip then closes at 15,000.
  for (int i = 2; i <= 5; ++i) {
    clock.advance(2999);
    EXPECT_EQ(strip.getText().text(), "deal " + std::to_string(i - 1));
    clock.advance(1);
    EXPECT_EQ(strip.getText().text(), "deal " + std::to_string(i));
  }
  EXPECT_EQ(deals.getNumberOfNotifs(), 0);
  clock.advance(2999);
  EXPECT_TRUE(strip.visible());
  clock.advance(1);
  EXPECT_FALSE(strip.visible());

  // A later deal starts the strip again.
  postDeal("late", "d6");
  EXPECT_TRUE(strip.visible());
  EXPECT_EQ(strip.getText().text(), "late");
}

// --- stock strip ---

TEST_F(TopPanelTest, StripGrowsACellPerKindAndTheFifthKindRemovesTheDescription) {
  const auto& strip = top->getResourceStorageView();
  resources.addResource(ResourceTypes::WOOD, 10);
  top->start();
  ASSERT_EQ(strip.getResourceViews().size(), 1u);
  EXPECT_EQ(strip.getResourceViews()[0]->getText().text(), "10");

  const char* more[] = {ResourceTypes::TIMBER, ResourceTypes::METAL, ResourceTypes::PROCESSOR};
  for (const char* kind : more) resources.addResource(kind, 1);
  ASSERT_EQ(strip.getResourceViews().size(), 4u);
  ASSERT_NE(strip.getDescription(), nullptr);
  const double descRight = strip.getDescription()->x() + strip.getDescription()->width();
  // Cells are 30 wide on a pitch of 35, so four take 135. The row is centred between 13 past the
  // description and 13 short of the bar's right edge. With a description ending at 100 in a bar
  // 400 wide, that space would run from 113 to 387 and the row would start at 182.5.
  const double row = 3 * 35 + 30;
  EXPECT_NEAR(strip.getCells().x(), descRight + 13 + (W - 13 - (descRight + 13) - row) / 2, 1e-9);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(strip.getResourceViews()[k]->x(), k * 35, 1e-9);

  resources.addResource(ResourceTypes::SMARTPHONE, 2);
  ASSERT_EQ(strip.getResourceViews().size(), 5u);
  EXPECT_EQ(strip.getDescription(), nullptr);
  // Without the description, the row of five, 170 wide, is centred on the whole bar.
  EXPECT_NEAR(strip.getCells().x(), (W - (4 * 35 + 30)) / 2, 1e-9);
  EXPECT_EQ(strip.getResourceViews()[4]->getType(), ResourceTypes::SMARTPHONE);

  resources.addResource(ResourceTypes::WOOD, 1234);
  EXPECT_EQ(strip.getResourceViews()[0]->getText().text(), "1.24K");
}

TEST_F(TopPanelTest, FocusedGoodIsLitAndTheOthersNot) {
  resources.addResource(ResourceTypes::WOOD, 1);
  resources.addResource(ResourceTypes::METAL, 1);
  top->start();
  // Cells stand in the order the goods were added: wood at 0, metal at 1. The lit cell has black
  // text, the other one white.
  const auto& cells = top->getResourceStorageView().getResourceViews();
  focus.setCurRes(ResourceTypes::METAL);
  EXPECT_EQ(cells[0]->getText().color(), 0xFFFFFFu);
  EXPECT_EQ(cells[1]->getText().color(), 0x000000u);
  focus.setCurRes("");
  EXPECT_EQ(cells[1]->getText().color(), 0xFFFFFFu);
}

}  // namespace
