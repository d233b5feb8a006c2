/*
 * Checks SqliteStore against database files on disk, in a new temporary folder for each test. The
 * usual path is to save through one store, close it, spoil the file from outside and open another
 * store on the same folder, which then sees only what reached the disk. Results are judged by the
 * values read, the files set aside, the text on standard error and the troubles handed out by
 * takeNewTroubles. Since those troubles are handed out once, where a test asks for them matters.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>

#include "platform/SqliteStore.h"
#include "platform/StoreValueCodec.h"
#include "support/SaveDamage.h"

using platform::SqliteStore;
using platform::StoreList;
using platform::StoreValue;
using testsupport::checkOf;
using testsupport::overwriteInTablePage;
using testsupport::readBytes;
using testsupport::runSql;
using testsupport::writeBytes;
namespace fs = std::filesystem;

namespace {

class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the name it chose over the six X characters, so it needs a string it may
    // change.
    std::string pattern = (fs::path(::testing::TempDir()) / "sqliteStoreXXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path dbPath() const { return folder_ / SqliteStore::FILE_NAME; }

  // Files of the folder other than the live database.
  std::vector<fs::path> asideFiles() const {
    // The order of a directory listing is unspecified, so compare this result only where at most
    // one file is expected.
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder_)) {
      if (e.path().filename().string().find(".damaged-") != std::string::npos) {
        out.push_back(e.path());
      }
    }
    return out;
  }

  fs::path folder_;
};

}  // namespace

TEST_F(SqliteStoreTest, ContentSurvivesReopeningExactly) {
  // Mixes fractions, empty values, a boolean and nested lists. The bit_cast double has all
  // exponent bits set and a non-zero fraction, so it is a NaN, and sameAs has to match it although
  // == never would.
  const StoreValue content(StoreList{
      StoreList{"n1", StoreList{"money", "lang"}, StoreList{1.1, StoreValue()}},
      StoreList{"n4", StoreList{"a"},
                StoreList{StoreList{"v1.0", StoreList{1, 2}, true, StoreValue(),
                                    std::bit_cast<double>(0x7ff4000000000abcull)}}},
  });
  {
    SqliteStore store(folder_.string());
    EXPECT_FALSE(store.read("game"));
    EXPECT_FALSE(fs::exists(dbPath())) << "made by the first save, not by a read";
    ASSERT_TRUE(store.write("game", StoreValue("first")));
    // The second save under a name replaces the first, so "first" must not come back below.
    ASSERT_TRUE(store.write("game", content));
    ASSERT_TRUE(store.write("app", StoreValue(std::numeric_limits<double>::quiet_NaN())));
  }
  // The block above has closed the first store, so this one can only answer from the file.
  SqliteStore again(folder_.string());
  std::optional<StoreValue> game = again.read("game");
  ASSERT_TRUE(game);
  EXPECT_TRUE(game->sameAs(content));
  ASSERT_TRUE(again.read("app"));
  EXPECT_TRUE(std::isnan(*again.read("app")->number()));
  // A name that was never saved reads as empty and does not count as damage.
  EXPECT_FALSE(again.read("never written"));
  EXPECT_FALSE(again.damagedCopy());
}

using Kind = platform::StoreTrouble::Kind;
using platform::StoreTrouble;

// Each case builds a healthy database, damages it, reopens it and reads. The old file must end up
// aside byte for byte, and a new database must hold the stores that could still be read.
TEST_F(SqliteStoreTest, DamagedDatabaseIsMovedAsideOnceAndANewOneTakesWhatStillReads) {
  // Which stores still read after the damage, and what the player is told.
  struct Case {
    const char* what;
    const char* why;  // part of the line on standard error
    bool appReads, gameReads;
    // Compared in order, and empty when every store could be carried over: damage that costs the
    // player nothing is reported on standard error only.
    std::vector<StoreTrouble> told;
    std::function<void(const fs::path&)> damage;
  };
  const std::vector<StoreTrouble> bothLost = {{Kind::StoreKeptAside, "app"},
                                              {Kind::StoreKeptAside, "game"}};
  const std::vector<StoreTrouble> gameLost = {{Kind::StoreKeptAside, "game"}};
  const Case cases[] = {
      {"random bytes", "not a database", false, false, bothLost,
       [](const fs::path& db) {
         // The fixed seed produces the same junk on every run, so a failure can be repeated.
         std::mt19937 rng(7);
         std::string junk(8192, '\0');
         for (char& c : junk) c = static_cast<char>(rng());
         writeBytes(db, junk);
       }},
      {"truncated database", "malformed", false, false, bothLost,
       [](const fs::path& db) { fs::resize_file(db, fs::file_size(db) / 2); }},
      {"a table page overwritten where only the full check sees it",
       "damaged",
       true,
       true,
       {},
       [](const fs::path& db) {
         // The last argument decides whether the row's content is garbled too. With false both
         // stores still read, and in the next case true costs the game its store.
         overwriteInTablePage(db, "game", false);
         EXPECT_EQ(checkOf(db, "PRAGMA quick_check"), "ok");
       }},
      {"the same with the row's content garbled", "damaged", true, false, gameLost,
       [](const fs::path& db) {
         overwriteInTablePage(db, "game", true);
         EXPECT_EQ(checkOf(db, "PRAGMA quick_check"), "ok");
       }},
      // Tables of another shape: read, but never written.
      {"a table without its key",
       "cannot be written",
       true,
       true,
       {},
       [](const fs::path& db) {
         // Copies the rows into a table that has no key and gives it the old name. Reading still
         // works, but name is no longer unique as far as the database knows.
         runSql(db, {"CREATE TABLE keyless(name TEXT, content BLOB)",
                     "INSERT INTO keyless SELECT name, content FROM stores", "DROP TABLE stores",
                     "ALTER TABLE keyless RENAME TO stores"});
       }},
      {"an extra column that may not be empty",
       "NOT NULL constraint failed",
       true,
       true,
       {},
       [](const fs::path& db) { testsupport::addColumnThatMayNotBeEmpty(db); }},
      {"a trigger that refuses every write",
       "refused",
       true,
       true,
       {},
       [](const fs::path& db) {
         // The text given to RAISE becomes the error message, and this is the word the case looks
         // for on standard error.
         runSql(db, {"CREATE TRIGGER no_insert BEFORE INSERT ON stores "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END"});
       }},
      {"a table without its content", "no such column", false, false, bothLost,
       [](const fs::path& db) {
         // The bytes are all still there, but a query for content no longer finds its column, so
         // neither store can be read.
         runSql(db, {"ALTER TABLE stores RENAME COLUMN content TO body"});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share the fixture's folder. A file set aside by an earlier case would break the
    // check for exactly one.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    {
      // Enough rows to spread the database over many pages; the game's row comes last.
      SqliteStore store(folder_.string());
      ASSERT_TRUE(store.write("app", StoreValue(1.1)));
      for (int i = 0; i < 20; ++i) {
        // Twenty values of 3000 characters, from 'a' to 't', add about 60000 bytes between the
        // app's row and the game's.
        ASSERT_TRUE(store.write("big" + std::to_string(i), StoreValue(std::string(3000, 'a' + i))));
      }
      ASSERT_TRUE(store.write("game", StoreValue(StoreList{"v1.0", 2})));
    }
    c.damage(dbPath());
    // Taken after the damage, to prove later that the store moved the file without altering it.
    const std::string damagedBytes = readBytes(dbPath());

    ::testing::internal::CaptureStderr();
    // Created inside the capture, so that lines printed on opening and on reading both end up in
    // said.
    SqliteStore store(folder_.string());
    std::optional<StoreValue> app = store.read("app");
    std::optional<StoreValue> game = store.read("game");
    store.read("game");  // a second read tells nothing new
    const std::string said = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(app.has_value(), c.appReads);
    if (app) {
      EXPECT_TRUE(app->sameAs(StoreValue(1.1)));
    }
    EXPECT_EQ(game.has_value(), c.gameReads);
    if (game) {
      EXPECT_TRUE(game->sameAs(StoreValue(StoreList{"v1.0", 2})));
    }
    ASSERT_TRUE(store.damagedCopy());
    const fs::path aside = *store.damagedCopy();
    // Exactly one file, the one the store names: the reads after the first must not set aside
    // another.
    EXPECT_EQ(asideFiles(), std::vector<fs::path>{aside});
    EXPECT_EQ(readBytes(aside), damagedBytes);
    // The message has to give the full path, or nobody could find the kept file.
    EXPECT_NE(said.find(aside.string()), std::string::npos) << said;
    EXPECT_NE(said.find(c.why), std::string::npos) << said;
    EXPECT_EQ(store.takeNewTroubles(), c.told);

    // The new database holds what still read, before any save, takes writes and is found
    // intact next time.
    EXPECT_EQ(SqliteStore(folder_.string()).read("app").has_value(), c.appReads);
    // Saves through the store that met the damage, which shows that it went over to the new
    // database without a restart.
    ASSERT_TRUE(store.write("game", StoreValue(true)));
    SqliteStore next(folder_.string());
    ASSERT_TRUE(next.read("game"));
    EXPECT_TRUE(next.read("game")->sameAs(StoreValue(true)));
    EXPECT_EQ(next.read("app").has_value(), c.appReads);
    EXPECT_TRUE(next.takeNewTroubles().empty());
    // damagedCopy speaks of what this store itself found. The old file is still in the folder, as
    // the next check shows, but this store met no damage.
    EXPECT_FALSE(next.damagedCopy());
    EXPECT_EQ(asideFiles().size(), 1u);
    // Without a second argument checkOf looks deeper than quick_check, which passes some of the
    // damage used above.
    EXPECT_EQ(checkOf(dbPath()), "ok");
  }
}

TEST_F(SqliteStoreTest, TheOverwrittenTablePageIsOneThatTheQuickCheckPasses) {
  // The fixture above must stay a fault that only the full check finds, and that fails writes.
  {
    SqliteStore store(folder_.string());
    ASSERT_TRUE(store.write("app", StoreValue(1.1)));
    ASSERT_TRUE(store.write("game", StoreValue(StoreList{"v1.0", 2})));
  }
  overwriteInTablePage(dbPath(), "game", true);
  EXPECT_EQ(checkOf(dbPath(), "PRAGMA quick_check"), "ok");
  EXPECT_NE(checkOf(dbPath()), "ok");
  sqlite3* h = nullptr;
  // Opening succeeds even on this file, because SQLite does not examine the pages until a
  // statement needs them.
  ASSERT_EQ(sqlite3_open(dbPath().c_str(), &h), SQLITE_OK);
  // The row for 'game' exists, so the insert turns into an update of the damaged table. The mask
  // keeps the low byte, where SQLite puts the primary code: an extended code such as 779 (3 * 256
  // + 11) comes down to 11, SQLITE_CORRUPT.
  EXPECT_EQ(sqlite3_exec(h,
                         "INSERT INTO stores(name, content) VALUES('game', x'c3') "
                         "ON CONFLICT(name) DO UPDATE SET content = excluded.content",
                         nullptr, nullptr, nullptr) &
                0xff,
            SQLITE_CORRUPT);
  sqlite3_close(h);
}

TEST_F(SqliteStoreTest, DamageFoundWhileWritingMovesTheFileAsideOnceAndTheWriteGoesOn) {
  {
    SqliteStore store(folder_.string());
    ASSERT_TRUE(store.write("app", StoreValue(1.1)));
    ASSERT_TRUE(store.write("game", StoreValue("first")));
  }
  SqliteStore store(folder_.string());
  // The store has to accept the file as healthy first, so that the trouble added next can only
  // show up in a write.
  ASSERT_TRUE(store.read("game"));
  // Found only by a write: the table refuses a larger row.
  const char* refuse =
      "CREATE TRIGGER refuse BEFORE UPDATE ON stores WHEN length(NEW.content) > 100 "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END";
  // The trigger acts on updates with more than 100 bytes of content. The short rows already there
  // stay valid, and replacing "first" with 500 characters is refused.
  runSql(dbPath(), {refuse});
  const std::string before = readBytes(dbPath());
  const StoreValue large(std::string(500, 'x'));

  ::testing::internal::CaptureStderr();
  // The write still succeeds, because the store moves the file aside and repeats the save in a new
  // database that lacks the trigger.
  EXPECT_TRUE(store.write("game", large));
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("refused"), std::string::npos) << said;
  EXPECT_TRUE(store.takeNewTroubles().empty()) << "nothing was lost";
  ASSERT_EQ(asideFiles().size(), 1u);
  EXPECT_EQ(readBytes(asideFiles()[0]), before);
  {
    SqliteStore next(folder_.string());
    EXPECT_TRUE(next.read("game")->sameAs(large));
    // The app's store was not part of the failed write, yet it has to be carried over as well.
    EXPECT_TRUE(next.read("app")->sameAs(StoreValue(1.1)));
  }

  // The same again in the same run: the file is not moved twice, saving is off and says so,
  // and what the new file holds stays.
  runSql(dbPath(), {refuse});
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(store.write("game", StoreValue(std::string(600, 'y'))));
  // The trigger would let this small value through, so its failure shows that saving is off for
  // every store and not just for the refused row.
  EXPECT_FALSE(store.write("app", StoreValue(2.2)));
  said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Saving is off"), std::string::npos) << said;
  // Two writes failed, but the player is told a single time.
  EXPECT_EQ(store.takeNewTroubles(), (std::vector<StoreTrouble>{{Kind::SavingOff, ""}}));
  EXPECT_EQ(asideFiles().size(), 1u);
  EXPECT_TRUE(SqliteStore(folder_.string()).read("game")->sameAs(large));
}

TEST_F(SqliteStoreTest, SavesThatCannotBeOpenedAreToldAtTheFirstReadAndNeverWritten) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& folder, const fs::path& db)> make;
    fs::path folder;  // the data folder given, relative to the test's folder ("" for itself)
  };
  const Case cases[] = {
      // A folder where the database file should be: not damage, so nothing may be moved.
      {"a folder in place of the file",
       [](const fs::path&, const fs::path& db) { fs::create_directories(db); }, ""},
      {"a link to a place that does not exist",
       [](const fs::path&, const fs::path& db) {
         // The link's name is taken although its target does not exist, so a plain check for
         // existence would report no file here.
         fs::create_symlink("/nonexistent/folder/saves.db", db);
       },
       ""},
      {"a file in place of the data folder",
       [](const fs::path& folder, const fs::path&) { writeBytes(folder / "data", "x"); }, "data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Joining an empty path would add a trailing separator, so the folder itself is handled apart.
    const fs::path folder = c.folder.empty() ? folder_ : folder_ / c.folder;
    c.make(folder_, folder / SqliteStore::FILE_NAME);
    SqliteStore store(folder.string());
    ::testing::internal::CaptureStderr();
    // A read that finds nothing normally means no save yet. Here it also has to discover that
    // saving cannot work.
    EXPECT_FALSE(store.read("app"));
    EXPECT_EQ(store.takeNewTroubles(), (std::vector<StoreTrouble>{{Kind::SavingOff, ""}}))
        << "told at start, not at the first save";
    EXPECT_FALSE(store.read("game"));
    EXPECT_FALSE(store.write("game", StoreValue(1)));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Saving is off"), std::string::npos) << said;
    // The failed write prints its own line naming the store, yet it adds no further trouble for
    // the player.
    EXPECT_NE(said.find("Could not save \"game\""), std::string::npos) << said;
    EXPECT_TRUE(store.takeNewTroubles().empty()) << "told once";
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_FALSE(store.damagedCopy());
  }
  // The last case left its file at data, and the store must not have replaced it with a folder.
  EXPECT_TRUE(fs::is_regular_file(folder_ / "data"));
}

TEST_F(SqliteStoreTest, AStoreTheGameCannotUseIsCopiedAsideOnceAndStartsAnew) {
  {
    SqliteStore store(folder_.string());
    ASSERT_TRUE(store.write("app", StoreValue(1.1)));
    ASSERT_TRUE(store.write("game", StoreValue("unusable")));
  }
  const std::string before = readBytes(dbPath());
  SqliteStore store(folder_.string());
  // The store reads well as far as the database is concerned. It is the caller who finds the
  // content unusable and says so through putAside.
  ASSERT_TRUE(store.read("game"));
  ::testing::internal::CaptureStderr();
  // WholeStore is reported as a store kept aside and SomeValues as values reset, and both make
  // later reads of that name come back empty.
  store.putAside("game", "no number can be used", platform::Unusable::WholeStore);
  store.putAside("app", "values of the wrong kind", platform::Unusable::SomeValues);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("wrong kind"), std::string::npos) << said;
  // The bytes are still in the live file, so the store has to remember what was put aside and not
  // answer from the database.
  EXPECT_FALSE(store.read("game"));
  EXPECT_FALSE(store.read("app"));
  // One copy serves both, and the live file is left as it was until the game writes it.
  ASSERT_EQ(asideFiles().size(), 1u);
  EXPECT_EQ(readBytes(asideFiles()[0]), before);
  EXPECT_EQ(readBytes(dbPath()), before);
  EXPECT_EQ(store.takeNewTroubles(), (std::vector<StoreTrouble>{{Kind::StoreKeptAside, "game"},
                                                                {Kind::ValuesReset, "app"}}));
  // Putting a store aside blocks its old content only. A new save is accepted and can be read
  // after reopening.
  ASSERT_TRUE(store.write("game", StoreValue(true)));
  EXPECT_TRUE(SqliteStore(folder_.string()).read("game")->sameAs(StoreValue(true)));
}

TEST_F(SqliteStoreTest, RefusedWriteKeepsThePreviousContent) {
  StoreValue deep(1);
  // The bound is inclusive, so the number ends up inside MAX_DEPTH + 1 lists, one more than the
  // limit. With a limit of 3, i would run from 0 to 3 and wrap it four times.
  for (int i = 0; i <= platform::StoreValueCodec::MAX_DEPTH; ++i) {
    StoreList l;
    l.push_back(std::move(deep));
    deep = StoreValue(std::move(l));
  }
  SqliteStore store(folder_.string());
  ASSERT_TRUE(store.write("game", StoreValue("kept")));
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(store.write("game", deep));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Could not save \"game\""),
            std::string::npos);
  // Asked of the same store and then of a new one, so neither memory nor disk may have taken on
  // the refused value.
  EXPECT_TRUE(store.read("game")->sameAs(StoreValue("kept")));
  EXPECT_TRUE(SqliteStore(folder_.string()).read("game")->sameAs(StoreValue("kept")));
  // A value that cannot be stored is reported as one failed save, not as saving being off.
  EXPECT_EQ(store.takeNewTroubles(), (std::vector<StoreTrouble>{{Kind::SaveFailed, ""}}));
}
