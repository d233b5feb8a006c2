#include "support/SaveDamage.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

namespace testsupport {

std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void runSql(const std::filesystem::path& db, std::initializer_list<const char*> statements) {
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  for (const char* statement : statements) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(h, statement, nullptr, nullptr, &error), SQLITE_OK)
        << statement << ": " << (error ? error : "");
    sqlite3_free(error);
  }
  sqlite3_close(h);
}

void addColumnThatMayNotBeEmpty(const std::filesystem::path& db) {
  runSql(db, {"CREATE TABLE wider(name TEXT PRIMARY KEY NOT NULL, content BLOB NOT NULL, "
              "owner TEXT NOT NULL)",
              "INSERT INTO wider SELECT name, content, 'me' FROM stores", "DROP TABLE stores",
              "ALTER TABLE wider RENAME TO stores"});
}

std::string checkOf(const std::filesystem::path& db, const char* pragma) {
  sqlite3* h = nullptr;
  EXPECT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(h, pragma, -1, &st, nullptr), SQLITE_OK);
  std::string verdict;
  if (sqlite3_step(st) == SQLITE_ROW)
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  sqlite3_close(h);
  return verdict;
}

void overwriteInTablePage(const std::filesystem::path& db, const std::string& name, bool garbled) {
  std::string bytes = readBytes(db);
  // The row's record starts with its header: the header's size, the serial type of the name
  // (a text) and of the content (a blob: even, at least 12, one to three bytes), then the name
  // and the content. The byte before the header is the row's id. The index of names holds the
  // name too, but with a whole number after it instead of a blob.
  const auto textSerial = static_cast<char>(2 * name.size() + 13);
  for (std::size_t at = bytes.find(name); at != std::string::npos; at = bytes.find(name, at + 1)) {
    for (std::size_t size = 3; size <= 5 && size < at; ++size) {
      if (bytes[at - size] != static_cast<char>(size) || bytes[at - size + 1] != textSerial)
        continue;
      unsigned long long serial = 0;
      bool last = false;
      for (std::size_t i = at - size + 2; i < at; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        serial = serial << 7 | (b & 0x7f);
        last = b < 0x80;
        if (last != (i + 1 == at)) break;
      }
      if (!last || serial < 12 || serial % 2 != 0) continue;
      char& rowid = bytes[at - size - 1];
      ASSERT_LT(rowid, 0x70) << "the row's id is too large for this damage";
      rowid = 0x7f;
      if (garbled) bytes[at + name.size()] = static_cast<char>(0xc1);
      writeBytes(db, bytes);
      return;
    }
  }
  FAIL() << "no record of " << name << " in a table page";
}

}  // namespace testsupport
