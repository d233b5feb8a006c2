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
  void putAside(const std::string& storeName, const std::string& reason) override;

  // The database file (empty when no folder could be found).
  const std::string& path() const { return path_; }
  // Where saved data that could not be used was last kept, if this store found any.
  const std::optional<std::string>& damagedCopy() const { return damagedCopy_; }

 private:
  // Opens the database on first use; a damaged one is put aside and a new one started.
  bool ensureOpen();
  // Open, check and read every row; on failure leaves db_ closed and says whether the file is
  // damaged. Rows read before a failure are left in rows_.
  bool openAndLoad(bool& damaged, std::string& reason);
  bool moveAside(const std::string& reason);
  // A copy of the database as it was opened, made once and shared by every store put aside.
  bool copyAside();
  std::string asidePath() const;
  void close();

  std::string path_;
  sqlite3* db_ = nullptr;
  bool tried_ = false;
  // Each row's bytes, decoded when its store is first read.
  std::map<std::string, std::string> rows_;
  std::optional<std::string> damagedCopy_;
  // The copy of the file as opened, once one was made.
  std::optional<std::string> openedCopy_;
  bool writtenSinceOpen_ = false;
  // False once a store could not be put aside: nothing may then overwrite it.
  bool writable_ = true;
};

}  // namespace platform
