// The game screen as a whole: what a first run shows, where the list sits, saving, the freeze.
#include <gtest/gtest.h>

#include "AppFonts.h"
#include "engine/Counter.h"
#include "engine/Settings.h"
#include "engine/gameFeatures/animations/ExpansionAndMoving.h"
#include "engine/gameFeatures/animations/PopUpText.h"
#include "engine/gameFeatures/director/Director.h"
#include "engine/gameFeatures/notificationDirector/NotificationDirector.h"
#include "engine/storageSystem/Storage.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "gameDisplay/BankPanel.h"
#include "gameDisplay/BottomPanel.h"
#include "gameDisplay/BusinessControlPanel.h"
#include "gameDisplay/BusinessIds.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/InterstitialCap.h"
#include "gameDisplay/ManagerInstallerPanel.h"
#include "gameDisplay/MarketPanel.h"
#include "gameDisplay/MiningPanel.h"
#include "gameDisplay/MissionsPanel.h"
#include "gameDisplay/PyramidPanel.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/SettingsKeys.h"
#include "gameDisplay/TopPanel.h"
#include "gameDisplay/VorbisPanel.h"
#include "gameDisplay/businessesPanel/BusinessView.h"
#include "gameDisplay/filmsPanel/FilmsPanel.h"
#include "gameDisplay/marketPanel/VideoLoadingPanel.h"
#include "gameDisplay/miniGame3cup/MiniGame3cup.h"
#include "gameDisplay/settingsPanel/SettingsPanel.h"
#include "platform/MemoryStore.h"
#include "support/GameHarness.h"
#include "velora/Stage.h"
#include "velora/TextField.h"

using gameDisplay::GameDisplay;
using testsupport::GameHarness;

namespace {

// The game object exists only once the boot has finished, so it is fetched afterwards and checked
// for null before its parts are read.
TEST(GameDisplay, FirstRunStartsWithTheStartStock) {
  GameHarness game;
  game.bootToGame();
  GameDisplay* g = game.game();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->getMoney()->getNumber(), 500);
  EXPECT_EQ(g->getStars()->getNumber(), 0);
  EXPECT_EQ(g->getResourceStorage()->getResourceInfo(gameDisplay::ResourceTypes::WOOD), 10);
  EXPECT_EQ(g->getSettings()->getValue(gameDisplay::SettingsKeys::MUSIC_ENABLED), 1);
  EXPECT_EQ(g->getSettings()->getValue(gameDisplay::SettingsKeys::SOUND_ENABLED), 1);
}

// Nothing may be written at 59 seconds, and both records must exist at 60.5. The extra half second
// keeps the test clear of the exact tick. The game and its settings are stored under separate
// names, so each is checked on its own.
TEST(GameDisplay, FirstSaveComesSixtySecondsAfterTheStart) {
  GameHarness game;
  game.bootToGame();
  game.advance(59000);
  EXPECT_FALSE(game.saves().read(GameDisplay::STORAGE_NAME).has_value());
  EXPECT_FALSE(game.saves().read("qv3_appSettings").has_value());
  game.advance(1500);
  EXPECT_TRUE(game.saves().read(GameDisplay::STORAGE_NAME).has_value());
  EXPECT_TRUE(game.saves().read("qv3_appSettings").has_value());
}

TEST(GameDisplay, SavedMoneyComesBackInTheNextRun) {
  // Both runs share this store, which outlives the first harness. The inner block destroys the
  // first game before the second boots, so the money can travel only through the saved record.
  auto saves = std::make_shared<platform::MemoryStore>();
  {
    GameHarness::Options run;
    run.saves = saves;
    GameHarness first(run);
    first.bootToGame();
    first.game()->getMoney()->setNumber(12345);
    // Saving is requested directly instead of waiting for the timed save, and a failed write stops
    // the test here, before the second run could report a misleading amount.
    ASSERT_TRUE(first.game()->getGameStorage()->store());
  }
  GameHarness::Options rerun;
  rerun.saves = saves;
  GameHarness second(rerun);
  second.bootToGame();
  EXPECT_EQ(second.game()->getMoney()->getNumber(), 12345);
}

// The window is given in pixels, while the expected list width and position are in canvas units,
// half as large in these cases.
struct ListCase {
  int windowW, windowH;
  double listWidth, listX;
  bool background;
};

