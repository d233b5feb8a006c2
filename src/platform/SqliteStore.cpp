#include "platform/SqliteStore.h"

#include <SDL.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <utility>
#include <vector>

#include "platform/StoreValueCodec.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

using Kind = StoreTrouble::Kind;

// Failures that mean the file itself is bad, as opposed to the disk or the folder.
bool isDamage(int rc) {
  rc &= 0xff;
  return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB || rc == SQLITE_FORMAT;
}

// Failures of our own write that come from the file: damage, or a table of another shape
// (a missing key or column, an extra constraint) that will never take it.
bool isDamageOrShape(int rc) {
  const int primary = rc & 0xff;
  return isDamage(rc) || primary == SQLITE_CONSTRAINT || primary == SQLITE_MISMATCH ||
         primary == SQLITE_ERROR;
}

// Failures that mean nothing can be written here in this run.
bool isReadOnly(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_CANTOPEN ||
         primary == SQLITE_AUTH;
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

// The row of the write tried at open, inserted and then replaced, and always rolled back.
constexpr const char* PROBE_NAME = "\x01write check";

bool exists(const std::string& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

// Anything at all under that name, a dangling link included.
bool entryExists(const std::string& p) {
  std::error_code ec;
  const fs::file_status st = fs::symlink_status(p, ec);
  return ec ? ec != std::errc::no_such_file_or_directory : fs::exists(st);
}

std::string defaultFolder() {
  char* pref = SDL_GetPrefPath("tycoon", "tycoon");
  if (!pref) return "";
  std::string folder(pref);
  SDL_free(pref);
  return folder;
}

using Row = std::pair<const std::string*, const std::string*>;

// Upserts the rows in one transaction, kept or rolled back; the SQLite result code, and the
// reason in why when it failed.
int putRows(sqlite3* db, const std::vector<Row>& rows, bool keep, std::string& why) {
  int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    why = sqlite3_errmsg(db);
    return rc;
  }
  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v2(db, UPSERT, -1, &st, nullptr);
  for (std::size_t i = 0; rc == SQLITE_OK && i < rows.size(); ++i) {
    const auto& [name, bytes] = rows[i];
    sqlite3_bind_text(st, 1, name->data(), static_cast<int>(name->size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(st, 2, bytes->data(), static_cast<int>(bytes->size()), SQLITE_TRANSIENT);
    rc = sqlite3_step(st);
    if (rc == SQLITE_DONE) rc = sqlite3_reset(st);
  }
  if (rc != SQLITE_OK) why = sqlite3_errmsg(db);
  sqlite3_finalize(st);
  if (rc == SQLITE_OK && keep) {
    rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) why = sqlite3_errmsg(db);
  }
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return rc;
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

bool SqliteStore::folderUsable() const {
  // The nearest folder that exists is the one the file, or the folders to it, would be made in.
  fs::path folder = fs::path(path_).parent_path();
  std::error_code ec;
  while (!folder.empty() && !fs::exists(folder, ec) && folder.has_relative_path())
    folder = folder.parent_path();
  if (folder.empty()) folder = ".";
  return fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool SqliteStore::ensureOpen() {
  if (loaded_) return true;
  // Only one attempt per run: a store that failed to open must never be written later over
  // a save that the game did not read.
  if (tried_) return false;
  tried_ = true;
  if (path_.empty()) {
    std::cerr << "Saving is off: the game found no folder for its save data\n";
    noteTrouble({Kind::SavingOff, ""});
    return false;
  }
  std::string reason;
  const Opened opened = openAndLoad(reason);
  if (opened == Opened::Failed) {
    std::cerr << "Saving is off: could not open the save data " << path_ << " (" << reason << ")\n";
    noteTrouble({Kind::SavingOff, ""});
    return false;
  }
  // What was read of a damaged file is still good: it loads, and lives on in the new file.
  loaded_ = true;
  if (opened == Opened::Damaged && !startAfresh(reason)) {
    writable_ = false;
    noteTrouble({Kind::SavingOff, ""});
  }
  return true;
}

SqliteStore::Opened SqliteStore::openAndLoad(std::string& reason) {
  rows_.clear();
  std::error_code ec;
  fs::create_directories(fs::path(path_).parent_path(), ec);

  int rc =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Whether every row of the table was read.
  bool allRead = false;
  auto fail = [&](Opened how, std::string why) {
    reason = std::move(why);
    if (how == Opened::Damaged && !allRead) rowsLost_ = true;
    close();
    return how;
  };
  auto failed = [&](int code) {
    return fail(isDamage(code) ? Opened::Damaged : Opened::Failed,
                db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
  };
  if (rc != SQLITE_OK) return failed(rc);
  sqlite3_busy_timeout(db_, 2000);

  // A rollback journal synced on every commit: a crash at any moment leaves the last
  // committed save, and the journal is rolled back on the next open.
  for (const char* pragma : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL"}) {
    rc = sqlite3_exec(db_, pragma, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
  }

  // The full check: a quick one passes a table whose rows no longer match its key, which
  // then refuses every write.
  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &st, nullptr);
  if (rc != SQLITE_OK) return failed(rc);
  std::string verdict;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(st, 0);
    if (verdict.empty() && t) verdict = reinterpret_cast<const char*>(t);
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return failed(rc);
  const bool intact = verdict == "ok";
  std::replace(verdict.begin(), verdict.end(), '\n', ' ');

  // A damaged file is only read, never written, before it is moved aside.
  if (intact) {
    rc = sqlite3_exec(db_,
                      "CREATE TABLE IF NOT EXISTS stores("
                      "name TEXT PRIMARY KEY NOT NULL, content BLOB NOT NULL)",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
  }

  // Every row that can be read, even from a damaged file.
  rc = sqlite3_prepare_v2(db_, "SELECT name, content FROM stores", -1, &st, nullptr);
  if (rc == SQLITE_OK) {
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
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  if (rc != SQLITE_OK) {
    // A table of another shape (no content column) is not our save either.
    if (!intact || isDamageOrShape(rc))
      return fail(Opened::Damaged,
                  intact ? sqlite3_errmsg(db_) : "the database is damaged: " + verdict);
    return failed(rc);
  }
  allRead = true;
  if (!intact) return fail(Opened::Damaged, "the database is damaged: " + verdict);

  // The table must take our write before the game relies on it: a missing key, another
  // column or a constraint only fails when a write runs. Tried now, and rolled back.
  const std::string none, one(1, '\0'), probe(PROBE_NAME);
  std::string why;
  rc = putRows(db_, {{&probe, &none}, {&probe, &one}}, false, why);
  if (rc == SQLITE_OK) return Opened::Ok;
  if (isDamageOrShape(rc))
    return fail(Opened::Damaged, "the table of saves cannot be written: " + why);
  if (isReadOnly(rc)) {
    // Readable but not writable: the game loads, and nothing is written over the file.
    std::cerr << "Saving is off: the save data " << path_ << " cannot be written (" << why << ")\n";
    writable_ = false;
    noteTrouble({Kind::SavingOff, ""});
  }
  // Anything else (a full disk, a busy file) may pass; each save tells its own outcome.
  return Opened::Ok;
}

bool SqliteStore::startAfresh(const std::string& reason) {
  if (movedAside_) {
    std::cerr << "Saving is off: the new save data " << path_ << " is damaged too (" << reason
              << ")\n";
    close();
    return false;
  }
  // What could be read stays readable whatever happens to the files.
  std::map<std::string, std::string> kept = std::move(rows_);
  rows_.clear();
  if (!moveAside(reason)) {
    rows_ = std::move(kept);
    return false;
  }
  movedAside_ = true;
  std::string why;
  if (openAndLoad(why) != Opened::Ok || !writable_) {
    std::cerr << "Saving is off: could not start new save data " << path_ << " (" << why << ")\n";
    close();
    rows_ = std::move(kept);
    return false;
  }
  // The new file takes every row at once, so nothing read is lost if the game stops before
  // its next save.
  rows_ = std::move(kept);
  std::vector<Row> all;
  all.reserve(rows_.size());
  for (const auto& [name, bytes] : rows_) all.emplace_back(&name, &bytes);
  const int rc = putRows(db_, all, true, why);
  if (rc != SQLITE_OK) {
    std::cerr << "Saving is off: could not write the new save data " << path_ << " (" << why
              << ")\n";
    close();
    return false;
  }
  // The file moved aside holds every row as it was opened: stores put aside later share it.
  openedCopy_ = damagedCopy_;
  writtenSinceOpen_ = false;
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
    std::cerr << "Saving is off: the save data " << path_ << " is damaged (" << reason
              << ") and could not be moved aside (" << ec.message() << ")\n";
    return false;
  }
  // A journal belongs to its database; left behind it would be rolled into the new one.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    if (!exists(path_ + suffix)) continue;
    fs::rename(path_ + suffix, aside + suffix, ec);
    if (ec) {
      std::cerr << "Saving is off: the save data " << path_ << " is damaged (" << reason
                << "); it was kept as " << aside << " but its journal could not be moved ("
                << ec.message() << ")\n";
      return false;
    }
  }
  damagedCopy_ = aside;
  std::cerr << "The save data " << path_ << " is damaged (" << reason << "); it was kept as "
            << aside << " and a new file takes what could still be read\n";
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

void SqliteStore::putAside(const std::string& storeName, const std::string& reason, Unusable what) {
  auto it = rows_.find(storeName);
  if (it == rows_.end() || !loaded_) return;
  // Without a copy the next write would overwrite the only one there is; a file that is no
  // longer written keeps it as it stands.
  if (writable_ && !copyAside()) {
    writable_ = false;
    noteTrouble({Kind::SavingOff, ""});
    return;
  }
  rows_.erase(it);
  const bool whole = what == Unusable::WholeStore;
  noteTrouble({whole ? Kind::StoreKeptAside : Kind::ValuesReset, storeName});
  std::cerr << "The saved \"" << storeName << "\" in " << path_ << " could not be used (" << reason
            << "); it was kept in " << damagedCopy_.value_or(path_) << " and "
            << (whole ? "starts anew" : "those values were reset") << "\n";
}

std::optional<StoreValue> SqliteStore::read(const std::string& storeName) {
  // Nothing saved yet: the file is made at the first save, not while the game starts (making
  // it waits for the disk). A folder that could not take it is told now.
  if (!tried_ && !path_.empty() && !entryExists(path_)) {
    if (folderUsable()) return std::nullopt;
    tried_ = true;
    std::cerr << "Saving is off: the folder of the save data " << path_ << " cannot be written\n";
    noteTrouble({Kind::SavingOff, ""});
    return std::nullopt;
  }
  if (!ensureOpen()) return std::nullopt;
  auto it = rows_.find(storeName);
  if (it == rows_.end()) {
    // Its row may have been one that the damage made unreadable: it is in the file kept aside.
    if (rowsLost_) noteTrouble({Kind::StoreKeptAside, storeName});
    return std::nullopt;
  }
  std::optional<StoreValue> value = StoreValueCodec::decode(it->second);
  if (!value) putAside(storeName, "it does not decode", Unusable::WholeStore);
  return value;
}

bool SqliteStore::write(const std::string& storeName, const StoreValue& content) {
  auto report = [&](const std::string& why, bool failed) {
    std::cerr << "Could not save \"" << storeName << "\" to " << (path_.empty() ? "?" : path_)
              << ": " << why << "\n";
    if (failed) noteTrouble({Kind::SaveFailed, ""});
    return false;
  };
  // Saving that is off for the run has been told already.
  if (!ensureOpen()) return report("the save data is not open", false);
  if (!writable_ || !db_) return report("saving is off for this run", false);
  std::optional<std::string> bytes = StoreValueCodec::encode(content);
  if (!bytes) return report("the value nests too deeply", true);

  std::string why;
  int rc = putRows(db_, {{&storeName, &*bytes}}, true, why);
  if (rc != SQLITE_OK && isDamageOrShape(rc)) {
    // Damage found while writing is met as at open: the file is moved aside, a new one takes
    // every row, and the write is tried there.
    std::cerr << "Could not save \"" << storeName << "\" to " << path_ << ": " << why << "\n";
    if (!startAfresh(why)) {
      writable_ = false;
      noteTrouble({Kind::SavingOff, ""});
      return false;
    }
    rc = putRows(db_, {{&storeName, &*bytes}}, true, why);
    if (rc != SQLITE_OK && isDamageOrShape(rc)) {
      writable_ = false;
      noteTrouble({Kind::SavingOff, ""});
      return report(why + "; saving is off for this run", false);
    }
  }
  if (rc != SQLITE_OK) return report(why, true);
  rows_[storeName] = std::move(*bytes);
  writtenSinceOpen_ = true;
  return true;
}

}  // namespace platform
