/*
 * Expands one table of texts twice under different macros: first into the AppString objects, then
 * into rows that point at them. Both lookups by name go through find; for an unknown key, text
 * returns the key itself while get throws.
 */
#include "AppStrings.h"

#include <stdexcept>
#include <string>

using engine::appStringsSystem::AppString;

namespace {

// Keys that are C++ keywords carry a trailing "_" in code ("and_" is the entry "and").
constexpr std::string_view keyName(std::string_view member) {
  // Takes off one underscore at most, so a key that really ends in "_" needs two in code.
  if (!member.empty() && member.back() == '_') member.remove_suffix(1);
  return member;
}

}  // namespace

#define T1(key, en) const AppString AppStrings::key{std::string(en)};
// The bars are joined by literal concatenation, so the forms must be string literals: "a" and "b"
// become "a|b".
#define T2(key, en, ru) const AppString AppStrings::key{std::string(en "|" ru)};
#define T3(key, en, ru, es) const AppString AppStrings::key{std::string(en "|" ru "|" es)};
#define T4(key, en, ru, es) const AppString AppStrings::key{std::string(en "|" ru "|" es "|")};
#include "AppStringsTable.inc"
#undef T1
#undef T2
#undef T3
#undef T4

std::span<const AppStrings::Entry> AppStrings::all() {
#define T1(key, en) {keyName(#key), 1, en, "", "", &AppStrings::key},
#define T2(key, en, ru) {keyName(#key), 2, en, ru, "", &AppStrings::key},
#define T3(key, en, ru, es) {keyName(#key), 3, en, ru, es, &AppStrings::key},
#define T4(key, en, ru, es) {keyName(#key), 4, en, ru, es, &AppStrings::key},
  // Built on the first call; the rows store just the addresses of the AppStrings, and the span
  // stays valid until the program ends.
  static const Entry table[] = {
#include "AppStringsTable.inc"
  };
#undef T1
#undef T2
#undef T3
#undef T4
  return table;
}

const AppStrings::Entry* AppStrings::find(std::string_view key) {
  for (const Entry& e : all()) {
    if (e.key == key) return &e;
  }
  return nullptr;
}

std::string AppStrings::text(std::string_view key) {
  const Entry* e = find(key);
  return e ? e->text->toString() : std::string(key);
}

const AppString& AppStrings::get(std::string_view key) {
  const Entry* e = find(key);
  if (e == nullptr) throw std::out_of_range("AppStrings: no text \"" + std::string(key) + "\"");
  return *e->text;
}
