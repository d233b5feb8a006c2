/*
 * Checks the fixed tables behind the films: themes and their names, the attributes that suit a
 * theme, and the coefficients for pairs of themes. Lookups are tested with chosen ids, and the
 * pair table is also walked row by row to pin its size, values and doubled pairs. The id
 * "bogatyri" runs through several tests because the pair table has rows for it while the theme set
 * does not list it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "../FilmLang.h"
#include "gameDisplay/filmsPanel/CurThemes.h"
#include "gameDisplay/filmsPanel/res/FilmAttributes.h"
#include "gameDisplay/filmsPanel/res/ThemeAttributes.h"
#include "gameDisplay/filmsPanel/res/kelvorn/KelvoThemes.h"
#include "gameDisplay/filmsPanel/res/tolvek/AIThemeCoefs.h"
#include "velora/Random.h"

using namespace gameDisplay::filmsPanel;
using Strings = std::vector<std::string>;

TEST(FilmTablesTest, OffersHoldEightDistinctThemesOfTheSetAndNeverTheUnlistedOne) {
  filmTests::FilmLang lang;
  // A fixed seed makes the 300 rounds the same on each run.
  velora::Random::seed(7);
  res::kelvorn::KelvoThemes themes;
  ASSERT_EQ(themes.getThemesIds().size(), 44u);
  const std::set<std::string> all(themes.getThemesIds().begin(), themes.getThemesIds().end());
  CurThemes offer(themes);
  EXPECT_TRUE(offer.getThemesIds().empty());
  std::set<std::string> seen;
  // Each round shows 8 of 44 themes, so in 300 rounds a theme that can be drawn is practically
  // certain to turn up. The final count of 44 therefore shows that none is left out.
  for (int round = 0; round < 300; ++round) {
    offer.randomize(8);
    const auto ids = offer.getThemesIds();
    ASSERT_EQ(ids.size(), 8u);
    // A set drops repeats, so a size of 8 means that the eight ids differ.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 8u);
    for (std::size_t i = 0; i < ids.size(); ++i) {
      EXPECT_TRUE(all.count(ids[i])) << ids[i];
      // Names and ids are parallel lists: position i must mean the same theme in both.
      EXPECT_EQ(offer.getThemesNames()[i], themes.getThemeName(ids[i]));
      seen.insert(ids[i]);
    }
  }
  EXPECT_EQ(seen.size(), 44u);
  EXPECT_FALSE(seen.count("bogatyri"));
}

TEST(FilmTablesTest, ThemeNamesFollowTheLanguage) {
  // Built once before a language is selected, so the names must be looked up at each call and not
  // fixed on construction.
  res::kelvorn::KelvoThemes themes;
  const struct {
    const char* lang;
    const char* name;
  } cases[] = {{"en", "Cartoon"}, {"es", "Dibujos animados"}, {"ru", "Мультфильм"}};
  for (const auto& c : cases) {
    filmTests::FilmLang lang(c.lang);
    EXPECT_EQ(themes.getThemeName("multfilm"), c.name) << c.lang;
    // An id outside the set gives an empty name, not an error.
    EXPECT_EQ(themes.getThemeName("bogatyri"), "");
    const auto names = themes.getThemesNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 44u) << c.lang;
  }
  filmTests::FilmLang ru("ru");
  EXPECT_EQ(res::FilmAttributes().getAttributesNames()[5], "Погружен.");
}

TEST(FilmTablesTest, AttributeLookups) {
  res::ThemeAttributes t;
  EXPECT_EQ(t.getAttributes("adventure"), (Strings{"story", "music", "tension"}));
  EXPECT_TRUE(t.getAttributes("vampires").empty());
  // Ids are case sensitive: the capital letter makes this one unknown, and an unknown id gives an
  // empty list.
  EXPECT_TRUE(t.getAttributes("Adventure").empty());
  EXPECT_EQ(t.getAttributesCombo("horror", "zombie"), Strings{"actors"});
  // The order of the two themes must not matter. A pair without a common entry gives an empty
  // list.
  EXPECT_EQ(t.getAttributesCombo("zombie", "horror"), Strings{"actors"});
  EXPECT_TRUE(t.getAttributesCombo("horror", "comedy").empty());
}

TEST(FilmTablesTest, PairCoefficients) {
  res::tolvek::AIThemeCoefs c;
  // Several pairs appear in both orders, because a lookup must find a row whichever theme comes
  // first. The pair bandits and hakers shows the default of 5.
  const struct {
    const char *a, *b;
    double coef;
  } cases[] = {
      {"comedy", "party", 9.5},         {"party", "comedy", 9.5},
      {"love", "princess", 9.5},        {"police", "bandits", 9.5},
      {"police", "hakers", 8.5},        {"cosmos", "other_planet", 8.5},
      {"thriller", "criminal", 7.5},    {"piracy", "comedy", 7},
      {"robots", "party", 2},           {"students", "cowboys", 1},
      {"bandits", "hakers", 5},         {"robbery", "struggle", 9},
      {"struggle", "robbery", 9},       {"mafia", "mythology", 1},
      {"other_planet", "mythology", 1}, {"salvation", "love", 9.5},
      {"princess", "salvation", 9.5},   {"mafia", "other_planet", 1},
  };
  for (const auto& k : cases) EXPECT_DOUBLE_EQ(c.getCoef(k.a, k.b), k.coef) << k.a << "+" << k.b;
}

TEST(FilmTablesTest, PairTableShape) {
  filmTests::FilmLang lang;
  res::tolvek::AIThemeCoefs c;
  const auto& first = c.getFirstIds();
  const auto& second = c.getSecondIds();
  const auto& coefs = c.getCoefs();
  // The table is three parallel columns, so row i is first[i], second[i] and coefs[i], and the
  // sizes must agree before the loop indexes them.
  ASSERT_EQ(first.size(), 306u);
  ASSERT_EQ(second.size(), first.size());
  ASSERT_EQ(coefs.size(), first.size());

  const auto ids = res::kelvorn::KelvoThemes().getThemesIds();
  std::set<std::string> known(ids.begin(), ids.end());
  // Not in the theme set but used in 18 rows, so without this the id checks below would fail.
  known.insert("bogatyri");
  std::map<double, int> values;
  // The key is a set, so a+b and b+a land on the same pair, and the rows are kept in table order.
  std::map<std::set<std::string>, std::vector<double>> pairs;
  int bogatyri = 0;
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_NE(first[i], second[i]) << "row " << i;
    EXPECT_TRUE(known.count(first[i])) << first[i];
    EXPECT_TRUE(known.count(second[i])) << second[i];
    ++values[coefs[i]];
    pairs[{first[i], second[i]}].push_back(coefs[i]);
    bogatyri += first[i] == "bogatyri" || second[i] == "bogatyri";
  }
  // Nothing between 2 and 7: a pair either clashes, goes well, or has no row and counts 5.
  EXPECT_EQ(values,
            (std::map<double, int>{
                {1, 38}, {2, 41}, {7, 7}, {7.5, 4}, {8, 98}, {8.5, 19}, {9, 71}, {9.5, 28}}));
  EXPECT_EQ(bogatyri, 18);
  // 306 rows over 298 pairs leave 8 extra rows. With at most two rows a pair, that is 8 doubled
  // pairs: 7 with equal values, plus robbery and struggle.
  EXPECT_EQ(pairs.size(), 298u);

  int doubledEqual = 0;
  for (const auto& [pair, rows] : pairs) {
    ASSERT_LE(rows.size(), 2u);
    if (rows.size() < 2) continue;
    if (pair == std::set<std::string>{"robbery", "struggle"}) {
      // The only doubled pair whose rows disagree, so here the row order decides the result:
      // moving the 8 above the 9 would change the coefficient.
      EXPECT_EQ(rows, (std::vector<double>{9, 8}));
    } else {
      EXPECT_EQ(rows[0], rows[1]) << *pair.begin() << "+" << *pair.rbegin();
      ++doubledEqual;
    }
  }
  EXPECT_EQ(doubledEqual, 7);
  // The first row of a doubled pair is the one a lookup finds.
  EXPECT_DOUBLE_EQ(c.getCoef("robbery", "struggle"), 9);
  // Asking in the opposite order must reach the same first row.
  EXPECT_DOUBLE_EQ(c.getCoef("struggle", "robbery"), 9);
}
