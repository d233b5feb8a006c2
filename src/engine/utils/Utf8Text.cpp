/*
 * Measures, cuts, repairs and re-cases UTF-8 text without splitting a character. Counting and
 * cutting look only at lead and continuation bytes, so they need no decoding. Repairing and case
 * mapping decode with utf8proc and step over a broken byte one at a time. The methods keep no
 * state and return new strings.
 */
#include "engine/utils/Utf8Text.h"

#include <utf8proc.h>

#include <limits>

namespace engine::utils {

namespace {

// Continuation bytes have the form 10xxxxxx; masking with 0xC0 keeps just those two top bits.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte length of the text's first `chars` characters.
std::size_t prefixBytes(const std::string& text, std::size_t chars) {
  std::size_t i = 0;
  for (std::size_t k = 0; k < chars && i < text.size(); ++k) {
    // The first byte is taken whatever it is, so the loop advances even on malformed text; its
    // continuation bytes then follow.
    ++i;
    while (i < text.size() && isContinuation(text[i])) ++i;
  }
  return i;
}

// Maps the case of the first `chars` characters through `map`, keeps the rest.
std::string mapCase(const std::string& text, utf8proc_int32_t (*map)(utf8proc_int32_t),
                    std::size_t chars = std::numeric_limits<std::size_t>::max()) {
  std::string out;
  out.reserve(text.size());
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  auto left = static_cast<utf8proc_ssize_t>(text.size());
  for (; left > 0 && chars > 0; --chars) {
    utf8proc_int32_t cp = 0;
    const utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
    // utf8proc_iterate returns a negative code for invalid input; stepping one byte lets decoding
    // resume at the next valid character.
    if (n <= 0) {  // a broken byte is kept as it is
      out.push_back(static_cast<char>(*p));
      ++p;
      --left;
      continue;
    }
    // Four bytes hold the longest UTF-8 character. The mapped character may differ in length from
    // the source, so the output is appended and never written in place.
    utf8proc_uint8_t buf[4];
    const utf8proc_ssize_t m = utf8proc_encode_char(map(cp), buf);
    out.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(m));
    p += n;
    left -= n;
  }
  // Reached with bytes left over only when chars ran out first, as in capitalized, which maps one
  // character and copies the rest.
  out.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(left));
  return out;
}

}  // namespace

std::string Utf8Text::repaired(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  auto left = static_cast<utf8proc_ssize_t>(text.size());
  while (left > 0) {
    utf8proc_int32_t cp = 0;
    const utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
    if (n <= 0) {
      // These three bytes are U+FFFD in UTF-8; two broken bytes in a row give two such marks.
      out.append("\xEF\xBF\xBD");
      ++p;
      --left;
      continue;
    }
    out.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n));
    p += n;
    left -= n;
  }
  return out;
}

std::size_t Utf8Text::count(const std::string& text) {
  std::size_t n = 0;
  for (char c : text) n += !isContinuation(c);
  return n;
}

std::string Utf8Text::prefix(const std::string& text, std::size_t chars) {
  return text.substr(0, prefixBytes(text, chars));
}

std::string Utf8Text::dropLast(const std::string& text) {
  const std::size_t n = count(text);
  // The zero case is handled apart because n - 1 would wrap round to the largest size_t and keep
  // the whole text.
  return n == 0 ? std::string() : prefix(text, n - 1);
}

std::string Utf8Text::cut(const std::string& text, std::size_t maxChars, std::size_t keptChars,
                          const std::string& mark) {
  // The mark is not counted in maxChars: with maxChars 10, keptChars 8 and "..", a text of 11
  // characters becomes 8 plus the mark.
  if (count(text) <= maxChars) return text;
  return prefix(text, keptChars) + mark;
}

std::string Utf8Text::toUpper(const std::string& text) { return mapCase(text, utf8proc_toupper); }

std::string Utf8Text::toLower(const std::string& text) { return mapCase(text, utf8proc_tolower); }

std::string Utf8Text::capitalized(const std::string& text) {
  return mapCase(text, utf8proc_toupper, 1);
}

}  // namespace engine::utils
