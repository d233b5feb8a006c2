// Every registered font must draw every text the game shows, in every language.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "AppFontFaces.h"
#include "AppFonts.h"
#include "AppStrings.h"
#include "engine/utils/Utf8Text.h"
#include "velora/Font.h"

namespace {

// Code points of UTF-8 text; a broken sequence gives U+FFFD, which no face here draws.
std::vector<char32_t> codePoints(std::string_view s) {
  std::vector<char32_t> out;
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    bool ok = extra >= 0 && i + extra < s.size();
    char32_t cp = ok ? (extra == 0 ? c : c & (0x3F >> extra)) : 0;
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      ok = (d >> 6) == 2;
      cp = (cp << 6) | (d & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    i += ok ? extra + 1 : 1;
  }
  return out;
}

std::string hex(char32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
  return buf;
}

// Line breaks and tabs lay out as space; they need no glyph.
bool needsGlyph(char32_t cp) { return cp >= 0x20; }

// The code points of text that the font can't draw, face and fallback together.
std::set<char32_t> missingIn(const velora::Font& font, std::string_view text) {
  std::set<char32_t> missing;
  for (char32_t cp : codePoints(text)) {
    if (needsGlyph(cp) && !font.hasGlyph(cp)) missing.insert(cp);
  }
  return missing;
}

std::string describe(const std::set<char32_t>& cps) {
  std::string s;
  for (char32_t cp : cps) s += hex(cp) + " ";
  return s;
}

class FontCoverageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AppFontFaces::registerAll(); }

  static std::vector<std::string> fontNames() {
    std::vector<std::string> names;
    for (const auto& face : AppFontFaces::faces()) names.push_back(face.name);
    return names;
  }
};

TEST_F(FontCoverageTest, TheSevenNamesAreRegisteredOverFoundFaces) {
  std::set<std::string> registered;
  for (const auto& face : AppFontFaces::faces()) {
    registered.insert(face.name);
    EXPECT_TRUE(velora::FontRegistry::has(face.name)) << face.name;
    EXPECT_FALSE(velora::FontRegistry::findFontFile(face.file).empty()) << face.file;
    EXPECT_FALSE(velora::FontRegistry::findFontFile(face.fallback).empty()) << face.fallback;
  }
  EXPECT_EQ(registered.size(), 7u);
  // Every role names one of the registered fonts.
  for (const auto& role : AppFonts::roles())
    EXPECT_TRUE(registered.count(std::string(role.font))) << role.role;
}

TEST_F(FontCoverageTest, EveryFontDrawsTheLettersOfEachLanguage) {
  struct Set {
    const char* what;
    const char* text;
  };
  const Set sets[] = {
      {"latin", "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz"},
      {"spanish", "á é í ó ú ü ñ Á É Í Ó Ú Ü Ñ ¿ ¡"},
      {"cyrillic", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдеёжзийклмнопрстуфхцчшщъыьэюя"},
      {"digits", "0123456789"},
      {"punctuation", ".,:;!?'\"()[]-+=*/%$&#@_<>«»—–…"},
  };
  for (const std::string& name : fontNames()) {
    const velora::Font& font = velora::FontRegistry::get(name);
    for (const Set& set : sets) {
      EXPECT_EQ(describe(missingIn(font, set.text)), "") << name << " lacks " << set.what;
    }
  }
}

// Any text may reach any font: the shared text button and the pop-up texts draw in the font
// their caller passes, and buttons and titles show their text upper-cased.
TEST_F(FontCoverageTest, EveryTextOfTheTableDrawsInEveryFont) {
  ASSERT_FALSE(AppStrings::all().empty());
  for (const std::string& name : fontNames()) {
    const velora::Font& font = velora::FontRegistry::get(name);
    for (const AppStrings::Entry& e : AppStrings::all()) {
      const std::string_view forms[] = {e.en, e.ru, e.es};
      for (size_t lang = 0; lang < std::size(forms); ++lang) {
        std::string_view form = forms[lang];
        if (form.empty()) continue;
        std::set<char32_t> missing = missingIn(font, form);
        for (char32_t cp : missingIn(font, engine::utils::Utf8Text::toUpper(std::string(form))))
          missing.insert(cp);
        EXPECT_EQ(describe(missing), "")
            << name << " can't draw " << e.key << " in " << AppStrings::aLangs[lang];
      }
    }
  }
}

}  // namespace
