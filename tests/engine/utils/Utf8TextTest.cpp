/*
 * Checks text helpers that work on whole UTF-8 characters rather than bytes: counting, prefixes,
 * shortening, repair and change of case. The tables mix one- to four-byte characters with broken
 * sequences, so a helper that splits a character or loses a byte shows up. Only the repair
 * replaces broken bytes; prefix and the case functions carry them along.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/utils/Utf8Text.h"

namespace engine::utils {
namespace {

// A prefix longer than the text gives the whole text, and zero characters give an empty one.
TEST(Utf8TextTest, CountsAndPrefixesWholeCharacters) {
  struct Case {
    const char* text;
    std::size_t count;
    std::size_t prefixChars;
    const char* prefix;
  };
  // A literal such as "a\x80" "b" is split because a hex escape takes in all hex digits after it,
  // and b is one.
  const Case cases[] = {
      {"", 0, 3, ""},
      {"Burger", 6, 3, "Bur"},
      {"Burger", 6, 10, "Burger"},
      {"Бургерная", 9, 4, "Бург"},  // two bytes a letter
      {"Año", 3, 2, "Añ"},
      {"Niño", 4, 3, "Niñ"},
      {"€5", 2, 1, "€"},  // three bytes
      {"😀a", 2, 1, "😀"},  // four bytes
      {"ab", 2, 0, ""},
      {"a\x80"
       "b",
       2, 1, "a\x80"},  // a stray continuation byte stays with the letter before
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Utf8Text::count(c.text), c.count);
    EXPECT_EQ(Utf8Text::prefix(c.text, c.prefixChars), c.prefix);
  }
}

// One U+FFFD stands for one broken byte, not for one broken sequence. A four-byte letter cut after
// three bytes therefore gives three marks, and the "a" that follows is kept.
TEST(Utf8TextTest, RepairedReplacesEveryBrokenByteAndKeepsTheRest) {
  const std::string bad = "\xEF\xBF\xBD";  // U+FFFD
  struct Case {
    const char* what;
    std::string text, repaired;
  };
  const Case cases[] = {
      {"valid", "Бургерная Año € 😀", "Бургерная Año € 😀"},
      {"a stray continuation byte",
       "a\x80"
       "b",
       "a" + bad + "b"},
      {"a lead byte without its tail", "Ж\xD0", "Ж" + bad},
      {"a four-byte letter cut short",
       "\xF0\x9F\x98"
       "a",
       bad + bad + bad + "a"},
      {"bytes that never occur", "\xFF\xFE", bad + bad},
      {"an overlong slash", "\xC0\xAF", bad + bad},
      {"a surrogate", "\xED\xA0\x80", bad + bad + bad},
      {"past the last code point", "\xF4\x90\x80\x80", bad + bad + bad + bad},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8Text::repaired(c.text), c.repaired) << c.what;
    // Repairing a second time changes nothing, as U+FFFD is valid itself.
    EXPECT_EQ(Utf8Text::repaired(c.repaired), c.repaired) << c.what;
  }
}

TEST(Utf8TextTest, DropLastTakesAWholeCharacter) {
  EXPECT_EQ(Utf8Text::dropLast("Иван"), "Ива");
  EXPECT_EQ(Utf8Text::dropLast("José"), "Jos");
  EXPECT_EQ(Utf8Text::dropLast("a"), "");
  EXPECT_EQ(Utf8Text::dropLast(""), "");
}

// maxChars decides whether the text fits, and keptChars how much stays when it does not.
// "Smartphones!" has 12 characters against 11, so ten are kept and the mark is added. The result
// may be longer than maxChars, and a space at the cut is not trimmed.
TEST(Utf8TextTest, CutsAtCharacterBoundariesWithTheMark) {
  struct Case {
    const char* text;
    std::size_t maxChars;
    std::size_t keptChars;
    const char* mark;
    const char* shown;
  };
  const Case cases[] = {
      {"Smartphones", 11, 10, "..", "Smartphones"},    // just fits
      {"Smartphones!", 11, 10, "..", "Smartphone.."},  // one past
      {"Смартфоны и роботы", 11, 10, "..", "Смартфоны .."},
      {"Producción de películas", 11, 10, "..", "Producción.."},
      {"Улучшения", 8, 8, ".", "Улучшени."},
      {"Mejoras", 8, 8, ".", "Mejoras"},
      {"", 0, 0, "..", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Utf8Text::cut(c.text, c.maxChars, c.keptChars, c.mark), c.shown);
  }
}

// Accented Latin and Cyrillic letters change too, including Ё, which lies outside the main
// Cyrillic range. Digits, signs and letters already in the wanted case stay.
TEST(Utf8TextTest, CaseFollowsUnicode) {
  struct Case {
    const char* text;
    const char* upper;
    const char* lower;
  };
  const Case cases[] = {
      {"", "", ""},
      {"Exit 2", "EXIT 2", "exit 2"},
      {"Выход", "ВЫХОД", "выход"},
      {"Снять новый фильм", "СНЯТЬ НОВЫЙ ФИЛЬМ", "снять новый фильм"},
      {"Ёлка", "ЁЛКА", "ёлка"},
      {"Затраты / Доход", "ЗАТРАТЫ / ДОХОД", "затраты / доход"},
      {"Película nueva, añadir", "PELÍCULA NUEVA, AÑADIR", "película nueva, añadir"},
      {"ÁÉÍÓÚÜÑ", "ÁÉÍÓÚÜÑ", "áéíóúüñ"},
      {"1,5 K $ & ¿?", "1,5 K $ & ¿?", "1,5 k $ & ¿?"},
      {"a\xFF"
       "b",
       "A\xFF"
       "B",
       "a\xFF"
       "b"},  // a broken byte is kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Utf8Text::toUpper(c.text), c.upper);
    EXPECT_EQ(Utf8Text::toLower(c.text), c.lower);
  }
}

// The rest keeps its case, so "BOSS" is not lowered.
TEST(Utf8TextTest, CapitalizedTouchesOnlyTheFirstCharacter) {
  EXPECT_EQ(Utf8Text::capitalized("ёжик в тумане"), "Ёжик в тумане");
  EXPECT_EQ(Utf8Text::capitalized("ángel caído"), "Ángel caído");
  EXPECT_EQ(Utf8Text::capitalized("big BOSS"), "Big BOSS");
  EXPECT_EQ(Utf8Text::capitalized(""), "");
}

}  // namespace
}  // namespace engine::utils
