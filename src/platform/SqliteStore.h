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

  // The database file (empty when no folder could be found).
  const std::string& path() const { return path_; }
  // Where a database that could not be read was kept, if this store found one.
  const std::optional<std::string>& damagedCopy() const { return damagedCopy_; }

 private:
  // Opens the database on first use; a damaged one is put aside and a new one started.
  bool ensureOpen();
  // Open and check every row; on failure leaves db_ closed and says whether the file is damaged.
  bool openAndLoad(bool& damaged, std::string& reason);
  bool moveAside(const std::string& reason);
  void close();

  std::string path_;
  sqlite3* db_ = nullptr;
  bool tried_ = false;
  std::map<std::string, StoreValue> rows_;
  std::optional<std::string> damagedCopy_;
};

}  // namespace platform
