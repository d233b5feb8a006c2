#pragma once
// Damage done to a save database from outside the game, as a disk fault or an edit would do it.
#include <filesystem>
#include <initializer_list>
#include <string>

namespace testsupport {

// The file's bytes, and the file written with bytes.
std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

// Runs each statement on the database through a connection of its own.
void runSql(const std::filesystem::path& db, std::initializer_list<const char*> statements);

// The table of saves made again with one more column, which may not be empty: it reads as
// before, but no row can be added to it without a value there.
void addColumnThatMayNotBeEmpty(const std::filesystem::path& db);

// The first line of a check of the database ("ok" when it finds nothing).
std::string checkOf(const std::filesystem::path& db, const char* pragma = "PRAGMA integrity_check");

// Overwrites bytes inside the table page that holds the named row: the row's id no longer
// matches the table's index of names, which only the full check sees, and every write of
// that row fails; with garbled, its content no longer decodes either. The row must be the one
// written last.
void overwriteInTablePage(const std::filesystem::path& db, const std::string& name, bool garbled);

}  // namespace testsupport