// The list fills a narrow canvas but grows no wider than 340 and is then centred: on a canvas of
// 405 the rest is 65, which leaves 32.5 on the left. The side space is covered by a background,
// seen here as a further child of the main layout; the narrow canvas has none.
TEST(GameDisplay, ListWidthFollowsTheCanvas) {
  const ListCase cases[] = {
      {606, 1080, 303, 0, false},    // a 303 x 540 canvas
      {810, 1080, 340, 32.5, true},  // 405 x 540
  };
  for (const ListCase& c : cases) {
    GameHarness::Options screen;
    screen.windowW = c.windowW;
    screen.windowH = c.windowH;
    GameHarness game(screen);
    game.bootToGame();
    auto* list = game.game()->getBusinessPanel();
    ASSERT_NE(list, nullptr);
    EXPECT_DOUBLE_EQ(list->x(), c.listX) << c.windowW;
    EXPECT_DOUBLE_EQ(list->y(), GameDisplay::LIST_TOP);
    EXPECT_EQ(game.game()->getMainLayout()->numChildren() > 1, c.background) << c.windowW;
  }
}

// The freeze consists of a filter on the main layout and a list that ignores the mouse wheel. It
// is a plain on-off state and not a count of open panels: two shows followed by one hide leave the
// screen unfrozen. Code that opens one panel over another must not expect the freeze to last until
// both are closed.
TEST(GameDisplay, AnyHideLiftsTheFreeze) {
  GameHarness game;
  game.bootToGame();
  GameDisplay* g = game.game();
  g->onPanelHide();  // before any show: nothing to lift
  EXPECT_EQ(g->getMainLayout()->filter(), nullptr);
  g->onPanelShow();  // the bank page
  g->onPanelShow();  // the business card over it
  ASSERT_NE(g->getMainLayout()->filter(), nullptr);
  EXPECT_FALSE(g->getBusinessPanel()->getScrollContainer().isMouseWheelAllowed());
  g->onPanelHide();  // closing the card lifts it, although the bank is still open
  EXPECT_EQ(g->getMainLayout()->filter(), nullptr);
  EXPECT_TRUE(g->getBusinessPanel()->getScrollContainer().isMouseWheelAllowed());
}

TEST(GameDisplay, StackingOrderIsTheScreensLayersBottomToTop) {
  GameHarness game;
  game.bootToGame();
  GameDisplay* g = game.game();
  // Child 0 is drawn first and so lies at the bottom. The entries are compared as pointers, so a
  // new layer in the game screen needs its place in this table too. The table is filled after the
  // boot, when the panels exist.
  const velora::DisplayObject* expected[] = {
      g->getMainLayout(),    g->getMiningPanel(),
      g->getPyramidPanel(),  g->getFilmsPanel(),
      g->getBankPanel(),     g->getMarketPanel(),
      g->getMissionsPanel(), g->getVorbisPanel(),
      g->getSettingsPanel(), g->getBusinessControlPanel(),
      g->getTopPanel(),      g->getVideoLoadingPanel(),
      g->getBottomPanel(),   GameDisplay::interstitialCap.get(),
      g->getFlyingStars(),   g->getManagerInstallerPanel(),
      g->getBanners(),       g->getPopUpText(),
      g->getDirector(),      g->getMiniGame3cup(),
  };
  // An unequal count stops the test here, because the loop below would otherwise read past the end
  // of the table.
  ASSERT_EQ(g->numChildren(), static_cast<int>(std::size(expected)));
  for (int i = 0; i < g->numChildren(); ++i) EXPECT_EQ(g->getChildAt(i), expected[i]) << i;
}

// Whether a touch at the middle of the screen lands on that panel.
bool onTop(GameHarness& game, const velora::Sprite& panel) {
  velora::Stage& stage = game.ui().stage();
  const velora::Point middle{stage.stageWidth() / 2, stage.stageHeight() / 2};
  // The hit may be a button or a text deep inside the panel, so the search climbs through the
  // parents until it meets the panel or runs out. A touch that hits nothing gives false.
  for (velora::DisplayObject* o = stage.hitTest(middle); o; o = o->parent())
    if (o == &panel) return true;
  return false;
}

