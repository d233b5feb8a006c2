// What reaches the device when the player leaves the game, and what comes back.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "AppSettings.h"
#include "AppStrings.h"
#include "Main.h"
#include "MainVelora.h"
#include "engine/Counter.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/TopPanel.h"
#include "gameDisplay/topPanel/SaveAnim.h"
#include "platform/Audio.h"
#include "platform/MemoryStore.h"
#include "platform/SqliteStore.h"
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

// A temporary folder for a real save database.
class SavingOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / "savingXXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::shared_ptr<platform::SqliteStore> database() const {
    return std::make_shared<platform::SqliteStore>(folder_.string());
  }
  std::filesystem::path dbPath() const { return folder_ / platform::SqliteStore::FILE_NAME; }
  int asideCount() const {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder_))
      n += e.path().filename().string().find(".damaged-") != std::string::npos;
    return n;
  }
  // Overwrites one store's row with bytes that decode to nothing.
  void damageRow(const char* store) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE stores SET content = x'c1ff' WHERE name = ?1", -1, &st,
                                 nullptr),
              SQLITE_OK);
    sqlite3_bind_text(st, 1, store, -1, SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    EXPECT_EQ(sqlite3_changes(db), 1);
    sqlite3_finalize(st);
    sqlite3_close(db);
  }

  std::filesystem::path folder_;
};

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

TEST_F(SavingOnDisk, ADamagedStoreLeavesTheOtherAndThePlayerIsTold) {
  struct Case {
    const char* damaged;
    double money;  // what the next run starts with
  };
  const Case cases[] = {{"qv3_appSettings", 4242}, {GameDisplay::STORAGE_NAME, 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damaged);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    {
      GameHarness::Options run;
      run.device = database();
      GameHarness first(run);
      first.bootToGame();
      AppSettings::isLite = true;
      first.game()->getMoney()->setNumber(4242);
      Main::quit();
    }
    damageRow(c.damaged);

    GameHarness::Options rerun;
    rerun.device = database();
    GameHarness second(rerun);
    ::testing::internal::CaptureStderr();
    second.bootToGame();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(second.game()->getMoney()->getNumber(), c.money);
    EXPECT_EQ(AppSettings::isLite, c.money == 500);
    EXPECT_EQ(asideCount(), 1);
    second.advance(1000);
    EXPECT_TRUE(second.ui().findText(AppStrings::saveKeptAside.toString()));

    // Told once: the next saves write both stores and say nothing more.
    second.advance(5000);
    second.game()->getTopPanel()->save();
    second.advance(1000);
    EXPECT_FALSE(second.ui().findText(AppStrings::saveKeptAside.toString()));
    EXPECT_TRUE(database()->read("qv3_appSettings"));
    EXPECT_TRUE(database()->read(GameDisplay::STORAGE_NAME));
    EXPECT_EQ(asideCount(), 1);
  }
}

TEST(Saving, AFailedSaveIsToldOnce) {
  GameHarness game;
  game.bootToGame();
  game.saves().setFailWrites(true);
  ::testing::internal::CaptureStderr();
  game.game()->getTopPanel()->save();
  game.advance(1000);
  EXPECT_TRUE(game.ui().findText(AppStrings::saveFailed.toString()));
  EXPECT_FALSE(game.game()->getTopPanel()->getSaveAnim().isShowing());
  game.advance(5000);
  game.game()->getTopPanel()->save();
  game.advance(1000);
  ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(game.ui().findText(AppStrings::saveFailed.toString()));
}

TEST_F(SavingOnDisk, SavesThatCannotBeOpenedTurnSavingOffAndSaySo) {
  // A folder where the database should be: nothing may be written over it, nor moved.
  std::filesystem::create_directories(dbPath());
  GameHarness::Options run;
  run.device = database();
  GameHarness game(run);
  ::testing::internal::CaptureStderr();
  game.bootToGame();
  game.advance(1000);
  EXPECT_TRUE(game.ui().findText(AppStrings::savingOff.toString()));
  game.game()->getTopPanel()->save();
  game.advance(1000);
  ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(game.ui().findText(AppStrings::saveFailed.toString()));
  EXPECT_TRUE(std::filesystem::is_directory(dbPath()));
  EXPECT_EQ(asideCount(), 0);
}
