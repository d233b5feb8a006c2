#pragma once
// The table of every text of the game: one AppString per key, in English, Russian and Spanish.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/appStringsSystem/AppString.h"

// Views read an entry by its key, AppStrings::carShop.toString(), when they build themselves;
// AppStrings::get("carShop") finds one by name. The texts live in AppStringsTable.inc.
class AppStrings {
 public:
  using AppString = engine::appStringsSystem::AppString;

  // One row of the table: the key, how many forms the entry has, and the forms as written
  // (a form the entry does not have is empty).
  struct Entry {
    std::string_view key;
    int forms;
    std::string_view en;
    std::string_view ru;
    std::string_view es;
    const AppString* text;
  };

  // The language list, in the order of the forms.
  static inline const std::vector<std::string> aLangs{"en", "ru", "es"};

  // Every entry, in table order.
  static std::span<const Entry> all();
  // The entry of that key, or nullptr.
  static const Entry* find(std::string_view key);
  // The text of that key; throws std::out_of_range for a key that is not in the table.
  static const AppString& get(std::string_view key);
  // The text of that key in the current language; the key itself where the table has none.
  static std::string text(std::string_view key);

#define T1(key, ...) static const AppString key;
#define T2(key, ...) static const AppString key;
#define T3(key, ...) static const AppString key;
#define T4(key, ...) static const AppString key;
#include "AppStringsTable.inc"
#undef T1
#undef T2
#undef T3
#undef T4
};
