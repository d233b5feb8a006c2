// What reaches the device when the player leaves the game, and what comes back.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <set>

#include "AppSettings.h"
#include "AppStrings.h"
#include "Main.h"
#include "MainVelora.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/Settings.h"
#include "gameDisplay/Activator.h"
#include "gameDisplay/Activators.h"
#include "gameDisplay/BankPanel.h"
#include "gameDisplay/BunnyIds.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/Manager.h"
#include "gameDisplay/Managers.h"
#include "gameDisplay/MarketPanel.h"
#include "gameDisplay/PlayerInfo.h"
#include "gameDisplay/PyramidPanel.h"
#include "gameDisplay/SettingsKeys.h"
#include "gameDisplay/TopPanel.h"
#include "gameDisplay/Upgrade.h"
#include "gameDisplay/Upgrades.h"
#include "gameDisplay/bankPanel/BankCredits.h"
#include "gameDisplay/bankPanel/TariffView.h"
#include "gameDisplay/marketPanel/buyerOfferViews/BuyerOfferView4.h"
#include "gameDisplay/other/BidPercentsPanel.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "gameDisplay/pyramidPanel/PyramidItem.h"
#include "gameDisplay/topPanel/SaveAnim.h"
#include "platform/Audio.h"
#include "platform/MemoryStore.h"
#include "platform/SqliteStore.h"
#include "platform/StoreValueCodec.h"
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

namespace {

// The game store's records as they lie in the database: name to the bytes of its record.
std::map<std::string, std::string> savedRecords(platform::PersistentStore& device) {
  std::map<std::string, std::string> out;
  std::optional<platform::StoreValue> game = device.read(GameDisplay::STORAGE_NAME);
  if (!game || !game->list()) return out;
  for (const platform::StoreValue& record : *game->list())
    out[*(*record.list())[0].string()] = *platform::StoreValueCodec::encode(record);
  return out;
}

// A run of play that leaves a mark in every record it can reach through the game's own calls.
void play(GameHarness& run) {
  GameDisplay& g = *run.game();
  g.getMoney()->setNumber(1e15);
  g.getStars()->setNumber(5000);
  run.advance(1000);
  for (gameDisplay::Business* b : g.getBusinessPanel()->getBusinesses()) {
    b->onUnlockTouch();
    for (int i = 0; i < 12; ++i) b->onUpgradeTouch();
    b->onTouch();
  }
  // Hire the first manager and appoint him.
  gameDisplay::Manager& manager = *g.getManagers()->getManagers().front();
  manager.tryUnlock();
  g.getBusinessPanel()->getBusinesses().front()->setManager(&manager);
  g.getBusinessPanel()->getBusinesses().front()->changeName("My burgers");
  run.advance(6000);
  for (const auto& u : g.getUpgrades()->getUpgrades()) u->tryBuy();
  for (const auto& a : g.getActivators()->getActivators()) {
    a->tryUnlock();
    a->activate();
  }
  g.getPlayerInfo()->changeName("Tester");
  g.getSettings()->setValue(gameDisplay::SettingsKeys::MUSIC_ENABLED, 0);
  g.getLevelAndXp()->addXp(500);
  g.getBankPanel()->getBank().takeCredit(0);
  g.getInformator()->changeValue(gameDisplay::InformatorNames::LAST_TOUCHED_BUNNY,
                                 gameDisplay::BunnyIds::BANK_PANEL);
  if (!g.getMarketPanel()->getOfferViews().empty())
    g.getMarketPanel()->sell(*g.getMarketPanel()->getOfferViews().front());
  // A game of the pyramid.
  g.getPyramidPanel()->show();
  run.advance(500);
  run.ui().tap(g.getPyramidPanel()->getBidPicker());
  run.ui().tap(g.getPyramidPanel()->getPlayButton());
  run.advance(500);
  // A bottom cell opens whatever the bid; the game is then ended, since a game still running
  // at the save gives its bid back at the next start.
  run.ui().tap(g.getPyramidPanel()->getItem(5));
  run.advance(500);
  run.ui().tap(g.getPyramidPanel()->getPrizeButton());
  run.advance(3000);
  EXPECT_FALSE(g.getPyramidPanel()->isGameStarted());
  g.getPyramidPanel()->hide();
  // Over five minutes of play: missions, the magazine, the rivals, the story and the statistics
  // go on.
  run.advance(310000);
}

}  // namespace

