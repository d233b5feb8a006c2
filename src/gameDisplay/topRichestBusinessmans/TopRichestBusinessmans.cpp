/*
 * Moves the rivals' capital, copies in the player's, sorts everyone by wealth and publishes the
 * player's place. A timer repeats this, and onStart() also does it once at once. The place goes to
 * the informator, which getPlayerPosition() reads back, so the two cannot differ. Name changes
 * travel separately, from the player info to the player's entry.
 */
#include "gameDisplay/topRichestBusinessmans/TopRichestBusinessmans.h"

#include <algorithm>

#include "engine/Informator.h"
#include "engine/utils/Rounding.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/MoneyStatistics.h"
#include "gameDisplay/PlayerInfo.h"

namespace gameDisplay::topRichestBusinessmans {

// The timer counts in milliseconds: 1000 * 60 * 1.5 is 90000.
TopRichestBusinessmans::TopRichestBusinessmans(MoneyStatistics& moneyStatistics,
                                               engine::Informator& informator,
                                               PlayerInfo& playerInfo)
    : moneyStatistics_(moneyStatistics),
      informator_(informator),
      playerInfo_(playerInfo),
      timer_(1000 * 60 * updateTime) {
  // The ids double as save keys in onStore() and onRestore(), so changing one cuts that rival off
  // from its saved capital.
  auto rival = [this](const char* id, const char* name, const char* company, double capital,
                      double luck, double maxIncrement, double maxDecrement) {
    aBusinessmans_.push_back(std::make_shared<Businessman>(id, name, company, capital, luck,
                                                           maxIncrement, maxDecrement));
  };
  rival("id0", "Walter Grant", "Retrosoft Inc.", 2752174833, 65, 35, 20);
  rival("id1", "Martin Hale", "Racebook Inc.", 1256174833, 55, 65, 25);
  rival("id2", "Oleg Stalnov", "Metal Base Group", 763179762, 70, 25, 10);
  rival("id3", "Hiro Tanabe", "Japanime Pictures", 315228074, 75, 50, 45);
  rival("id4", "Connor Blake", "Chelpool Football Club", 155253094, 85, 20, 10);
  rival("id5", "Lars Vindberg", "Vindberg Turbines", 95253094, 45, 150, 50);
  rival("id6", "Victor Smidt", "Smidt Corp.", 25274011, 75, 30, 15);
  // The 100 only stands until the first update, which takes the real capital. Luck and limits are
  // zero because the player's entry never takes random steps here. The separate pointer finds this
  // entry wherever sorting puts it.
  playerBusinessman_ = std::make_shared<Businessman>(
      PLAYER_ID, playerInfo_.getName(), playerInfo_.getCompanyName(), 100, 0, 0, 0, true);
  aBusinessmans_.push_back(playerBusinessman_);
  timer_.addEventListener(velora::Timer::TIMER, this, &TopRichestBusinessmans::update);
}

// onStop() leaves the timer running, so it has to be stopped here.
TopRichestBusinessmans::~TopRichestBusinessmans() {
  timer_.stop();
  onStop();
}

// Ranking before the timer starts gives a valid place at once instead of after the first interval.
// Each call also moves the rivals by one update.
void TopRichestBusinessmans::onStart() {
  update();
  timer_.start();
  // The flag keeps a repeated onStart() from registering the listener twice.
  if (!listening_) {
    playerInfo_.addEventListener(PlayerInfo::CHANGED, this,
                                 &TopRichestBusinessmans::onPlayerInfoChanged);
    listening_ = true;
  }
  // Picks up names that changed while nobody was listening; the entry sends its event even if they
  // are the same.
  onPlayerInfoChanged();
}

void TopRichestBusinessmans::onStop() {
  if (!listening_) return;
  playerInfo_.removeEventListener(PlayerInfo::CHANGED, this,
                                  &TopRichestBusinessmans::onPlayerInfoChanged);
  listening_ = false;
}

void TopRichestBusinessmans::onPlayerInfoChanged() {
  playerBusinessman_->change(playerInfo_.getName(), playerInfo_.getCompanyName());
}

void TopRichestBusinessmans::update() {
  for (auto& b : aBusinessmans_) {
    if (b->isPlayer())
      b->updateCapitalByNewValue(moneyStatistics_.getCurCapital());
    else
      b->updateCapitalByCoef(STEPS_PER_UPDATE);
  }
  // Stable, so entries of equal capital (rivals at the cap) keep the order they had.
  std::stable_sort(aBusinessmans_.begin(), aBusinessmans_.end(),
                   [](const auto& a, const auto& b) { return a->getCapital() > b->getCapital(); });
  // The player's entry is put in by the constructor and never taken out, so the search always
  // finds it. Index 2 is published as place 3.
  const auto it = std::find(aBusinessmans_.begin(), aBusinessmans_.end(), playerBusinessman_);
  informator_.changeValue(InformatorNames::PLAYER_PLACE_IN_VORBIS_TOP,
                          static_cast<double>(it - aBusinessmans_.begin() + 1));
  // Sent last, so listeners already see the new order and the new place.
  dispatchEventWith(UPDATED);
}

int TopRichestBusinessmans::getPlayerPosition() const {
  return engine::utils::toIntSafe(
      informator_.getNumber(InformatorNames::PLAYER_PLACE_IN_VORBIS_TOP));
}

void TopRichestBusinessmans::onStore(engine::storageSystem::Data& data) {
  for (const auto& b : aBusinessmans_) data.putArray(b->getId(), b->getDataArray());
}

// Values are matched by id, so the order at saving time doesn't matter. Nothing is sorted or
// published here; the next update does that, starting from the restored capital for rivals and
// replacing the player's.
void TopRichestBusinessmans::onRestore(const engine::storageSystem::Data& data) {
  for (auto& b : aBusinessmans_) b->setDataArray(data.getValue(b->getId()));
}

}  // namespace gameDisplay::topRichestBusinessmans