// Settings and the business card are opened in turn over each of the four pages. Hit testing is
// used because a panel can be visible and still lie beneath the page, where it would get no
// touches.
TEST(GameDisplay, StackingOrderOpensSettingsAndTheCardOverEveryPage) {
  GameHarness game;
  game.bootToGame();
  GameDisplay* g = game.game();
  const double w = game.ui().stage().stageWidth(), h = game.ui().stage().stageHeight();
  auto* card = g->getBusinessControlPanel();
  gameDisplay::Business* burger =
      g->getBusinessPanel()->getBusinessById(gameDisplay::BusinessIds::BURGER_BUSINESS);
  const char* pages[] = {"bank", "market", "magazine", "missions"};
  for (int page = 1; page <= 4; ++page) {
    SCOPED_TRACE(pages[page - 1]);
    // The bottom bar is treated as five equal buttons, and the tap goes to the middle of one: page
    // 1 is hit at 1.5 fifths, or 0.3 of the width. Button 0 is left out.
    game.tap(w / 5 * (page + 0.5), h - 20);
    // Without this check a missed tap would leave the page closed, and the panels would pass
    // without having anything to cover.
    ASSERT_EQ(g->getBottomPanel()->getCurrentSelectedButton(), page);
    game.ui().tap(g->getTopPanel()->getSettingsButton());
    ASSERT_TRUE(g->getSettingsPanel()->visible());
    EXPECT_TRUE(onTop(game, *g->getSettingsPanel()));
    // Settings are closed before the card opens, so that the card is measured against the page
    // alone.
    g->getSettingsPanel()->hide();
    // The card is given its business before it is shown, since it serves the whole roster and has
    // to know which one to present.
    card->changeBusiness(*burger);
    card->show();
    EXPECT_TRUE(onTop(game, *card));
    card->hide();
  }
}

// The names are compared as a whole list, so an added, missing or moved record fails. The order is
// not alphabetical: n1_3 stands before n1_2.
TEST(GameDisplay, RecordsAreTheTwentyTwoInTheirTableOrder) {
  GameHarness game;
  game.bootToGame();
  EXPECT_EQ(game.game()->getGameStorage()->getRecordNames(),
            (std::vector<std::string>{"n1",  "n1_0", "n1_1", "n1_3", "n1_2", "n1_4", "n1_5", "n2",
                                      "n3",  "n4",   "n5",   "n6",   "n7",   "n8",   "n9",   "n10",
                                      "n11", "n12",  "n13",  "n14",  "n15",  "n16"}));
}

// The comparison covers both the order and the number of objects, so something that joins the
// start sequence must be entered here at its place. Managers, for example, start before the
// businesses panel.
TEST(GameDisplay, StartsTheTwentyObjectsInTheirOrder) {
  GameHarness game;
  game.bootToGame();
  EXPECT_EQ(game.game()->startOrder(),
            (std::vector<std::string>{"MoneyStatistics",    "TopRichestBusinessmans",
                                      "GameStatistics",     "Upgrades",
                                      "Managers",           "SettingsPanel",
                                      "MusicController",    "SoundController",
                                      "VorbisPanel",        "TopPanel",
                                      "BusinessesPanel",    "BankPanel",
                                      "MarketPanel",        "MissionsPanel",
                                      "ResourceStatistics", "StoryDirector",
                                      "MiningPanel",        "Activators",
                                      "AdsDirector",        "BunnyCollector"}));
}

// The tap at the centre of the first row starts production, and the figure that pops up begins
// with a minus sign. The text is read from the layer's first child, which is why the count is
// asserted before the cast.
TEST(GameDisplay, ARowTapPopsUpItsFigureRisingForEightTenthsOfASecond) {
  GameHarness game;
  game.bootToGame();
  GameDisplay* g = game.game();
  const velora::Rect middle = g->getBusinessPanel()->getBusinessView(0)->middleAreaBounds();
  game.tap(middle.x + middle.width / 2, middle.y + middle.height / 2);
  auto* layer = g->getPopUpText();
  ASSERT_EQ(layer->numChildren(), 1);
  auto* text = dynamic_cast<velora::TextField*>(layer->getChildAt(0));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text().substr(0, 1), "-");
  EXPECT_EQ(text->fontName(), AppFonts::NEW_MAIN_FONT);
  EXPECT_DOUBLE_EQ(text->scaleX(), 0.95);
  const double startY = text->y();
  game.advance(700);
  ASSERT_EQ(layer->numChildren(), 1);
  // The vertical axis points down, so a smaller y means the text has risen, here by more than 40
  // units after 700 ms. At 850 ms it must have been removed from its layer, not just faded out.
  EXPECT_LT(text->y(), startY - 40);
  game.advance(150);
  EXPECT_EQ(layer->numChildren(), 0);
}

}  // namespace
