#pragma once
// One text in every language: its forms joined by "|" in the order of the language list.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/utils/NumberText.h"

namespace engine::appStringsSystem {

// A number that replace writes as digits (a bool or a char is never meant as one).
template <class N>
concept FilledNumber =
    std::is_arithmetic_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>;

class AppString {
 public:
  static constexpr char SEPARATOR = '|';
  static constexpr char PLACEHOLDER = '@';

  // Needs no language state, so the text table exists before start-up selects a language.
  explicit AppString(std::string text = "") : string_(std::move(text)) {}

  // The form of the current language; English where that form is missing or empty.
  std::string toString() const;

  // The current form with its "@" filled by the values in order; each value is a text or a
  // number. After each insertion the scan goes on behind the inserted text, so an "@" or an
  // empty value never eats a later placeholder. Spare values are ignored; when the values run
  // out, the remaining "@" stay.
  template <class... Values>
  std::string replace(const Values&... values) const {
    return replaceAll({valueText(values)...});
  }
  std::string replaceAll(const std::vector<std::string>& values) const;

  // The entry text as written, and its forms split at every "|".
  const std::string& getString() const { return string_; }
  std::vector<std::string_view> getForms() const;

  static std::string valueText(std::string_view s) { return std::string(s); }
  static std::string valueText(const char* s) { return std::string(s); }
  static std::string valueText(const std::string& s) { return s; }
  template <FilledNumber N>
  static std::string valueText(N n) {
    return utils::numberText(static_cast<double>(n));
  }

 private:
  std::string string_;
};

}  // namespace engine::appStringsSystem
