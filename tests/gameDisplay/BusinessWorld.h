#pragma once
// A small game world for the production model: a fresh clock and the collaborators of a business.
#include <memory>
#include <string>
#include <vector>

#include "AppStrings.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/Managers.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/businessesPanel/BusinessStartTables.h"
#include "velora/Clock.h"

namespace testworld {

using gameDisplay::Business;
using gameDisplay::businessesPanel::BusinessStartTables;

struct BusinessWorld {
  BusinessWorld() { clock.makeCurrent(); }
  ~BusinessWorld() { engine::appStringsSystem::AppStringsControl::resetForTests(); }

  // The business of that index as the roster builds it, optionally unlocked.
  std::unique_ptr<Business> make(int index, bool unlocked = false) {
    const auto& s = BusinessStartTables::get(index);
    return std::make_unique<Business>(s.id, s.id, money, stars, stock, managers, level, board,
                                      s.costsTypes, s.costs, s.profitType, s.profit, s.upgradeCost,
                                      s.time, unlocked ? false : s.locked, s.unlockCost,
                                      s.unlockStarCost, s.unlockLevel);
  }

  // Plays n production ticks.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) clock.advance(Business::PRODUCTION_TICK_MS);
  }

  // The rosters read their texts when built, as the game does after choosing the language.
  struct Texts {
    Texts() { engine::appStringsSystem::AppStringsControl::init(AppStrings::aLangs); }
  } texts;
  velora::Clock clock;
  engine::Counter money{500};
  engine::Counter stars{0};
  gameDisplay::ResourceStorage stock;
  gameDisplay::LevelAndXp level{gameDisplay::GameValues::getXpForLevels(9)};
  engine::Informator board;
  gameDisplay::Managers managers{money, level};
};

}  // namespace testworld
