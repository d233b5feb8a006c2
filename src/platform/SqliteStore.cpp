#include "platform/SqliteStore.h"

#include <SDL.h>
#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <iostream>

#include "platform/StoreValueCodec.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Failures that mean the file itself is bad, as opposed to the disk or the folder.
bool isDamage(int rc) {
  rc &= 0xff;
  return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB || rc == SQLITE_FORMAT;
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// The one write of the store: a row per store name, replaced whole.
constexpr const char* UPSERT =
    "INSERT INTO stores(name, content) VALUES(?1, ?2) "
    "ON CONFLICT(name) DO UPDATE SET content = excluded.content";

bool exists(const std::string& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

std::string defaultFolder() {
  char* pref = SDL_GetPrefPath("tycoon", "tycoon");
  if (!pref) return "";
  std::string folder(pref);
  SDL_free(pref);
  return folder;
}

}  // namespace

SqliteStore::SqliteStore(std::string folder) {
  if (folder.empty()) folder = defaultFolder();
  if (!folder.empty()) path_ = (fs::path(folder) / FILE_NAME).string();
}

SqliteStore::~SqliteStore() { close(); }

void SqliteStore::close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteStore::ensureOpen() {
  if (db_) return true;
  // Only one attempt per run: a store that failed to open must never be written later over
  // a save that the game did not read.
  if (tried_) return false;
  tried_ = true;
  if (path_.empty()) {
    std::cerr << "Saving is off: the game found no folder for its save data\n";
    noteTrouble(StoreTrouble::SavingOff);
    return false;
  }
  bool damaged = false;
  std::string reason;
  if (openAndLoad(damaged, reason)) return true;
  if (!damaged) {
    std::cerr << "Saving is off: could not open the save data " << path_ << " (" << reason << ")\n";
    noteTrouble(StoreTrouble::SavingOff);
    return false;
  }
  // Rows read from a file whose table cannot be written are still good: they live on in the
  // new database.
  std::map<std::string, std::string> salvaged = std::move(rows_);
  if (!moveAside(reason)) {
    noteTrouble(StoreTrouble::SavingOff);
    return false;
  }
  if (openAndLoad(damaged, reason)) {
    rows_ = std::move(salvaged);
    return true;
  }
  std::cerr << "Saving is off: could not start new save data " << path_ << " (" << reason << ")\n";
  noteTrouble(StoreTrouble::SavingOff);
  return false;
}

bool SqliteStore::openAndLoad(bool& damaged, std::string& reason) {
  rows_.clear();
  damaged = false;
  std::error_code ec;
  fs::create_directories(fs::path(path_).parent_path(), ec);

  int rc =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code, bool damage, std::string why = "") {
    damaged = damage || isDamage(code);
    if (why.empty()) why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    reason = std::move(why);
    close();
    return false;
  };
  if (rc != SQLITE_OK) return fail(rc, false);
  sqlite3_busy_timeout(db_, 2000);

  // A rollback journal synced on every commit: a crash at any moment leaves the last
  // committed save, and the journal is rolled back on the next open.
  for (const char* pragma : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL"}) {
    rc = sqlite3_exec(db_, pragma, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, false);
  }

  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr);
  if (rc != SQLITE_OK) return fail(rc, false);
  bool ok = false;
  int lines = 0;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(st, 0);
    ok = lines == 0 && t && std::string(reinterpret_cast<const char*>(t)) == "ok";
    ++lines;
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return fail(rc, false);
  if (!ok) return fail(SQLITE_CORRUPT, true, "the database is damaged");

  rc = sqlite3_exec(db_,
                    "CREATE TABLE IF NOT EXISTS stores("
                    "name TEXT PRIMARY KEY NOT NULL, content BLOB NOT NULL)",
                    nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, false);

  rc = sqlite3_prepare_v2(db_, "SELECT name, content FROM stores", -1, &st, nullptr);
  // The table is ours; one of another shape means the file is not our save.
  if (rc != SQLITE_OK) return fail(rc, (rc & 0xff) == SQLITE_ERROR);
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    // A row that names no store belongs to none; it is left alone.
    if (sqlite3_column_type(st, 0) != SQLITE_TEXT) continue;
    std::string name(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                     static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
    // Content of another kind is kept as no bytes at all, which never decode.
    std::string bytes;
    if (sqlite3_column_type(st, 1) == SQLITE_BLOB) {
      const void* blob = sqlite3_column_blob(st, 1);
      bytes.assign(static_cast<const char*>(blob),
                   static_cast<std::size_t>(sqlite3_column_bytes(st, 1)));
    }
    rows_.insert_or_assign(std::move(name), std::move(bytes));
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return fail(rc, false);

  // A table without its key would take no write of ours: that is damage too, found now
  // rather than at the first save.
  rc = sqlite3_prepare_v2(db_, UPSERT, -1, &st, nullptr);
  sqlite3_finalize(st);
  if (rc != SQLITE_OK) return fail(rc, true, "the table of saves cannot be written");
  return true;
}

