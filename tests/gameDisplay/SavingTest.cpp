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
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/Activator.h"
#include "gameDisplay/Activators.h"
#include "gameDisplay/AdsDirector.h"
#include "gameDisplay/BankPanel.h"
#include "gameDisplay/BunnyIds.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/BusinessIds.h"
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
#include "platform/ScriptedAdNetwork.h"
#include "platform/SqliteStore.h"
#include "platform/StoreValueCodec.h"
#include "support/GameHarness.h"
#include "support/SaveDamage.h"
#include "velora/Velora.h"

using gameDisplay::GameDisplay;
using testsupport::GameHarness;

namespace {

// The money written in the game store's record "n1", or NaN.
double savedMoney(platform::PersistentStore& saves) {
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
  // Options of a run on the database of the folder.
  GameHarness::Options onDisk(const char* language = "en") const {
    GameHarness::Options o;
    o.device = database();
    o.language = language;
    return o;
  }
  void emptyFolder() const {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  // A first run that leaves 4242 money and the low-graphics switch on in the database.
  void firstRun() const {
    GameHarness first(onDisk());
    first.bootToGame();
    AppSettings::isLite = true;
    first.game()->getMoney()->setNumber(4242);
    Main::quit();
  }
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
    GameHarness first(onDisk());
    first.bootToGame();
    first.game()->getTopPanel()->saveQuietly();
    fresh = savedRecords(first.device());
    play(first);
    Main::quit();
    played = savedRecords(first.device());
  }
  {
    GameHarness second(onDisk());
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

// Every text in a value tree.
void textsIn(const StoreValue& v, std::vector<std::string>& out) {
  if (const std::string* t = v.string()) out.push_back(*t);
  if (const StoreList* l = v.list())
    for (const StoreValue& e : *l) textsIn(e, out);
}

StoreValue nestedDeep(int depth) {
  StoreValue v(1.0);
  for (int i = 0; i < depth; ++i) v = StoreValue(StoreList{std::move(v)});
  return v;
}

// Every kind of value a damaged or edited save may hold where the game wrote something else.
std::vector<StoreValue> hostileValues() {
  const double inf = std::numeric_limits<double>::infinity();
  return {std::nan(""), inf, -inf, 1e308, -1e308, -1.0, -0.5, 2147483648.0, -2147483649.0,
          StoreValue("x"),
          // Texts no game writes: long, and broken UTF-8.
          StoreValue(std::string(4096, 'W')),
          StoreValue("\xD0\xFF"
                     "bad"),
          StoreValue(true), StoreValue(), StoreValue(StoreList{})};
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
  // Whatever came in, what is written back holds only valid, short texts.
  for (const char* store : {"qv3_appSettings", GameDisplay::STORAGE_NAME}) {
    std::vector<std::string> texts;
    textsIn(*saves->read(store), texts);
    for (const std::string& t : texts) {
      EXPECT_EQ(engine::utils::Utf8Text::repaired(t), t) << store;
      EXPECT_LE(engine::utils::Utf8Text::count(t), 40u) << store << ": " << t.substr(0, 60);
    }
  }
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

namespace {

// The values of a record of a store's content, to read or change; null when it is not there.
StoreList* recordValues(StoreValue& content, const std::string& record) {
  for (StoreValue& r : *content.list()) {
    StoreList& parts = *r.list();
    if (*parts[0].string() == record) return parts[2].list();
  }
  return nullptr;
}

// The value of a key of a record.
StoreValue& valueOf(StoreValue& content, const std::string& record, const std::string& key) {
  for (StoreValue& r : *content.list()) {
    StoreList& parts = *r.list();
    if (*parts[0].string() != record) continue;
    const StoreList& keys = *parts[1].list();
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (*keys[i].string() == key) return (*parts[2].list())[i];
  }
  ADD_FAILURE() << "no " << record << "." << key;
  static StoreValue none;
  return none;
}

// The notices of the saves, each shown by a banner.
const AppStrings::AppString* const kNotices[] = {
    &AppStrings::gameKeptAside, &AppStrings::settingsReset, &AppStrings::valuesReset,
    &AppStrings::savingOff, &AppStrings::saveFailed};

// The notices a run shows, in the run's language.
std::vector<const AppStrings::AppString*> shownNotices(GameHarness& run) {
  std::vector<const AppStrings::AppString*> shown;
  for (const AppStrings::AppString* n : kNotices)
    if (run.ui().findText(n->toString())) shown.push_back(n);
  return shown;
}

// A store's row as it lies in a database file.
std::optional<StoreValue> rowIn(const std::filesystem::path& file,
                                const char* store = GameDisplay::STORAGE_NAME) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT content FROM stores WHERE name = ?1", -1, &st, nullptr);
  sqlite3_bind_text(st, 1, store, -1, SQLITE_STATIC);
  std::optional<StoreValue> row;
  if (sqlite3_step(st) == SQLITE_ROW)
    row =
        platform::StoreValueCodec::decode({static_cast<const char*>(sqlite3_column_blob(st, 0)),
                                           static_cast<std::size_t>(sqlite3_column_bytes(st, 0))});
  sqlite3_finalize(st);
  sqlite3_close(db);
  return row;
}

}  // namespace

TEST_F(SavingOnDisk, EachDamageIsToldAsWhatHappened) {
  struct Case {
    const char* what;
    const char* language;
    std::function<void()> damage;
    double money;  // what the next run starts with
    bool lite;     // the app settings' low-graphics switch, on in the first run
    const AppStrings::AppString* told;
  };
  const Case cases[] = {
      {"the settings' row does not decode", "ru", [&] { damageRow("qv3_appSettings"); }, 4242,
       false, &AppStrings::settingsReset},
      {"the game's row does not decode", "es", [&] { damageRow(GameDisplay::STORAGE_NAME); }, 500,
       true, &AppStrings::gameKeptAside},
      // Both stores lost: the new game says it all.
      {"the whole file unreadable", "en",
       [&] { testsupport::writeBytes(dbPath(), std::string(8192, '\x5a')); }, 500, false,
       &AppStrings::gameKeptAside},
      {"a value of the wrong kind", "ru",
       [&] {
         StoreValue game = *database()->read(GameDisplay::STORAGE_NAME);
         valueOf(game, "n7", "timeFromStart") = StoreValue("x");
         ASSERT_TRUE(database()->write(GameDisplay::STORAGE_NAME, game));
       },
       4242, true, &AppStrings::valuesReset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    emptyFolder();
    firstRun();
    c.damage();

    GameHarness second(onDisk(c.language));
    ::testing::internal::CaptureStderr();
    second.bootToGame();
    EXPECT_NE(::testing::internal::GetCapturedStderr(), "") << "the details go to standard error";
    EXPECT_EQ(second.game()->getMoney()->getNumber(), c.money);
    EXPECT_EQ(AppSettings::isLite, c.lite);
    EXPECT_EQ(asideCount(), 1);
    second.advance(1000);
    EXPECT_EQ(shownNotices(second), std::vector{c.told});

    // Told once: the next saves write both stores and say nothing more.
    second.advance(5000);
    second.game()->getTopPanel()->save();
    second.advance(1000);
    EXPECT_TRUE(shownNotices(second).empty());
    EXPECT_TRUE(database()->read("qv3_appSettings"));
    EXPECT_TRUE(database()->read(GameDisplay::STORAGE_NAME));
    EXPECT_EQ(asideCount(), 1);
  }
}

TEST_F(SavingOnDisk, SavesThatCannotBeOpenedTurnSavingOffAndSaySoAtStart) {
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      // Nothing may be written over it, nor moved.
      {"a folder in place of the file", [&] { std::filesystem::create_directories(dbPath()); }},
      {"a link to a place that does not exist",
       [&] { std::filesystem::create_symlink("/nonexistent/folder/saves.db", dbPath()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    emptyFolder();
    c.make();
    GameHarness game(onDisk());
    ::testing::internal::CaptureStderr();
    game.bootToGame();
    game.advance(1000);
    EXPECT_EQ(shownNotices(game), std::vector{&AppStrings::savingOff});
    game.advance(5000);
    game.game()->getTopPanel()->save();
    game.advance(1000);
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(shownNotices(game).empty()) << "no failed save on top";
    EXPECT_TRUE(std::filesystem::is_symlink(dbPath()) || std::filesystem::is_directory(dbPath()));
    EXPECT_EQ(asideCount(), 0);
  }
}

TEST_F(SavingOnDisk, DamageOnlyAWriteWouldMeetIsKeptAsideOnceAndPlayGoesOn) {
  struct Case {
    const char* what;
    std::function<void()> damage;
    double money;  // what the first run after the damage starts with
    std::vector<const AppStrings::AppString*> told;
  };
  const Case cases[] = {
      // The full check finds it; the game's row does not decode, the settings' row does.
      {"a table page overwritten where the quick check passes",
       [&] {
         testsupport::overwriteInTablePage(dbPath(), GameDisplay::STORAGE_NAME, true);
         ASSERT_EQ(testsupport::checkOf(dbPath(), "PRAGMA quick_check"), "ok");
       },
       500,
       {&AppStrings::gameKeptAside}},
      // Read whole, never written: the new file takes every row.
      {"an extra column that may not be empty",
       [&] { testsupport::addColumnThatMayNotBeEmpty(dbPath()); },
       4242,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    emptyFolder();
    firstRun();
    c.damage();
    // Two starts of a minute's play each, the first ended by the 60 s save alone.
    for (int start = 0; start < 2; ++start) {
      SCOPED_TRACE(start);
      GameHarness game(onDisk());
      ::testing::internal::CaptureStderr();
      game.bootToGame();
      EXPECT_EQ(asideCount(), 1) << "found at start, not at the first save";
      game.advance(1000);
      ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(game.game()->getMoney()->getNumber(), start == 0 ? c.money : 777);
      EXPECT_EQ(shownNotices(game),
                start == 0 ? c.told : std::vector<const AppStrings::AppString*>{});
      game.game()->getMoney()->setNumber(777);
      game.advance(60000);
      EXPECT_EQ(savedMoney(*database()), 777);
      EXPECT_EQ(asideCount(), 1);
    }
  }
}

TEST_F(SavingOnDisk, AProfitPastTheLargestNumberLeavesTheMoneyFiniteAcrossARestart) {
  for (double saved : {1e308, 1.7e308}) {
    SCOPED_TRACE(saved);
    emptyFolder();
    StoreValue game = *playedSaves()->read(GameDisplay::STORAGE_NAME);
    valueOf(game, "n1", "money") = saved;
    // Every business's profit per cycle; the burger shop runs with its manager.
    for (StoreValue& v : *recordValues(game, "n4"))
      if (StoreList* b = v.list(); b && b->size() == 16 && (*b)[1].isBoolean()) (*b)[8] = 1e308;
    ASSERT_TRUE(database()->write("qv3_appSettings", *playedSaves()->read("qv3_appSettings")));
    ASSERT_TRUE(database()->write(GameDisplay::STORAGE_NAME, game));
    double after = 0;
    {
      GameHarness first(onDisk());
      first.bootToGame();
      first.advance(60000);
      after = first.game()->getMoney()->getNumber();
      EXPECT_TRUE(std::isfinite(after));
      EXPECT_EQ(after, std::numeric_limits<double>::max()) << "the profit was paid";
      Main::quit();
    }
    GameHarness second(onDisk());
    second.bootToGame();
    EXPECT_EQ(second.game()->getMoney()->getNumber(), after);
    EXPECT_TRUE(second.device().takeNewTroubles().empty());
  }
}

TEST_F(SavingOnDisk, AGameWithNoUsableNumberIsKeptAsideAndANewOneStarts) {
  for (const StoreValue& bad : {StoreValue(std::nan("")), StoreValue("x")}) {
    SCOPED_TRACE(bad.isString() ? "every value a text" : "every number NaN");
    emptyFolder();
    const StoreValue game = changedGameStore([&](const std::string&, StoreValue& values) {
      replaceLeaves(values, [&](StoreValue& leaf) {
        if (bad.isString() || leaf.isNumber()) leaf = bad;
      });
    });
    ASSERT_TRUE(database()->write("qv3_appSettings", *playedSaves()->read("qv3_appSettings")));
    ASSERT_TRUE(database()->write(GameDisplay::STORAGE_NAME, game));
    GameHarness fresh(onDisk());
    ::testing::internal::CaptureStderr();
    fresh.bootToGame();
    fresh.advance(1000);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(fresh.game()->getMoney()->getNumber(), 500);
    EXPECT_EQ(fresh.game()->getResourceStorage()->getResourceInfo("woodResourceType"), 10);
    EXPECT_EQ(shownNotices(fresh), std::vector{&AppStrings::gameKeptAside});
    // The new game's save leaves the copy as it was found.
    Main::quit();
    ASSERT_EQ(asideCount(), 1);
    for (const auto& e : std::filesystem::directory_iterator(folder_)) {
      if (e.path().filename().string().find(".damaged-") == std::string::npos) continue;
      std::optional<StoreValue> kept = rowIn(e.path());
      ASSERT_TRUE(kept);
      EXPECT_TRUE(kept->sameAs(game));
    }
  }
}

TEST_F(SavingOnDisk, RestoredTextsAreValidAndShortWhateverTheSaveHeld) {
  // Every text of both stores long, and broken UTF-8 at the start.
  const std::string hostile = "\xD0" + std::string(1 << 16, 'W');
  StoreValue app = *playedSaves()->read("qv3_appSettings");
  for (const char* key : {"obtainedConsentVersion", "customLang"})
    valueOf(app, "n0", key) = StoreValue(hostile);
  const StoreValue game = changedGameStore([&](const std::string&, StoreValue& values) {
    replaceLeaves(values, [&](StoreValue& leaf) {
      if (leaf.isString()) leaf = StoreValue(hostile);
    });
  });
  ASSERT_TRUE(database()->write("qv3_appSettings", app));
  ASSERT_TRUE(database()->write(GameDisplay::STORAGE_NAME, game));
  {
    GameHarness g(onDisk());
    ::testing::internal::CaptureStderr();
    g.bootToGame();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(g.game()->getPlayerInfo()->getName(), "\xEF\xBF\xBD" + std::string(39, 'W'));
    EXPECT_EQ(AppSettings::obtainedConsentVersion, "\xEF\xBF\xBD" + std::string(15, 'W'));
    EXPECT_EQ(AppSettings::customLang, "");
    Main::quit();
  }
  for (const char* store : {"qv3_appSettings", GameDisplay::STORAGE_NAME}) {
    SCOPED_TRACE(store);
    std::vector<std::string> texts;
    textsIn(*database()->read(store), texts);
    for (const std::string& t : texts) {
      EXPECT_EQ(engine::utils::Utf8Text::repaired(t), t);
      EXPECT_LE(engine::utils::Utf8Text::count(t), 40u) << t.substr(0, 60);
    }
  }
  // Nothing of the long texts is written back.
  EXPECT_LT(
      platform::StoreValueCodec::encode(*database()->read(GameDisplay::STORAGE_NAME))->size(),
      platform::StoreValueCodec::encode(*playedSaves()->read(GameDisplay::STORAGE_NAME))->size() +
          hostile.size());
}

TEST_F(SavingOnDisk, ANumberThatFellBackIsKeptAsideAndToldWhileACutOneIsNot) {
  const double inf = std::numeric_limits<double>::infinity();
  auto burgers = [](StoreValue& game) -> StoreList& {
    return *valueOf(game, "n4", gameDisplay::BusinessIds::BURGER_BUSINESS).list();
  };
  struct Case {
    const char* what;
    const char* store;  // the store changed
    std::function<void(StoreValue&)> change;
    // Fell back: the store is copied aside and the player told. Otherwise the value was used,
    // or only brought down to the largest the game takes.
    bool reset;
  };
  const Case cases[] = {
      {"money NaN", GameDisplay::STORAGE_NAME,
       [](StoreValue& g) { valueOf(g, "n1", "money") = std::nan(""); }, true},
      {"stars below zero", GameDisplay::STORAGE_NAME,
       [](StoreValue& g) { valueOf(g, "n1", "stars") = -5.0; }, true},
      {"a business's upgrade count below zero", GameDisplay::STORAGE_NAME,
       [&](StoreValue& g) { burgers(g)[11] = -3.0; }, true},
      {"a business at level 0", GameDisplay::STORAGE_NAME,
       [&](StoreValue& g) { burgers(g)[5] = 0.0; }, true},
      {"a business's profit a text", GameDisplay::STORAGE_NAME,
       [&](StoreValue& g) { burgers(g)[8] = "x"; }, true},
      {"an infinite play time", GameDisplay::STORAGE_NAME,
       [&](StoreValue& g) { valueOf(g, "n7", "timeFromStart") = inf; }, true},
      {"the loan count NaN", GameDisplay::STORAGE_NAME,
       [](StoreValue& g) { valueOf(g, "n3", "numOfCredits") = std::nan(""); }, true},
      {"a coin's price 0", GameDisplay::STORAGE_NAME,
       [](StoreValue& g) { (*valueOf(g, "n8", "idCurrency0").list())[0] = 0.0; }, true},
      {"a settings version the game never wrote", "qv3_appSettings",
       [](StoreValue& a) { valueOf(a, "n0", "dataVersion") = 7.0; }, true},
      {"a business's upgrade count past a billion", GameDisplay::STORAGE_NAME,
       [&](StoreValue& g) { burgers(g)[11] = 1e12; }, false},
      {"a clean save", GameDisplay::STORAGE_NAME, [](StoreValue&) {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    emptyFolder();
    StoreValue saved = *playedSaves()->read(c.store);
    c.change(saved);
    for (const char* store : {"qv3_appSettings", GameDisplay::STORAGE_NAME})
      ASSERT_TRUE(database()->write(store, store == c.store ? saved : *playedSaves()->read(store)));

    GameHarness game(onDisk());
    ::testing::internal::CaptureStderr();
    game.bootToGame();
    game.advance(1000);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(shownNotices(game), c.reset ? std::vector{&AppStrings::valuesReset}
                                          : std::vector<const AppStrings::AppString*>{});
    // The quit save writes the values that stood in; the copy keeps what the player had.
    Main::quit();
    EXPECT_EQ(asideCount(), c.reset ? 1 : 0);
    for (const auto& e : std::filesystem::directory_iterator(folder_)) {
      if (e.path().filename().string().find(".damaged-") == std::string::npos) continue;
      std::optional<StoreValue> kept = rowIn(e.path(), c.store);
      ASSERT_TRUE(kept);
      EXPECT_TRUE(kept->sameAs(saved));
    }
  }
}

TEST(SavingNotices, ASaveNoticeWaitsUnderTheLaunchAdAndIsShownInFullOnceItCloses) {
  using Kind = platform::AdNetwork::Kind;
  auto saves = std::make_shared<platform::MemoryStore>();
  saves->write("qv3_appSettings", *playedSaves()->read("qv3_appSettings"));
  StoreValue game = *playedSaves()->read(GameDisplay::STORAGE_NAME);
  valueOf(game, "n1", "money") = std::nan("");
  saves->write(GameDisplay::STORAGE_NAME, game);
  GameHarness::Options o;
  o.saves = saves;
  GameHarness run(o);
  ::testing::internal::CaptureStderr();
  run.bootToGame();
  ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(run.game()->getAdsDirector()->isLaunchProcessRunning()) << "a run after a saved one";
  const std::string notice = AppStrings::valuesReset.toString();
  run.advance(1000);
  EXPECT_TRUE(run.ui().findText(notice)) << "over the cover while the ad loads";

  run.ads()->answerLoaded(Kind::Interstitial);
  ASSERT_EQ(run.ads()->count(platform::ScriptedAdNetwork::Call::Show, Kind::Interstitial), 1);
  run.ads()->answerOpened(Kind::Interstitial);
  run.advance(100);
  EXPECT_FALSE(run.ui().findText(notice)) << "not under the ad";
  // However long the ad is watched, the notice does not run out beneath it.
  run.advance(20000);
  EXPECT_FALSE(run.ui().findText(notice));
  run.ads()->answerClosed(Kind::Interstitial);
  run.advance(1000);
  EXPECT_TRUE(run.ui().findText(notice));
  run.advance(1500);
  EXPECT_TRUE(run.ui().findText(notice)) << "its whole time on screen, from the start";
  run.advance(1000);
  EXPECT_FALSE(run.ui().findText(notice));
}
