#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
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
  struct Case {
    const char* what;
    const char* why;  // part of the line the player is shown
    std::function<void(const fs::path&)> damage;
  };
  const Case cases[] = {
      {"random bytes", "not a database",
       [](const fs::path& db) {
         std::mt19937 rng(7);
         std::string junk(8192, '\0');
         for (char& c : junk) c = static_cast<char>(rng());
         writeFile(db, junk);
       }},
      {"truncated database", "malformed",
       [](const fs::path& db) { fs::resize_file(db, fs::file_size(db) / 2); }},
      {"a row of garbage", "\"game\" does not decode",
       [](const fs::path& db) {
         sqlite3* h = nullptr;
         ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
         sqlite3_stmt* st = nullptr;
         ASSERT_EQ(sqlite3_prepare_v2(h, "UPDATE stores SET content = ?1 WHERE name = ?2", -1, &st,
                                      nullptr),
                   SQLITE_OK);
         const char garbage[] = "\xc1 not a value";
         sqlite3_bind_blob(st, 1, garbage, sizeof garbage - 1, SQLITE_STATIC);
         sqlite3_bind_text(st, 2, "game", -1, SQLITE_STATIC);
         EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
         sqlite3_finalize(st);
         sqlite3_close(h);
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
    EXPECT_FALSE(store.read("app"));
    EXPECT_FALSE(store.read("game"));
    const std::string said = ::testing::internal::GetCapturedStderr();

    ASSERT_TRUE(store.damagedCopy());
    const fs::path aside = *store.damagedCopy();
    EXPECT_EQ(asideFiles(), std::vector<fs::path>{aside});
    EXPECT_EQ(readFile(aside), damagedBytes);
    EXPECT_NE(said.find(aside.string()), std::string::npos) << said;
    EXPECT_NE(said.find(c.why), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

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
}