TEST_F(SavingOnDisk, EveryRecordComesBackAndIsWrittenAgainByteForByte) {
  std::map<std::string, std::string> fresh, played, again;
  {
    GameHarness::Options run;
    run.device = database();
    GameHarness first(run);
    first.bootToGame();
    first.game()->getTopPanel()->saveQuietly();
    fresh = savedRecords(first.device());
    play(first);
    Main::quit();
    played = savedRecords(first.device());
  }
  {
    GameHarness::Options run;
    run.device = database();
    GameHarness second(run);
    second.bootToGame();
    Main::quit();
    again = savedRecords(second.device());
    EXPECT_TRUE(second.device().takeNewTroubles().empty());
  }
  ASSERT_EQ(played.size(), 22u);
  std::vector<std::string> unchanged;
  for (const auto& [name, bytes] : played) {
    if (fresh[name] == bytes) unchanged.push_back(name);
    // The rivals take one step at every start, so theirs is the one record a start rewrites.
    if (name == "n1_5") continue;
    EXPECT_EQ(again[name], bytes) << name;
  }
  // What this play may not reach: no star item, the run flag of the ads, the fan bonus, and the
  // bank's loans when the income is still too small for one.
  const std::set<std::string> mayStay = {"n11", "n14", "n16", "n3"};
  for (const std::string& name : unchanged) EXPECT_TRUE(mayStay.count(name)) << name;
}

namespace {

using platform::StoreList;
using platform::StoreValue;

// A played game's saves, made once for the hostile runs below.
std::shared_ptr<platform::MemoryStore> playedSaves() {
  static std::shared_ptr<platform::MemoryStore> saves = [] {
    auto s = std::make_shared<platform::MemoryStore>();
    GameHarness::Options run;
    run.saves = s;
    GameHarness game(run);
    game.bootToGame();
    play(game);
    Main::quit();
    return s;
  }();
  return saves;
}

StoreValue nestedDeep(int depth) {
  StoreValue v(1.0);
  for (int i = 0; i < depth; ++i) v = StoreValue(StoreList{std::move(v)});
  return v;
}

// Every kind of value a damaged or edited save may hold where the game wrote something else.
std::vector<StoreValue> hostileValues() {
  const double inf = std::numeric_limits<double>::infinity();
  return {std::nan(""),
          inf,
          -inf,
          1e308,
          -1e308,
          -1.0,
          -0.5,
          2147483648.0,
          -2147483649.0,
          StoreValue("x"),
          StoreValue(true),
          StoreValue(),
          StoreValue(StoreList{})};
}

// Replaces the leaves of a value tree (every value that is no list) with what pick gives.
void replaceLeaves(StoreValue& v, const std::function<void(StoreValue&)>& pick) {
  if (StoreList* l = v.list()) {
    for (StoreValue& e : *l) replaceLeaves(e, pick);
  } else {
    pick(v);
  }
}

// The game store with change applied to the values of each record that only names.
StoreValue changedGameStore(const std::function<void(const std::string&, StoreValue&)>& change) {
  StoreValue game = *playedSaves()->read(GameDisplay::STORAGE_NAME);
  for (StoreValue& record : *game.list()) {
    StoreList& parts = *record.list();
    change(*parts[0].string(), parts[2]);
  }
  return game;
}

// Boots on the given game store, plays a minute, saves on quit; money and stars stay usable.
void playOn(const StoreValue& gameStore, const std::string& what) {
  SCOPED_TRACE(what);
  auto saves = std::make_shared<platform::MemoryStore>();
  saves->write("qv3_appSettings", *playedSaves()->read("qv3_appSettings"));
  saves->write(GameDisplay::STORAGE_NAME, gameStore);
  GameHarness::Options run;
  run.saves = saves;
  GameHarness game(run);
  ::testing::internal::CaptureStderr();
  game.bootToGame();
  ASSERT_TRUE(game.game());
  game.advance(60000);
  for (engine::Counter* c : {game.game()->getMoney(), game.game()->getStars()}) {
    EXPECT_TRUE(std::isfinite(c->getNumber()) && c->getNumber() >= 0) << c->getNumber();
  }
  // Purchases still work: with the money for it the burger shop takes an upgrade.
  gameDisplay::Business& burgers = *game.game()->getBusinessPanel()->getBusinesses().front();
  const double cost = burgers.getUpgradeCost();
  EXPECT_TRUE(std::isfinite(cost) && cost >= 0) << cost;
  if (cost < 1e300) {  // a price saved as 1e308 stays beyond any purse
    game.game()->getMoney()->setNumber(cost * 2 + 1);
    burgers.onUpgradeTouch();
    EXPECT_LT(game.game()->getMoney()->getNumber(), cost * 2 + 1);
  }
  Main::quit();
  ::testing::internal::GetCapturedStderr();
}

}  // namespace

