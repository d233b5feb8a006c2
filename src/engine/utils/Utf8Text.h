#pragma once
// UTF-8 texts measured and cut by whole characters, and cased by Unicode rules, so Cyrillic and
// accented names are never split inside a letter.
#include <cstddef>
#include <string>

namespace engine::utils {

class Utf8Text {
 public:
  // The text with each byte that does not belong to valid UTF-8 replaced by U+FFFD.
  static std::string repaired(const std::string& text);
  // Characters, not bytes; a stray continuation byte counts with the character before it.
  static std::size_t count(const std::string& text);
  // The first `chars` characters (the whole text when it is shorter).
  static std::string prefix(const std::string& text, std::size_t chars);
  // The text without its last character, as a delete key takes it.
  static std::string dropLast(const std::string& text);
  // The text itself while it has at most maxChars characters; else its first keptChars and mark.
  static std::string cut(const std::string& text, std::size_t maxChars, std::size_t keptChars,
                         const std::string& mark = "..");

  // Unicode simple case mapping; bytes that are not valid UTF-8 stay as they are.
  static std::string toUpper(const std::string& text);
  static std::string toLower(const std::string& text);
  // The first character in upper case, the rest as it is.
  static std::string capitalized(const std::string& text);
};

}  // namespace engine::utils
