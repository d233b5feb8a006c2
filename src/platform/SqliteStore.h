#pragma once
// The device's save store: one SQLite database file, one row per named store.
#include <map>
#include <optional>
#include <string>

#include "platform/PersistentStore.h"

struct sqlite3;

namespace platform {

class SqliteStore : public PersistentStore {
 public:
  static constexpr const char* FILE_NAME = "saves.db";

  // folder "" means the user's data folder of the game.
  explicit SqliteStore(std::string folder = "");
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  std::optional<StoreValue> read(const std::string& storeName) override;
  bool write(const std::string& storeName, const StoreValue& content) override;
  void putAside(const std::string& storeName, const std::string& reason, Unusable what) override;

  // The database file (empty when no folder could be found).
  const std::string& path() const { return path_; }
  // Where saved data that could not be used was last kept, if this store found any.
  const std::optional<std::string>& damagedCopy() const { return damagedCopy_; }

 private:
  enum class Opened { Ok, Damaged, Failed };

  // Opens the database on first use; a damaged one is put aside and a new one started. False
  // when nothing could be read.
  bool ensureOpen();
  // Open, check, read every row and try a write that is rolled back. On Damaged and Failed db_
  // is left closed; the rows read before the failure stay in rows_.
  Opened openAndLoad(std::string& reason);
  // The damaged database is moved aside once per run and a new one takes every row of rows_.
  bool startAfresh(const std::string& reason);
  bool moveAside(const std::string& reason);
  // A copy of the database as it was opened, made once and shared by every store put aside.
  bool copyAside();
  std::string asidePath() const;
  // The first run finds no file: whether its folder could take one, told now rather than at
  // the first save.
  bool folderUsable() const;
  // One upsert of a row, in its own transaction; the SQLite result code, the reason in why.
  int writeRow(const std::string& storeName, const std::string& bytes, std::string& why);
  void close();

  std::string path_;
  sqlite3* db_ = nullptr;
  bool tried_ = false;
  bool loaded_ = false;
  // Each row's bytes, decoded when its store is first read.
  std::map<std::string, std::string> rows_;
  std::optional<std::string> damagedCopy_;
  // The copy of the file as opened, once one was made.
  std::optional<std::string> openedCopy_;
  bool writtenSinceOpen_ = false;
  // False once nothing may be written in this run (a store that could not be put aside, a
  // database that takes no write).
  bool writable_ = true;
  // The file has been moved aside in this run; it never is twice.
  bool movedAside_ = false;
  // A damaged file lost rows that could not be read: a store without a row was lost with them.
  bool rowsLost_ = false;
};

}  // namespace platform
