// What the game screen's start steps take from the steps before them, seen in the first frame
// of a run: a step started too early reads a value its source has not published yet.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/storageSystem/Storage.h"
#include "gameDisplay/BankPanel.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/Manager.h"
#include "gameDisplay/Managers.h"
#include "gameDisplay/MissionsPanel.h"
#include "gameDisplay/bankPanel/BankCredits.h"
#include "gameDisplay/missionsPanel/SimpleMission.h"
#include "platform/MemoryStore.h"
#include "support/GameHarness.h"

using gameDisplay::GameDisplay;
using gameDisplay::InformatorNames;
using testsupport::GameHarness;

namespace {

// The saves of a run played by `play` and then saved.
std::shared_ptr<platform::MemoryStore> savedGame(const std::function<void(GameDisplay&)>& play) {
  auto saves = std::make_shared<platform::MemoryStore>();
  GameHarness::Options options;
  options.saves = saves;
  GameHarness run(options);
  run.bootToGame();
  play(*run.game());
  EXPECT_TRUE(run.game()->getGameStorage()->store());
  return saves;
}

// A second run of those saves, up to its first frame of the game screen.
struct Restored {
  explicit Restored(std::shared_ptr<platform::MemoryStore> saves) : run(options(saves)) {
    run.bootToGame();
  }
  static GameHarness::Options options(std::shared_ptr<platform::MemoryStore> saves) {
    GameHarness::Options o;
    o.saves = std::move(saves);
    return o;
  }
  GameDisplay& game() { return *run.game(); }
  GameHarness run;
};

// The first business bought up and run by a manager: an income the next run restores.
void earn(GameDisplay& g) {
  g.getMoney()->setNumber(1e7);
  gameDisplay::Business& burger = *g.getBusinessPanel()->getBusinesses().front();
  for (int i = 0; i < 20; ++i) burger.onUpgradeTouch();
  gameDisplay::Manager& manager = *g.getManagers()->getManagers().front();
  manager.tryUnlock();
  burger.setManager(&manager);
}

TEST(StartOrder, TheBanksFirstOffersComeFromTheRestoredIncome) {
  Restored second(savedGame(earn));
  GameDisplay& g = second.game();
  const double income = g.getInformator()->getNumber(InformatorNames::PROFIT_IN_SEC);
  ASSERT_GT(income, 0);
  // Tariff i lends between 0.7 + 0.2 i and 0.8 + 0.2 i times two minutes of income.
  const double twoMinutes = income * 120;
  auto& bank = g.getBankPanel()->getBank();
  ASSERT_EQ(bank.getTariffs().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const double least = (0.7 + 0.2 * static_cast<double>(i)) * twoMinutes;
    EXPECT_GE(bank.getObtainCost(i), least - 1);
    EXPECT_LE(bank.getObtainCost(i), least + 0.1 * twoMinutes + 1);
  }
}

TEST(StartOrder, TheRankingPlacesThePlayerByTheRestoredCapital) {
  // Richer than every rival: first at once, not ranked on a capital of 0.
  Restored second(savedGame([](GameDisplay& g) { g.getMoney()->setNumber(5e12); }));
  GameDisplay& g = second.game();
  EXPECT_EQ(g.getInformator()->getNumber(InformatorNames::PLAYER_PLACE_IN_VORBIS_TOP), 1);
}

TEST(StartOrder, TheMissionsForAPlaceInTheRankingReadThePlaceGivenAtStart) {
  struct Case {
    const char* mission;
    int place;  // the place it asks for, or better
  };
  GameHarness run;
  run.bootToGame();
  GameDisplay& g = *run.game();
  const double place = g.getInformator()->getNumber(InformatorNames::PLAYER_PLACE_IN_VORBIS_TOP);
  // A new player is far down the ranking: neither is reached.
  ASSERT_GT(place, 5);
  for (const Case& c : {Case{"em5_2", 5}, Case{"em5_3", 1}}) {
    SCOPED_TRACE(c.mission);
    auto* m = dynamic_cast<gameDisplay::missionsPanel::SimpleMission*>(
        g.getMissionsPanel()->findMission(c.mission));
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->isCompleted()) << "place " << place << " against " << c.place;
  }
}

}  // namespace
