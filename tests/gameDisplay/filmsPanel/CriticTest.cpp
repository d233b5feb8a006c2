/*
 * Rates films with fixed themes and points and checks the numbers and the tip that the critic
 * stores in them. The theme value comes from the table of theme pairs, the attribute value from
 * how far the points fill the ideals, and the score is their product divided by 10. The fixture
 * owns the tables, and rateFilm() writes its results into the film passed to it.
 */
#include <gtest/gtest.h>

#include "FilmLang.h"
#include "gameDisplay/filmsPanel/Critic.h"
#include "gameDisplay/filmsPanel/res/FilmAttributes.h"
#include "gameDisplay/filmsPanel/res/kelvorn/KelvoThemes.h"
#include "gameDisplay/filmsPanel/res/tolvek/AIThemeCoefs.h"
#include "velora/Random.h"

using namespace gameDisplay::filmsPanel;
using Strings = std::vector<std::string>;

namespace {

// A pair table with chosen rows, to hit the band edges exactly.
class EdgeCoefs : public res::ThemeCoefs {
 public:
  // The values sit at or close to the edges of the tip bands. Pairs that are not added here have
  // no row and count as 5.
  EdgeCoefs() {
    addCoef("love", "drama", 8.2);
    addCoef("love", "tale", 7);
    addCoef("love", "comedy", 4.99);
  }
};

class CriticTest : public ::testing::Test {
 protected:
  // Points are matched to attributes by the order of the id list; a shorter vector leaves the
  // remaining attributes untouched.
  Film film(const Strings& themes, const std::vector<int>& points) {
    Film f;
    f.setThemesIds(themes);
    const auto ids = res::FilmAttributes().getAttributesIds();
    for (std::size_t i = 0; i < ids.size() && i < points.size(); ++i)
      f.setAttribute(ids[i], points[i]);
    return f;
  }
  filmTests::FilmLang lang;
  res::tolvek::AIThemeCoefs coefs;
  res::ThemeAttributes atts;
  res::kelvorn::KelvoThemes themes;
  // Declared last because it is built from the three tables above, which must exist first.
  Critic critic{coefs, atts, themes};
};

TEST_F(CriticTest, ThemesWithoutRowsGiveFiveAndEvenIdeals) {
  const Strings t{"vampires", "hakers", "friends"};
  EXPECT_EQ(critic.getIdealPoints(t), (std::vector<int>{25, 25, 25, 25, 25, 25}));
  Film full = film(t, {25, 25, 25, 25, 25, 25});
  critic.rateFilm(full);
  EXPECT_DOUBLE_EQ(full.getThemesCoef(), 5);
  EXPECT_DOUBLE_EQ(full.getAttributesCoef(), 10);
  EXPECT_DOUBLE_EQ(full.getFilmScore(), 5);
  Film none = film(t, {0, 0, 0, 0, 0, 0});
  critic.rateFilm(none);
  // The value is 10 × (filled + 150) / (ideal + 150), so a film without points still gets 10 × 150
  // / 300 = 5.
  EXPECT_DOUBLE_EQ(none.getAttributesCoef(), 5);
  EXPECT_DOUBLE_EQ(none.getFilmScore(), 2.5);
}

TEST_F(CriticTest, BestTrioAndItsIdeals) {
  const Strings t{"love", "princess", "salvation"};
  EXPECT_EQ(critic.getIdealPoints(t), (std::vector<int>{45, 25, 4, 25, 4, 45}));
  Film f = film(t, {45, 25, 4, 25, 4, 45});
  critic.rateFilm(f);
  // The theme value may exceed 10, and the score is not capped there either.
  EXPECT_NEAR(f.getThemesCoef(), 10.85, 1e-9);
  EXPECT_NEAR(f.getFilmScore(), 10.85, 1e-9);
}

TEST_F(CriticTest, WorkedExampleWithPoliceBanditsHackers) {
  const Strings t{"police", "bandits", "hakers"};
  EXPECT_EQ(critic.getIdealPoints(t), (std::vector<int>{4, 4, 29, 29, 4, 77}));
  Film even = film(t, {25, 25, 25, 25, 25, 25});
  critic.rateFilm(even);
  EXPECT_NEAR(even.getThemesCoef(), 23.0 / 3 + 0.8, 1e-9);
  // Each attribute fills at most its ideal: 4 + 4 + 25 + 25 + 4 + 25 = 87 of 147, and adding 150
  // to both gives 237 / 297.
  EXPECT_NEAR(even.getAttributesCoef(), 10.0 * 237 / 297, 1e-9);
  EXPECT_NEAR(even.getFilmScore(), 6.756, 1e-3);
  // Points above an ideal count nothing; moving them to one below it raises the score.
  Film over = film(t, {30, 25, 25, 25, 25, 25});
  critic.rateFilm(over);
  EXPECT_DOUBLE_EQ(over.getFilmScore(), even.getFilmScore());
  // The last attribute's ideal is 77, so its 5 extra points count in full, while the first still
  // exceeds its ideal of 4.
  Film moved = film(t, {20, 25, 25, 25, 25, 30});
  critic.rateFilm(moved);
  EXPECT_GT(moved.getFilmScore(), even.getFilmScore());
  Film ideal = film(t, {4, 4, 29, 29, 4, 77});
  critic.rateFilm(ideal);
  EXPECT_NEAR(ideal.getFilmScore(), 8.4667, 1e-4);
}

TEST_F(CriticTest, ScoreIgnoresPickOrderWhileTheTipNamesTwoOfTheThemes) {
  velora::Random::seed(3);
  Film a = film({"love", "princess", "comedy"}, {10, 20, 30, 40, 50, 0});
  Film b = film({"comedy", "love", "princess"}, {10, 20, 30, 40, 50, 0});
  critic.rateFilm(a);
  critic.rateFilm(b);
  EXPECT_DOUBLE_EQ(a.getFilmScore(), b.getFilmScore());
  // The two themes named are drawn at random, so the film is rated repeatedly to meet different
  // pairs.
  for (int i = 0; i < 30; ++i) {
    critic.rateFilm(a);
    const auto& tip = a.getTipReview();
    EXPECT_NE(tip.find(" and "), std::string::npos) << tip;
    // rfind() with position 0 tests whether the tip starts with the words; the pair may be named
    // in either order.
    if (tip.rfind("Love and Princess", 0) == 0 || tip.rfind("Princess and Love", 0) == 0) {
      EXPECT_EQ(tip.substr(tip.find(" - ")), " - the best combination");
    }
  }
}

// The bands meet the values as follows: 8.2 is best, 7 is good, the missing row's 5 is bad and
// 4.99 is already terrible.
TEST_F(CriticTest, TipBandsAtTheirEdges) {
  EdgeCoefs edges;
  Critic c(edges, atts, themes);
  const struct {
    const char* other;
    const char* band;
  } cases[] = {{"drama", "the best combination"},
               {"tale", "good combination"},
               {"hakers", "bad combination"},
               {"comedy", "terrible combination"}};
  for (const auto& k : cases) {
    // Giving the second theme twice leaves love and that theme as the only two different ones to
    // name.
    Film f = film({"love", k.other, k.other}, {});
    c.rateFilm(f);
    const auto& tip = f.getTipReview();
    EXPECT_EQ(tip.substr(tip.find(" - ") + 3), k.band) << k.other;
  }
}

}  // namespace
