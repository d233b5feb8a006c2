/*
 * Checks the random film titles and the self-check over the word tables, in English, Spanish and
 * Russian. Titles are drawn repeatedly and taken apart again to find the table entries they came
 * from. The self-check runs inside the Tester constructor, which throws when a word repeats in the
 * selected language. Both depend on the global language choice, so a FilmLang has to be alive
 * around each check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "FilmLang.h"
#include "gameDisplay/filmsPanel/NameCreator.h"
#include "gameDisplay/filmsPanel/res/Tester.h"
#include "gameDisplay/filmsPanel/res/kelvorn/KelvoFilmNameParts.h"
#include "gameDisplay/filmsPanel/res/kelvorn/KelvoThemes.h"
#include "velora/Random.h"

using namespace gameDisplay::filmsPanel;

namespace {

// The Russian adjectives differ while the English ones are equal, so whether there is a repeat
// depends on the selected language.
class DoubledEnglishAdjective : public res::FilmNameParts {
 public:
  DoubledEnglishAdjective() {
    addAdjective("тёмный", "dark");
    addAdjective("дикий", "dark");
    addNoun("лес", "forest");
  }
};

// Each theme gets an id and a single text. The self-check must accept this table in all three
// languages.
class TwoUnnamedThemes : public res::Themes {
 public:
  TwoUnnamedThemes() {
    addTheme("a", "А");
    addTheme("b", "Б");
  }
};

bool contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

TEST(NameCreatorTest, TitlesAreACapitalisedFirstPartAndASecondPartAsStored) {
  velora::Random::seed(11);
  res::kelvorn::KelvoFilmNameParts parts;
  NameCreator creator(parts);
  for (const char* code : {"en", "es", "ru"}) {
    // Scoped to one pass, so the language is reset before the next one is selected.
    filmTests::FilmLang lang(code);
    ASSERT_EQ(parts.getAdjectives().size(), 20u);
    ASSERT_EQ(parts.getNouns().size(), 17u);
    ASSERT_EQ(parts.getAdditions().size(), 7u);
    bool sawPhrase = false, sawAdjective = false;
    for (int i = 0; i < 200; ++i) {
      const std::string title = creator.getRandomFilmName();
      const auto blank = title.find(' ');
      ASSERT_NE(blank, std::string::npos) << title;
      const std::string second = title.substr(blank + 1);
      bool matched = false;
      // A title is either noun plus addition or adjective plus noun. Its first letter is
      // capitalised, so the first part is compared by length and from the third byte on: a
      // Cyrillic letter takes two bytes in UTF-8.
      for (const auto& noun : parts.getNouns())
        if (contains(parts.getAdditions(), second) &&
            title.substr(0, blank).size() == noun.size() &&
            title.substr(0, blank).substr(2) == noun.substr(2))
          matched = sawPhrase = true;
      for (const auto& adj : parts.getAdjectives())
        if (contains(parts.getNouns(), second) && title.size() == adj.size() + 1 + second.size() &&
            title.substr(0, blank).substr(2) == adj.substr(2))
          matched = sawAdjective = true;
      EXPECT_TRUE(matched) << code << ": " << title;
      // isupper() looks at a single byte, which cannot classify a two-byte Cyrillic letter.
      if (std::string(code) != "ru") {
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(title[0])));
      }
    }
    EXPECT_TRUE(sawPhrase && sawAdjective) << code;
  }
  // The guards below overlap on purpose: each constructor resets the language list and selects its
  // own language, so the newest one counts. Spanish has the same adjectives as English.
  filmTests::FilmLang es("es");
  const auto esAdj = parts.getAdjectives();
  filmTests::FilmLang en("en");
  EXPECT_EQ(esAdj, parts.getAdjectives());
  filmTests::FilmLang ru("ru");
  // With each draw fixed at 0 the title is predictable. The source is static state that outlives
  // this test, so it is taken out again afterwards.
  velora::Random::setSource([] { return 0.0; });
  EXPECT_EQ(creator.getRandomFilmName(), "Последний герой");
  velora::Random::setSource(nullptr);
}

TEST(NameCreatorTest, SelfCheckFindsRepeatsOnlyInTheCurrentLanguage) {
  for (const char* code : {"en", "ru", "es"}) {
    filmTests::FilmLang lang(code);
    EXPECT_NO_THROW(res::Tester()) << code;
    EXPECT_NO_THROW(res::Tester(TwoUnnamedThemes(), res::kelvorn::KelvoFilmNameParts())) << code;
  }
  res::kelvorn::KelvoThemes themes;
  DoubledEnglishAdjective doubled;
  {
    filmTests::FilmLang ru("ru");
    EXPECT_NO_THROW(res::Tester(themes, doubled));
  }
  for (const char* code : {"en", "es"}) {
    filmTests::FilmLang lang(code);
    // A plain try block instead of EXPECT_THROW, because the message is compared too and must end
    // with the repeated word. Spanish reports the English word as well.
    try {
      res::Tester check(themes, doubled);
      ADD_FAILURE() << "no error in " << code;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()),
                "В файле TolvekFilmNameParts есть одинаковые прилагательные. Повторяется: dark");
    }
  }
}

}  // namespace