TEST(SavingHostile, EachHostileValueInEveryNumberOfEveryRecord) {
  for (const StoreValue& bad : hostileValues()) {
    const bool number = bad.isNumber();
    playOn(changedGameStore([&](const std::string&, StoreValue& values) {
             replaceLeaves(values, [&](StoreValue& leaf) {
               if (!number || leaf.isNumber()) leaf = bad;
             });
           }),
           "every leaf " + std::string(number ? std::to_string(*bad.number()) : "of a kind"));
  }
}

TEST(SavingHostile, EveryRecordWithAllHostileValuesAtOnce) {
  const std::vector<StoreValue> bad = hostileValues();
  const StoreValue bigText(std::string(1 << 20, 'W'));
  const StoreValue deep = nestedDeep(1000);
  std::vector<std::string> names;
  const StoreValue played = *playedSaves()->read(GameDisplay::STORAGE_NAME);
  for (const StoreValue& record : *played.list()) names.push_back(*(*record.list())[0].string());
  ASSERT_EQ(names.size(), 22u);
  for (const std::string& target : names) {
    playOn(changedGameStore([&](const std::string& name, StoreValue& values) {
             if (name != target) return;
             std::size_t i = 0;
             replaceLeaves(values, [&](StoreValue& leaf) {
               // The first two leaves get the huge ones, the rest take the table in turn.
               leaf = i == 0 ? bigText : i == 1 ? deep : bad[i % bad.size()];
               ++i;
             });
           }),
           target);
  }
}

TEST(SavingHostile, SeededSingleValueChanges) {
  const std::vector<StoreValue> bad = hostileValues();
  for (unsigned seed = 1; seed <= 16; ++seed) {
    std::mt19937 rng(seed);
    // Count the leaves, then change one of them.
    std::size_t leaves = 0;
    changedGameStore([&](const std::string&, StoreValue& values) {
      replaceLeaves(values, [&](StoreValue&) { ++leaves; });
    });
    const std::size_t target = rng() % leaves;
    const StoreValue& value = bad[rng() % bad.size()];
    std::size_t i = 0;
    std::string where;
    StoreValue game = changedGameStore([&](const std::string& name, StoreValue& values) {
      replaceLeaves(values, [&](StoreValue& leaf) {
        if (i++ == target) {
          leaf = value;
          where = name;
        }
      });
    });
    playOn(game, "seed " + std::to_string(seed) + " in " + where);
  }
}
