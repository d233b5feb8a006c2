#pragma once
// Names for the cases of parameterized tests, which gtest accepts only as letters, digits and
// underscores: "inside the scaled quad" becomes "InsideTheScaledQuad", 0.5 becomes "0_5".
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace testsupport {

inline std::string caseName(std::string_view words) {
  std::string out;
  bool wordStart = true;
  for (char ch : words) {
    const auto c = static_cast<unsigned char>(ch);
    if (ch == '\'') continue;  // "circle's" stays one word
    if (!std::isalnum(c)) {
      wordStart = true;
      continue;
    }
    out += wordStart ? static_cast<char>(std::toupper(c)) : ch;
    wordStart = false;
  }
  return out;
}

inline std::string caseName(double number) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", number);
  std::string out;
  for (char ch : std::string_view(text)) out += ch == '.' ? '_' : ch == '-' ? 'm' : ch;
  return out;
}

}  // namespace testsupport
