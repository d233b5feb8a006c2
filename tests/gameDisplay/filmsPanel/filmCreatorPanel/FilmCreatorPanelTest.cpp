// What Create writes into the film in progress, and when it writes nothing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../FilmLang.h"
#include "engine/Counter.h"
#include "gameDisplay/filmsPanel/filmCreatorPanel/FilmCreatorPanel.h"
#include "gameDisplay/filmsPanel/filmCreatorPanel/IAttributes.h"
#include "gameDisplay/filmsPanel/filmCreatorPanel/IFilm.h"
#include "gameDisplay/filmsPanel/filmCreatorPanel/IFilmNameCreator.h"
#include "gameDisplay/filmsPanel/filmCreatorPanel/IThemes.h"
#include "gameDisplay/filmsPanel/filmCreatorPanel/ThemesPanel.h"
#include "velora/Clock.h"
#include "velora/Juggler.h"

using namespace gameDisplay::filmsPanel::filmCreatorPanel;

namespace {

// The order matters: create() writes the attribute values in it, and moveAttribute() takes
// positions in it.
const std::vector<std::string> kAttributes{"story", "actors", "specialEffects",
                                           "music", "humor",  "tension"};

struct Attributes : IAttributes {
  std::vector<std::string> getAttributesIds() const override { return kAttributes; }
  std::vector<std::string> getAttributesNames() const override { return kAttributes; }
};
// Eight themes with ids that show their position, so a recorded "t4" can be traced straight to
// toggle(4).
struct Themes : IThemes {
  std::vector<std::string> getThemesIds() const override {
    return {"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7"};
  }
  std::vector<std::string> getThemesNames() const override {
    return {"War", "Love", "Space", "Sport", "Music", "Pirates", "Robots", "Ghosts"};
  }
};
// Counts up, so no two titles from one instance are equal.
struct Titles : IFilmNameCreator {
  std::string getRandomFilmName() override { return "Film " + std::to_string(++made); }
  int made = 0;
};
// Every call the creator makes on the film, in order.
struct RecordingFilm : IFilm {
  // Joins the ids with commas in the order received, which makes the pick order visible in the
  // record.
  void setThemes(const std::vector<std::string>& ids) override {
    std::string all;
    for (const auto& id : ids) all += (all.empty() ? "" : ",") + id;
    calls.push_back("themes " + all);
  }
  void setAttributeValue(const std::string& id, int value) override {
    calls.push_back(id + " " + std::to_string(value));
  }
  void setBudget(double budget) override { calls.push_back("budget " + number(budget)); }
  void setProductionPercent(double p) override { calls.push_back("production " + number(p)); }
  void setAdsPercent(double p) override { calls.push_back("ads " + number(p)); }
  void setName(const std::string& name) override { calls.push_back("name " + name); }
  // Stream output drops trailing zeros: 500 and 62.5, where std::to_string would give 500.000000
  // and 62.500000.
  static std::string number(double v) {
    std::ostringstream os;
    os << v;
    return os.str();
  }
  std::vector<std::string> calls;
};

// Puts a real creator panel on stub tables and a recording film, with 1000 in money. A test moves
// the sliders, calls create() and compares the recorded calls, the money and the number of
// FILM_IS_CONFIGURED events.
class FilmCreatorPanelTest : public ::testing::Test {
 protected:
  FilmCreatorPanelTest() {
    clock.makeCurrent();
    // The creator gets plain pointers to film and themes, which this fixture owns, and both are
    // set before the page is shown.
    creator.changeFilm(&film);
    creator.changeThemes(&themes);
    creator.onShow();
    creator.on(FilmCreatorPanel::FILM_IS_CONFIGURED, [this](velora::Event&) { ++configured; });
    // Drops whatever the setup wrote, so calls holds only what the test itself causes.
    film.calls.clear();
  }
  void pickThemes(std::initializer_list<int> indexes) {
    for (int i : indexes) creator.themesPanel().toggle(i);
  }

  filmTests::FilmLang lang;
  velora::Clock clock;
  velora::Juggler juggler;
  engine::Counter money{1000};
  Attributes attributes;
  Themes themes;
  Titles titles;
  RecordingFilm film;
  // Declared after the objects it is built from, so they exist before it and are destroyed after
  // it.
  FilmCreatorPanel creator{juggler, 540, 960, attributes, money, titles};
  int configured = 0;
};

TEST_F(FilmCreatorPanelTest, CreateWritesThemesPointsBudgetAndTheSplitIntoTheFilm) {
  creator.moveBudget(0.5);
  // Going from 150 to 125 points still covers the 66 in use, so the untouched attributes stay at
  // 11.
  creator.moveProduction(0.625);  // 125 points; the share is kept unrounded
  // A full attribute slider stands for 100 points, so 0.3 is 30. The six values add up to 108 of
  // 125, so none is cut short.
  creator.moveAttribute(0, 0.3);
  creator.moveAttribute(1, 0.25);
  creator.moveAttribute(5, 0.2);
  // Picked out of numerical order to show that the film gets the themes as picked, not sorted.
  pickThemes({4, 1, 6});
  creator.create();
  // The whole list is compared, so an extra call, a missing one or a changed order fails too. The
  // two shares arrive as percentages that add up to 100.
  EXPECT_EQ(film.calls,
            (std::vector<std::string>{"themes t4,t1,t6", "story 30", "actors 25",
                                      "specialEffects 11", "music 11", "humor 11", "tension 20",
                                      "budget 500", "production 62.5", "ads 37.5"}));
  EXPECT_EQ(money.getNumber(), 500);
  EXPECT_EQ(configured, 1);
}

TEST_F(FilmCreatorPanelTest, CreateDoesNothingWhenTheMoneyNoLongerCoversTheBudget) {
  // A full slider sets the budget to all 1000, so losing a single unit is enough to make it
  // unaffordable.
  creator.moveBudget(1);
  pickThemes({0, 1, 2});
  money.getSome(1);  // spent elsewhere after the budget was set
  creator.create();
  // The refusal has to come before the first write, or the film would be left half configured.
  EXPECT_TRUE(film.calls.empty());
  EXPECT_EQ(money.getNumber(), 999);
  EXPECT_EQ(configured, 0);
  // Coming back to the page makes the budget payable again.
  creator.onShow();
  // The picks survived the refusal, and the full slider now means the 999 that remain, so the same
  // call succeeds and leaves 0.
  creator.create();
  EXPECT_EQ(money.getNumber(), 0);
  EXPECT_EQ(configured, 1);
  ASSERT_FALSE(film.calls.empty());
  EXPECT_EQ(film.calls[0], "themes t0,t1,t2");
}

}  // namespace
