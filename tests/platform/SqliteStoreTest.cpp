#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>

#include "platform/SqliteStore.h"
#include "platform/StoreValueCodec.h"

using platform::SqliteStore;
using platform::StoreList;
using platform::StoreValue;
namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "sqliteStoreXXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path dbPath() const { return folder_ / SqliteStore::FILE_NAME; }

  // Files of the folder other than the live database.
  std::vector<fs::path> asideFiles() const {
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
    ASSERT_TRUE(store.write("game", content));
    ASSERT_TRUE(store.write("app", StoreValue(std::numeric_limits<double>::quiet_NaN())));
  }
  SqliteStore again(folder_.string());
  std::optional<StoreValue> game = again.read("game");
  ASSERT_TRUE(game);
  EXPECT_TRUE(game->sameAs(content));
  ASSERT_TRUE(again.read("app"));
  EXPECT_TRUE(std::isnan(*again.read("app")->number()));
  EXPECT_FALSE(again.read("never written"));
  EXPECT_FALSE(again.damagedCopy());
}

TEST_F(SqliteStoreTest, UnreadableDatabaseIsKeptAsideAndTheGameStartsAnew) {
  // What still reads after the damage: nothing of a damaged file; every other store beside a
  // damaged row; every row of a table that cannot be written, in a new database.
  enum Keeps { NOTHING, OTHER_STORES, EVERY_ROW };
  struct Case {
    const char* what;
    const char* why;  // part of the line the player is shown
    Keeps keeps;
    std::function<void(const fs::path&)> damage;
  };
  auto onDb = [](const fs::path& db, const char* sql, const char* blob = nullptr) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(h, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    if (blob) sqlite3_bind_blob(st, 1, blob, static_cast<int>(std::strlen(blob)), SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(h);
  };
  const Case cases[] = {
      {"random bytes", "not a database", NOTHING,
       [](const fs::path& db) {
         std::mt19937 rng(7);
         std::string junk(8192, '\0');
         for (char& c : junk) c = static_cast<char>(rng());
         writeFile(db, junk);
       }},
      {"truncated database", "malformed", NOTHING,
       [](const fs::path& db) { fs::resize_file(db, fs::file_size(db) / 2); }},
      {"a row of garbage", "\"game\"", OTHER_STORES,
       [&](const fs::path& db) {
         onDb(db, "UPDATE stores SET content = ?1 WHERE name = 'game'", "\xc1 not a value");
       }},
      {"a row holding a text", "\"game\"", OTHER_STORES,
       [&](const fs::path& db) {
         onDb(db, "UPDATE stores SET content = 'text' WHERE name = 'game'");
       }},
      {"a table without its key", "cannot be written", EVERY_ROW,
       [&](const fs::path& db) {
         onDb(db, "CREATE TABLE keyless(name TEXT, content BLOB)");
         onDb(db, "INSERT INTO keyless SELECT name, content FROM stores");
         onDb(db, "DROP TABLE stores");
         onDb(db, "ALTER TABLE keyless RENAME TO stores");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    {
      // Enough rows to spread the database over many pages.
      SqliteStore store(folder_.string());
      ASSERT_TRUE(store.write("app", StoreValue(1.1)));
      for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(store.write("big" + std::to_string(i), StoreValue(std::string(3000, 'a' + i))));
      }
      ASSERT_TRUE(store.write("game", StoreValue(StoreList{"v1.0", 2})));
    }
    c.damage(dbPath());
    const std::string damagedBytes = readFile(dbPath());

    ::testing::internal::CaptureStderr();
    SqliteStore store(folder_.string());
    std::optional<StoreValue> app = store.read("app");
    std::optional<StoreValue> game = store.read("game");
    store.read("game");  // a second read tells nothing new
    const std::string said = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(app.has_value(), c.keeps != NOTHING);
    if (app) {
      EXPECT_TRUE(app->sameAs(StoreValue(1.1)));
    }
    EXPECT_EQ(game.has_value(), c.keeps == EVERY_ROW);
    if (game) {
      EXPECT_TRUE(game->sameAs(StoreValue(StoreList{"v1.0", 2})));
    }
    ASSERT_TRUE(store.damagedCopy());
    const fs::path aside = *store.damagedCopy();
    EXPECT_EQ(asideFiles(), std::vector<fs::path>{aside});
    EXPECT_EQ(readFile(aside), damagedBytes);
    EXPECT_NE(said.find(aside.string()), std::string::npos) << said;
    EXPECT_NE(said.find(c.why), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(store.takeNewTroubles(), std::vector{platform::StoreTrouble::KeptAside});

    // The new database works and is found intact next time.
    ASSERT_TRUE(store.write("game", StoreValue(true)));
    SqliteStore next(folder_.string());
    ASSERT_TRUE(next.read("game"));
    EXPECT_TRUE(next.read("game")->sameAs(StoreValue(true)));
    EXPECT_FALSE(next.damagedCopy());
    EXPECT_EQ(asideFiles().size(), 1u);
  }
}

TEST_F(SqliteStoreTest, DatabaseThatCannotBeOpenedIsNeitherMovedNorWritten) {
  // A folder where the database file should be: not damage, so nothing may be put aside.
  fs::create_directories(dbPath());
  SqliteStore store(folder_.string());
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(store.read("game"));
  EXPECT_FALSE(store.write("game", StoreValue(1)));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Could not save \"game\""), std::string::npos) << said;
  EXPECT_TRUE(fs::is_directory(dbPath()));
  EXPECT_TRUE(asideFiles().empty());
  EXPECT_FALSE(store.damagedCopy());
  EXPECT_EQ(store.takeNewTroubles(), std::vector{platform::StoreTrouble::SavingOff});
}

TEST_F(SqliteStoreTest, AStoreTheGameCannotUseIsCopiedAsideOnceAndStartsAnew) {
  {
    SqliteStore store(folder_.string());
    ASSERT_TRUE(store.write("app", StoreValue(1.1)));
    ASSERT_TRUE(store.write("game", StoreValue("unusable")));
  }
  const std::string before = readFile(dbPath());
  SqliteStore store(folder_.string());
  ASSERT_TRUE(store.read("game"));
  ::testing::internal::CaptureStderr();
  store.putAside("game", "values of the wrong kind");
  store.putAside("app", "values of the wrong kind");
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("wrong kind"), std::string::npos) << said;
  EXPECT_FALSE(store.read("game"));
  EXPECT_FALSE(store.read("app"));
  // One copy serves both, and the live file is left as it was until the game writes it.
  ASSERT_EQ(asideFiles().size(), 1u);
  EXPECT_EQ(readFile(asideFiles()[0]), before);
  EXPECT_EQ(readFile(dbPath()), before);
  EXPECT_EQ(store.takeNewTroubles(), std::vector{platform::StoreTrouble::KeptAside});
  ASSERT_TRUE(store.write("game", StoreValue(true)));
  EXPECT_TRUE(SqliteStore(folder_.string()).read("game")->sameAs(StoreValue(true)));
}

TEST_F(SqliteStoreTest, RefusedWriteKeepsThePreviousContent) {
  StoreValue deep(1);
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
  EXPECT_TRUE(store.read("game")->sameAs(StoreValue("kept")));
  EXPECT_TRUE(SqliteStore(folder_.string()).read("game")->sameAs(StoreValue("kept")));
  EXPECT_EQ(store.takeNewTroubles(), std::vector{platform::StoreTrouble::SaveFailed});
}
