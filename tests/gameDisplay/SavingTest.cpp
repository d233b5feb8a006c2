// What reaches the device when the player leaves the game, and what comes back.
#include <gtest/gtest.h>

#include "AppSettings.h"
#include "Main.h"
#include "MainVelora.h"
#include "engine/Counter.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/TopPanel.h"
#include "gameDisplay/topPanel/SaveAnim.h"
#include "platform/Audio.h"
#include "platform/MemoryStore.h"
#include "support/GameHarness.h"
#include "velora/Velora.h"

using gameDisplay::GameDisplay;
using testsupport::GameHarness;

namespace {

// The money written in the game store's record "n1", or NaN.
double savedMoney(platform::MemoryStore& saves) {
  std::optional<platform::StoreValue> game = saves.read(GameDisplay::STORAGE_NAME);
  if (!game || !game->list()) return std::nan("");
  for (const platform::StoreValue& record : *game->list()) {
    const platform::StoreList& parts = *record.list();
    if (*parts[0].string() != "n1") continue;
    const platform::StoreList& keys = *parts[1].list();
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (*keys[i].string() == "money") return *(*parts[2].list())[i].number();
    }
  }
  return std::nan("");
}

}  // namespace

TEST(Saving, LeavingTheGameWritesBothStoresWithoutTheBadge) {
  struct Case {
    const char* how;
    void (*leave)(GameHarness&);
  };
  const Case cases[] = {
      {"quit", [](GameHarness&) { Main::quit(); }},
      {"deactivation", [](GameHarness& g) { g.ui().velora().deactivate(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    GameHarness game;
    game.bootToGame();
    game.advance(10000);
    ASSERT_FALSE(game.saves().read(GameDisplay::STORAGE_NAME)) << "nothing is saved at start";
    AppSettings::isLite = true;
    game.game()->getMoney()->setNumber(4242);

    c.leave(game);

    EXPECT_EQ(savedMoney(game.saves()), 4242);
    ASSERT_TRUE(game.saves().read("qv3_appSettings"));
    EXPECT_FALSE(game.game()->getTopPanel()->getSaveAnim().isShowing());
  }
}

TEST(Saving, DeactivationStillPausesTheMusic) {
  GameHarness game;
  game.bootToGame();
  ASSERT_TRUE(platform::Audio::defaultAudio().musicPlaying());
  game.ui().velora().deactivate();
  EXPECT_FALSE(platform::Audio::defaultAudio().musicPlaying());
  game.ui().velora().activate();
  EXPECT_TRUE(platform::Audio::defaultAudio().musicPlaying());
}

TEST(Saving, QuitBeforeTheGameScreenWritesNothing) {
  GameHarness game;
  game.boot();
  Main::quit();
  EXPECT_FALSE(game.saves().read(GameDisplay::STORAGE_NAME));
  EXPECT_FALSE(game.saves().read("qv3_appSettings"));
}

TEST(Saving, PlayBeforeAQuitComesBackInTheNextRun) {
  auto saves = std::make_shared<platform::MemoryStore>();
  {
    GameHarness::Options run;
    run.saves = saves;
    GameHarness first(run);
    first.bootToGame();
    first.advance(40000);
    first.game()->getMoney()->setNumber(777);
    Main::quit();
  }
  GameHarness::Options rerun;
  rerun.saves = saves;
  GameHarness second(rerun);
  second.bootToGame();
  EXPECT_EQ(second.game()->getMoney()->getNumber(), 777);
}