std::string SqliteStore::asidePath() const {
  std::string aside = path_ + ".damaged-" + timestamp();
  for (int n = 1; exists(aside); ++n)
    aside = path_ + ".damaged-" + timestamp() + "-" + std::to_string(n);
  return aside;
}

bool SqliteStore::moveAside(const std::string& reason) {
  close();
  const std::string aside = asidePath();
  std::error_code ec;
  fs::rename(path_, aside, ec);
  if (ec) {
    std::cerr << "Saving is off: the save data " << path_ << " could not be read (" << reason
              << ") nor moved aside (" << ec.message() << ")\n";
    return false;
  }
  // A journal belongs to its database; left behind it would be rolled into the new one.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    if (!exists(path_ + suffix)) continue;
    fs::rename(path_ + suffix, aside + suffix, ec);
    if (ec) {
      std::cerr << "Saving is off: the save data " << path_ << " could not be read (" << reason
                << "); it was kept as " << aside << " but its journal could not be moved ("
                << ec.message() << ")\n";
      return false;
    }
  }
  damagedCopy_ = aside;
  noteTrouble(StoreTrouble::KeptAside);
  std::cerr << "The save data " << path_ << " could not be read (" << reason << "); it was kept as "
            << aside << " and the game starts anew\n";
  return true;
}

bool SqliteStore::copyAside() {
  // Rows are never deleted, so a copy made earlier in the run still holds every row as it
  // was opened, unless something was written since.
  if (openedCopy_ && !writtenSinceOpen_) return true;
  const std::string aside = asidePath();
  std::error_code ec;
  if (!fs::copy_file(path_, aside, ec) || ec) {
    std::cerr << "Saving is off: the save data " << path_ << " holds a store that cannot be used"
              << " and could not be copied aside (" << ec.message() << ")\n";
    return false;
  }
  openedCopy_ = damagedCopy_ = aside;
  writtenSinceOpen_ = false;
  return true;
}

void SqliteStore::putAside(const std::string& storeName, const std::string& reason) {
  auto it = rows_.find(storeName);
  if (it == rows_.end() || !db_) return;
  if (!copyAside()) {
    // Without a copy the next write would overwrite the only one there is.
    writable_ = false;
    noteTrouble(StoreTrouble::SavingOff);
    return;
  }
  rows_.erase(it);
  noteTrouble(StoreTrouble::KeptAside);
  std::cerr << "The saved \"" << storeName << "\" in " << path_ << " could not be used (" << reason
            << "); it was kept in " << *damagedCopy_ << " and starts anew\n";
}

std::optional<StoreValue> SqliteStore::read(const std::string& storeName) {
  // Nothing saved yet: the file is made at the first save, not while the game starts (making
  // it waits for the disk).
  std::error_code ec;
  if (!db_ && !tried_ && !path_.empty() && !fs::exists(path_, ec) && !ec) return std::nullopt;
  if (!ensureOpen()) return std::nullopt;
  auto it = rows_.find(storeName);
  if (it == rows_.end()) return std::nullopt;
  std::optional<StoreValue> value = StoreValueCodec::decode(it->second);
  if (!value) putAside(storeName, "it does not decode");
  return value;
}

bool SqliteStore::write(const std::string& storeName, const StoreValue& content) {
  auto report = [&](const std::string& why, bool failed) {
    std::cerr << "Could not save \"" << storeName << "\" to " << (path_.empty() ? "?" : path_)
              << ": " << why << "\n";
    if (failed) noteTrouble(StoreTrouble::SaveFailed);
    return false;
  };
  // Saving that is off for the run has been told already.
  if (!ensureOpen()) return report("the save data is not open", false);
  if (!writable_) return report("saving is off for this run", false);
  std::optional<std::string> bytes = StoreValueCodec::encode(content);
  if (!bytes) return report("the value nests too deeply", true);

  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return report(sqlite3_errmsg(db_), true);
  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v2(db_, UPSERT, -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(st, 1, storeName.data(), static_cast<int>(storeName.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_blob(st, 2, bytes->data(), static_cast<int>(bytes->size()), SQLITE_TRANSIENT);
    rc = sqlite3_step(st);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  sqlite3_finalize(st);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    std::string why = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return report(why, true);
  }
  rows_[storeName] = std::move(*bytes);
  writtenSinceOpen_ = true;
  return true;
}

}  // namespace platform
