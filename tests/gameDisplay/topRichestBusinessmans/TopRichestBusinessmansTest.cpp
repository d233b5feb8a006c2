/*
 * Ranks the player among seven rivals by capital, with scripted random draws and a hand-driven
 * clock so that each figure can be worked out in advance. Starting the ranking runs an update at
 * once: rivals rise or fall at random, the player takes on the current money, the list is sorted,
 * and the place goes to the board. The clock then repeats this every 90 seconds. Saved capitals
 * and names have to be restored before the start, because the first update already compares
 * against them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/storageSystem/Data.h"
#include "engine/utils/LargeNumbers.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/MoneyStatistics.h"
#include "gameDisplay/PlayerInfo.h"
#include "gameDisplay/topRichestBusinessmans/TopRichestBusinessmans.h"
#include "velora/Clock.h"
#include "velora/Random.h"

using engine::storageSystem::Data;
using gameDisplay::InformatorNames;
using gameDisplay::topRichestBusinessmans::Businessman;
using gameDisplay::topRichestBusinessmans::TopRichestBusinessmans;
using platform::StoreList;

namespace {

// The ceiling on a rival's capital; the player's is not held to it.
const double CAP = engine::utils::LargeNumbers::getN("H");

// Draws come from the script first, then from a constant.
class ScriptedRandom {
 public:
  // The source captures this object, so it must be taken out again before the object goes, which
  // the destructor does.
  ScriptedRandom() {
    velora::Random::setSource([this] {
      if (script.empty()) return fallback;
      const double r = script.front();
      script.pop_front();
      return r;
    });
  }
  ~ScriptedRandom() { velora::Random::setSource(nullptr); }
  std::deque<double> script;
  // Used for both kinds of draw: as a direction it counts as 50 against a rival's luck, as a size
  // it gives half of the bound.
  double fallback = 0.5;
};

// Current from its construction on, so the timers of the members built after it run on it.
struct CurrentClock : velora::Clock {
  CurrentClock() { makeCurrent(); }
};

class RankingTest : public ::testing::Test {
 protected:
  // The game screen's order: money statistics first, so the player is ranked with the money.
  void start() {
    stats.onStart();
    top.onStart();
  }
  std::vector<std::string> ids() const {
    std::vector<std::string> v;
    for (const auto& b : top.getBusinessmans()) v.push_back(b->getId());
    return v;
  }
  // An unknown id throws and so fails the test by name, instead of handing back a reference to
  // nothing.
  const Businessman& entry(const std::string& id) const {
    for (const auto& b : top.getBusinessmans())
      if (b->getId() == id) return *b;
    throw std::out_of_range(id);
  }
  // Read from the board, not from the ranking, so the checks cover what was published.
  double place() const { return board.getNumber(InformatorNames::PLAYER_PLACE_IN_VORBIS_TOP); }

  // Declaration order matters. The clock and the random source come first so that the ranking is
  // built on them, and the ranking comes last so that it is destroyed before the objects it refers
  // to.
  CurrentClock clock;
  ScriptedRandom random;
  engine::Counter money{500};
  engine::Informator board;
  gameDisplay::MoneyStatistics stats{money};
  gameDisplay::PlayerInfo player{"Player", "My Company"};
  TopRichestBusinessmans top{stats, board, player};
};

TEST_F(RankingTest, RosterBeforeTheFirstUpdate) {
  EXPECT_EQ(ids(),
            (std::vector<std::string>{"id0", "id1", "id2", "id3", "id4", "id5", "id6", "id-1"}));
  EXPECT_EQ(entry("id0").getCapital(), 2752174833);
  EXPECT_EQ(entry("id5").getCapital(), 95253094);
  EXPECT_EQ(entry("id6").getName(), "Victor Smidt");
  EXPECT_EQ(entry("id6").getCompanyName(), "Smidt Corp.");
  const Businessman& me = top.getPlayerBusinessman();
  EXPECT_TRUE(me.isPlayer());
  EXPECT_FALSE(entry("id0").isPlayer());
  // The start capital of 100 is a fixed figure, not the 500 of the money counter, which is read
  // only at the first update.
  EXPECT_EQ(me.getCapital(), 100);
  EXPECT_EQ(me.getCompanyName(), "My Company");
  // Before any update there is no increment, shown as NaN. It needs isnan() because NaN is not
  // equal even to itself.
  EXPECT_TRUE(std::isnan(me.getLastDollarIncrement()));
  EXPECT_EQ(top.getPlayerPosition(), 0);
}

TEST_F(RankingTest, NewGameRanksThePlayerEighthWithPlus400) {
  int updates = 0;
  top.on(TopRichestBusinessmans::UPDATED, [&](velora::Event&) { ++updates; });
  int placeWrites = 0;
  board.on(InformatorNames::PLAYER_PLACE_IN_VORBIS_TOP, [&](velora::Event&) { ++placeWrites; });
  start();
  const Businessman& me = top.getPlayerBusinessman();
  EXPECT_EQ(me.getCapital(), 500);
  // From 100 to 500 is 400 dollars and also 400 percent, so the two checks share a number by
  // chance.
  EXPECT_EQ(me.getLastDollarIncrement(), 400);
  EXPECT_EQ(me.getLastPercentIncrement(), 400);
  EXPECT_EQ(place(), 8);
  EXPECT_EQ(top.getPlayerPosition(), 8);
  EXPECT_EQ(ids().back(), "id-1");
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(placeWrites, 1);
}

TEST_F(RankingTest, ARivalTakesTwoStepsEachOnTheResultOfTheOneBefore) {
  // id0: luck 65, rise up to 35 %, fall up to 20 %.
  // Rise (65 <= 65) by 0.5 * 35 = 17.5 %, then fall (66 > 65) by 0.25 * 20 = 5 %.
  random.script = {0.65, 0.5, 0.66, 0.25};
  Businessman& b = *top.getBusinessmans()[0];
  // Each step uses two draws, first the direction and then the size, so two steps use up the four
  // scripted values.
  b.updateCapitalByCoef(2);
  const double expected = 2752174833.0 * 1.175 * 0.95;
  EXPECT_NEAR(b.getCapital(), expected, 1e-3);
  EXPECT_NEAR(b.getLastDollarIncrement(), expected - 2752174833.0, 1e-3);
  // The increment covers both steps together: 1.175 * 0.95 = 1.11625, a gain of 11.625 %.
  EXPECT_NEAR(b.getLastPercentIncrement(), 11.625, 1e-9);
}

TEST_F(RankingTest, UpdateSortsByCapitalAndPublishesThePlace) {
  // Every draw 0.99: all rivals fall (99 > luck) by 99 % of their fall bound, twice.
  random.fallback = 0.99;
  money.setNumber(20000000);  // above id6 after its falls, below id5
  start();
  EXPECT_EQ(place(), 7);
  // Compares each entry with the one before it; starting at 1 keeps the unsigned index from
  // wrapping.
  for (std::size_t i = 1; i < top.getBusinessmans().size(); ++i)
    EXPECT_GE(top.getBusinessmans()[i - 1]->getCapital(), top.getBusinessmans()[i]->getCapital());
  EXPECT_EQ(ids()[7], "id6");
  // Places count from 1 and the list from 0, so place 7 is index 6.
  EXPECT_EQ(top.getBusinessmans()[6].get(), &top.getPlayerBusinessman());
}

TEST_F(RankingTest, RivalCapIsExactAndAFallTakesItBelowAgain) {
  Businessman& b = *top.getBusinessmans()[0];
  // Loads the capital as a restore would. A rise of 34.65 % would take 0.9e57 to about 1.21e57,
  // past the ceiling, so the result must be exactly the ceiling.
  b.setDataArray(StoreList{0.9e57});
  random.script = {0.0, 0.99};  // rise by 34.65 %
  b.updateCapital();
  EXPECT_EQ(b.getCapital(), CAP);
  // 99 is above the luck of 65, so this is a fall, by half of the 20 % bound. It starts from the
  // capped value, not from the uncapped one.
  random.script = {0.99, 0.5};  // fall by 10 %
  b.updateCapital();
  EXPECT_EQ(b.getCapital(), CAP * 0.9);
}

TEST_F(RankingTest, PlayerIsNeverCappedAndRanksFirst) {
  money.setNumber(1e60);
  start();
  EXPECT_EQ(top.getPlayerBusinessman().getCapital(), 1e60);
  EXPECT_EQ(place(), 1);
  EXPECT_EQ(ids().front(), "id-1");
}

TEST_F(RankingTest, UpdatesEvery90SecondsWithTheMoneyOfThatMoment) {
  int updates = 0;
  top.on(TopRichestBusinessmans::UPDATED, [&](velora::Event&) { ++updates; });
  start();
  money.setNumber(700);
  // One millisecond short of the period: the player's capital is a snapshot and does not follow
  // the money between updates.
  clock.advance(89999);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(top.getPlayerBusinessman().getCapital(), 500);
  clock.advance(1);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(top.getPlayerBusinessman().getCapital(), 700);
  // Measured from the previous update: 700 - 500 = 200, which is 40 % of 500.
  EXPECT_EQ(top.getPlayerBusinessman().getLastDollarIncrement(), 200);
  EXPECT_EQ(top.getPlayerBusinessman().getLastPercentIncrement(), 40);
  // Stopping only stops following the names: the timer runs on.
  top.onStop();
  clock.advance(90000);
  EXPECT_EQ(updates, 3);
}

TEST_F(RankingTest, PlayerPercentFromNothingIsFinite) {
  // A previous capital of 0 would put a zero under the division. Staying at 0 has to report 0 %,
  // and going from 0 to 250 has to report 100 %.
  top.getPlayerBusinessman().setDataArray(StoreList{0.0});
  money.setNumber(0);
  start();
  EXPECT_EQ(top.getPlayerBusinessman().getLastPercentIncrement(), 0);
  money.setNumber(250);
  clock.advance(90000);
  EXPECT_EQ(top.getPlayerBusinessman().getLastDollarIncrement(), 250);
  EXPECT_EQ(top.getPlayerBusinessman().getLastPercentIncrement(), 100);
}

TEST_F(RankingTest, NamesFollowThePlayerInfoAtOnceWithoutAnUpdate) {
  // Names restored before the start reach the list at the start.
  Data saved("n10");
  saved.putString("name", "Anna");
  saved.putString("companyName", "Anna Ltd.");
  player.onRestore(saved);
  EXPECT_EQ(top.getPlayerBusinessman().getName(), "Player");
  start();
  EXPECT_EQ(top.getPlayerBusinessman().getName(), "Anna");
  EXPECT_EQ(top.getPlayerBusinessman().getCompanyName(), "Anna Ltd.");

  int changes = 0, updates = 0;
  // Listening begins after the start, so the names applied there and the first update are not
  // counted.
  top.getPlayerBusinessman().on(Businessman::CHANGED, [&](velora::Event&) { ++changes; });
  top.on(TopRichestBusinessmans::UPDATED, [&](velora::Event&) { ++updates; });
  player.changeCompanyName("Anna Holding");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(top.getPlayerBusinessman().getCompanyName(), "Anna Holding");
  top.onStop();
  player.changeName("Bob");
  // After onStop() the list keeps the last name it heard.
  EXPECT_EQ(top.getPlayerBusinessman().getName(), "Anna");
}

TEST_F(RankingTest, StoreWritesOneCapitalPerIdInRankOrder) {
  start();
  Data data("n1_5");
  top.onStore(data);
  // The keys come back in the order of the sorted list, so the record also shows the ranking.
  ASSERT_EQ(data.getKeys(), ids());
  for (const auto& b : top.getBusinessmans()) {
    const StoreList* a = data.getArray(b->getId());
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->size(), 1u);
    EXPECT_EQ(*(*a)[0].number(), b->getCapital());
  }
}

TEST_F(RankingTest, RestoreKeepsStartCapitalsWhereTheRecordFailsThem) {
  Data data("n1_5");
  data.putArray("id0", StoreList{5e9});
  data.putArray("id1", StoreList{});        // empty
  data.putArray("id2", StoreList{"lots"});  // not a number
  // NaN compares false with everything, so letting it in would leave the sort without a valid
  // order.
  data.putArray("id3", StoreList{std::nan("")});
  data.putNumber("id4", 7);                       // not an array
  data.putArray("id6", StoreList{123.0, 456.0});  // longer than needed
  data.putArray("id-1", StoreList{1000.0});
  // no "id5"
  top.onRestore(data);
  EXPECT_EQ(entry("id0").getCapital(), 5e9);
  EXPECT_EQ(entry("id1").getCapital(), 1256174833);
  EXPECT_EQ(entry("id2").getCapital(), 763179762);
  EXPECT_EQ(entry("id3").getCapital(), 315228074);
  EXPECT_EQ(entry("id4").getCapital(), 155253094);
  EXPECT_EQ(entry("id5").getCapital(), 95253094);
  // Only the first element of a longer array is used.
  EXPECT_EQ(entry("id6").getCapital(), 123);
  EXPECT_EQ(top.getPlayerBusinessman().getCapital(), 1000);
}

TEST_F(RankingTest, RestartComparesMoneyWithTheSavedCapitalAndMovesRivalsAtOnce) {
  Data data("n1_5");
  data.putArray("id-1", StoreList{1200.0});
  data.putArray("id6", StoreList{25000000.0});
  top.onRestore(data);
  // The gain is counted from the saved 1200, not from the built-in 100: 300 dollars, or 25 %.
  money.setNumber(1500);
  start();
  EXPECT_EQ(top.getPlayerBusinessman().getLastDollarIncrement(), 300);
  EXPECT_EQ(top.getPlayerBusinessman().getLastPercentIncrement(), 25);
  // id6 (luck 75) rose twice by 0.5 * 30 = 15 %.
  EXPECT_NEAR(entry("id6").getCapital(), 25000000.0 * 1.15 * 1.15, 1e-6);
}

}  // namespace
