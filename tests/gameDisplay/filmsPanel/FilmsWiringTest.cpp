// The studio inside the game: the venture card opens it over a frozen list, its exit closes it.
#include <gtest/gtest.h>

#include "engine/Counter.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/PyramidPanel.h"
#include "gameDisplay/businessesPanel/mainPanel/MainPanel.h"
#include "gameDisplay/businessesPanel/mainPanel/miniGameCard/MiniGameCard.h"
#include "gameDisplay/filmsPanel/FilmsPanel.h"
#include "support/GameHarness.h"
#include "velora/BlurFilter.h"

using gameDisplay::filmsPanel::FilmsPanel;
using testsupport::GameHarness;

namespace {

constexpr int FILMS_CARD = 2;

class FilmsWiringTest : public ::testing::Test {
 protected:
  FilmsWiringTest() { game.bootToGame(); }
  FilmsPanel& studio() { return *game.game()->getFilmsPanel(); }
  void tapFilmsCard() {
    auto& card = *game.game()->getBusinessPanel()->getMainPanel().getCards()[FILMS_CARD];
    const velora::Rect r = card.getFace().getBounds(&game.ui().stage());
    game.tap(r.x + r.width / 2, r.y + r.height / 2);
    game.advance(20);
  }
  GameHarness game;
};

TEST_F(FilmsWiringTest, StartsHiddenAboveThePyramidGame) {
  ASSERT_NE(game.game()->getFilmsPanel(), nullptr);
  EXPECT_FALSE(studio().visible());
  EXPECT_EQ(game.game()->getChildIndex(&studio()),
            game.game()->getChildIndex(game.game()->getPyramidPanel()) + 1);
  EXPECT_EQ(game.game()->getMainLayout()->filter(), nullptr);
}

TEST_F(FilmsWiringTest, TheUnlockedCardOpensTheStudioAndTheBackdropClosesIt) {
  game.game()->getStars()->setNumber(1000);
  // The first tap buys the card, only the next one opens the studio.
  tapFilmsCard();
  EXPECT_FALSE(studio().visible());
  tapFilmsCard();
  ASSERT_TRUE(studio().visible());
  EXPECT_FALSE(studio().isCreatorShown());
  EXPECT_NE(game.game()->getMainLayout()->filter(), nullptr);
  // A tap on the dim backdrop, in the strip the frame leaves at the side of the narrow canvas.
  game.tap(1, 300);
  game.advance(20);
  EXPECT_FALSE(studio().visible());
  EXPECT_EQ(game.game()->getMainLayout()->filter(), nullptr);
}

TEST_F(FilmsWiringTest, TheRefreshPictureButtonRenamesTheFilmInProgress) {
  studio().show();
  studio().onCreateNewFilm();
  auto& creator = studio().creator();
  const std::string first = creator.titleText().text();
  ASSERT_EQ(studio().getNewFilm()->getName(), first);
  // Titles may repeat by chance, so a few taps must bring a new one.
  bool renamed = false;
  for (int i = 0; i < 5 && !renamed; ++i) {
    game.ui().tap(creator.refreshButton());
    game.advance(20);
    renamed = creator.titleText().text() != first;
  }
  EXPECT_TRUE(renamed);
  EXPECT_EQ(studio().getNewFilm()->getName(), creator.titleText().text());
}

}  // namespace
