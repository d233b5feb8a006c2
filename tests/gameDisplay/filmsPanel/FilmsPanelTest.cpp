/*
 * Drives a whole FilmsPanel through the steps a player takes: opening the creator, setting sliders
 * and themes, then creating or cancelling a film. The fixture builds a panel on real money, a
 * number board and a juggler, and release() runs one complete film through it. Tests then read the
 * outcome from the current film, the archive, the board and the money. A release turns the
 * previous current film into an archive entry, so the order of release() calls decides what each
 * check finds.
 */
#include <gtest/gtest.h>

#include "FilmLang.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/filmsPanel/FilmsPanel.h"
#include "velora/Clock.h"
#include "velora/Random.h"

using namespace gameDisplay::filmsPanel;

namespace {

class FilmsPanelTest : public ::testing::Test {
 protected:
  // The members, panel included, are already built when this body runs, so the seed governs only
  // the draws made from here on.
  FilmsPanelTest() {
    velora::Random::seed(5);
    clock.makeCurrent();
  }
  // Opens the creator, spends a tenth of the money on three themes and creates the film.
  std::string release() {
    panel.onCreateNewFilm();
    auto& c = panel.creator();
    c.moveBudget(0.1);
    // toggle() would unpick a theme already picked, so this relies on the creator opening with an
    // empty selection after each release.
    for (int i = 0; i < 3; ++i) c.themesPanel().toggle(i);
    const std::string name = c.titleText().text();
    c.create();
    return name;
  }
  // Declared first so that the language is selected before panel is built and reset only after
  // panel is destroyed.
  filmTests::FilmLang lang;
  velora::Clock clock;
  velora::Juggler juggler;
  engine::Counter money{1e6};
  engine::Informator board;
  // Built from money, board and juggler, so it has to stay below them: members are initialised in
  // declaration order.
  FilmsPanel panel{540, 960, money, board, &juggler};
};

TEST_F(FilmsPanelTest, ReleasesMoveThroughTheArchiveNewestFirst) {
  std::vector<std::string> names;
  names.push_back(release());
  EXPECT_FALSE(panel.isCreatorShown());
  EXPECT_EQ(panel.getCurFilm()->getName(), names[0]);
  EXPECT_TRUE(panel.archive().getCards().empty());
  EXPECT_TRUE(panel.archive().showsEmptyText());
  EXPECT_DOUBLE_EQ(board.getNumber(gameDisplay::InformatorNames::BEST_FILM_SCORE),
                   panel.getCurFilm()->getFilmScore());
  // Five releases leave names[4] as the current film and names[1] to names[3] in the archive,
  // oldest first. The archive holds three films, so names[0] has dropped out.
  for (int i = 1; i < 5; ++i) names.push_back(release());
  EXPECT_EQ(panel.getCurFilm()->getName(), names[4]);
  const auto& films = panel.archive().getFilms();
  ASSERT_EQ(films.size(), 3u);
  EXPECT_EQ(films[0]->getName(), names[1]);
  EXPECT_EQ(films[2]->getName(), names[3]);
  ASSERT_EQ(panel.archive().getCards().size(), 3u);
  EXPECT_LT(panel.archive().getCards()[0]->x(), panel.archive().getCards()[2]->x());
  EXPECT_FALSE(panel.archive().showsEmptyText());
  // Every replaced film was paid its fixed box office already.
  EXPECT_GT(films[2]->getBoxOffice(), 0);
}

// Cancelling closes the creator but keeps the film in progress: reopening must bring back the same
// title, offer and picks, even after the whole panel was hidden and shown. Hiding the panel with
// the creator open must likewise leave it open.
TEST_F(FilmsPanelTest, ACancelledFilmWaitsWithItsTitleOfferAndSelection) {
  panel.onCreateNewFilm();
  auto& c = panel.creator();
  c.themesPanel().toggle(2);
  c.themesPanel().toggle(5);
  const auto title = c.titleText().text();
  const auto offer = panel.offer().getThemesIds();
  c.cancel();
  EXPECT_FALSE(panel.isCreatorShown());
  panel.hide();
  panel.show();
  panel.onCreateNewFilm();
  EXPECT_TRUE(panel.isCreatorShown());
  EXPECT_EQ(c.titleText().text(), title);
  EXPECT_EQ(panel.offer().getThemesIds(), offer);
  EXPECT_EQ(c.themesPanel().getThemesIndexes(), (std::vector<int>{2, 5}));
  panel.hide();
  panel.show();
  EXPECT_TRUE(panel.isCreatorShown());
}

TEST_F(FilmsPanelTest, CreateRefusesAZeroBudgetAndTooFewThemes) {
  panel.onCreateNewFilm();
  auto& c = panel.creator();
  c.themesPanel().toggle(0);
  c.themesPanel().toggle(1);
  c.themesPanel().toggle(2);
  // Three themes are picked here, so the zero budget alone makes create() refuse.
  c.moveBudget(0);
  c.create();
  EXPECT_TRUE(panel.isCreatorShown());
  c.moveBudget(1);
  EXPECT_DOUBLE_EQ(c.getBudget(), 1e6);
  // Unpicks the second theme and leaves 0 and 2, so now the budget is fine and the theme count is
  // what stops create().
  c.themesPanel().toggle(1);
  c.create();
  EXPECT_TRUE(panel.isCreatorShown());
  EXPECT_DOUBLE_EQ(money.getNumber(), 1e6);
  // A fourth pick drops the first one; the film gets the themes in pick order.
  c.themesPanel().toggle(3);
  // The picks go from 0, 2 to 0, 2, 3, and this fourth one pushes out 0, the oldest, giving 2, 3,
  // 4.
  c.themesPanel().toggle(4);
  EXPECT_EQ(c.themesPanel().getThemesIndexes(), (std::vector<int>{2, 3, 4}));
  // The picks are positions in this offer, so the film must receive the ids found at 2, 3 and 4.
  const auto offer = panel.offer().getThemesIds();
  c.create();
  EXPECT_EQ(money.getNumber(), 0);
  EXPECT_EQ(panel.getCurFilm()->getThemesIds(),
            (std::vector<std::string>{offer[2], offer[3], offer[4]}));
  EXPECT_EQ(panel.getCurFilm()->getBudget(), 1e6);
}

TEST_F(FilmsPanelTest, ProductionShareSetsPointsAndMultiplier) {
  auto& c = panel.creator();
  EXPECT_EQ(c.getTotalPoints(), 150);
  EXPECT_EQ(c.allocator().getLeftPoints(), 84);
  EXPECT_EQ(c.multiplierText().text(), "x2.5");
  c.moveProduction(0.3);
  EXPECT_EQ(c.allocator().getLeftPoints(), 36);
  EXPECT_EQ(c.attributeView(0).pointsText().text(), "4");
  c.moveProduction(0);
  EXPECT_EQ(c.allocator().getLeftPoints(), 0);
  EXPECT_EQ(c.multiplierText().text(), "x10");
  c.moveProduction(1);
  EXPECT_EQ(c.getTotalPoints(), 200);
  EXPECT_EQ(c.multiplierText().text(), "x0");
  // The zero share wiped the attributes, so all 200 points are free. Two attributes take 100 each
  // and the third finds none left.
  c.moveAttribute(5, 1);
  EXPECT_EQ(c.attributeView(5).pointsText().text(), "100");
  c.moveAttribute(4, 1);
  EXPECT_EQ(c.attributeView(4).pointsText().text(), "100");
  c.moveAttribute(3, 1);
  EXPECT_EQ(c.attributeView(3).pointsText().text(), "0");
}

TEST_F(FilmsPanelTest, TheLatestFilmScoreIsPublishedEvenWhenLower) {
  release();
  // A board that kept the maximum would hold on to this 9.0 whenever the second film scores less,
  // and so disagree with the film.
  board.changeValue(gameDisplay::InformatorNames::BEST_FILM_SCORE, 9.0);
  release();
  EXPECT_DOUBLE_EQ(board.getNumber(gameDisplay::InformatorNames::BEST_FILM_SCORE),
                   panel.getCurFilm()->getFilmScore());
}

}  // namespace
