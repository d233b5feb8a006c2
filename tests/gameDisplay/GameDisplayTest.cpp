// The game screen as a whole: what a first run shows, where the list sits, saving, the freeze.
#include "gameDisplay/GameDisplay.h"

#include <gtest/gtest.h>

#include "engine/Counter.h"
#include "engine/Settings.h"
#include "engine/storageSystem/Storage.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/SettingsKeys.h"
#include "platform/MemoryStore.h"
#include "support/GameHarness.h"

using gameDisplay::GameDisplay;
using testsupport::GameHarness;

namespace {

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
  auto saves = std::make_shared<platform::MemoryStore>();
  {
    GameHarness::Options run;
    run.saves = saves;
    GameHarness first(run);
    first.bootToGame();
    first.game()->getMoney()->setNumber(12345);
    ASSERT_TRUE(first.game()->getGameStorage()->store());
  }
  GameHarness::Options rerun;
  rerun.saves = saves;
  GameHarness second(rerun);
  second.bootToGame();
  EXPECT_EQ(second.game()->getMoney()->getNumber(), 12345);
}

struct ListCase {
  int windowW, windowH;
  double listWidth, listX;
  bool background;
};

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

}  // namespace
