/*
 * Turns the businesses' average profits and levels into figures on the informator board. A timer
 * drives the profit figures, while level events drive the highest level, which is also the one
 * value saved and restored. Restoring publishes nothing, so setDataArray has to run before onStart
 * for the board to start with the saved level.
 */
#include "gameDisplay/BusinessesStatistics.h"

#include <cmath>

#include "engine/Informator.h"
#include "engine/storageSystem/SavedNumbers.h"
#include "engine/utils/FiniteAmounts.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/ResourceCosts.h"
#include "gameDisplay/ResourceTypes.h"
#include "velora/Timer.h"

namespace gameDisplay {

using IN = InformatorNames;
using RT = ResourceTypes;

BusinessesStatistics::BusinessesStatistics(engine::Informator& informator,
                                           std::vector<Business*> businesses)
    : informator_(informator),
      businesses_(std::move(businesses)),
      timer_(std::make_shared<velora::Timer>(100, 0)),
      aNames_{{IN::WOOD_PROFIT_IN_SEC, RT::WOOD},
              {IN::TIMBER_PROFIT_IN_SEC, RT::TIMBER},
              {IN::METAL_PROFIT_IN_SEC, RT::METAL},
              {IN::PROCESSOR_PROFIT_IN_SEC, RT::PROCESSOR},
              {IN::SMARTPHONE_PROFIT_IN_SEC, RT::SMARTPHONE},
              {IN::OIL_PROFIT_IN_SEC, RT::OIL},
              {IN::CAR_PROFIT_IN_SEC, RT::CAR},
              {IN::PROPERTY_PROFIT_IN_SEC, RT::PROPERTY}} {
  timer_->addEventListener(velora::Timer::TIMER, this, &BusinessesStatistics::onTimer);
}

BusinessesStatistics::~BusinessesStatistics() {
  timer_->stop();
  timer_->removeListenersOf(this);
  // The businesses outlive this object, so a listener left on them would call into freed memory.
  for (auto* b : businesses_) b->removeListenersOf(this);
}

void BusinessesStatistics::onStart() {
  informator_.changeValue(IN::MAX_BUSINESS_LEVEL, maxLevel_);
  update();
  timer_->start();
  for (auto* b : businesses_)
    b->addEventListener(Business::LEVEL_CHANGED, this, &BusinessesStatistics::onLevelChanged);
}

// The level listeners stay attached, so the highest level is still followed while the profits
// stand still.
void BusinessesStatistics::onStop() { timer_->stop(); }

void BusinessesStatistics::onTimer() {
  if (firstTimerTick_) {
    firstTimerTick_ = false;
    // The first tick uses the constructor's delay of 100, later ones 5 * 1000 = 5000.
    timer_->setDelay(updateTime_ * 1000);
  }
  update();
}

void BusinessesStatistics::update() {
  for (auto* b : businesses_) {
    // Values are overwritten, not added: if two businesses share a kind, the later one's profit
    // stays.
    for (const auto& [name, kind] : aNames_)
      if (b->getProfitType() == kind) informator_.changeValue(name, b->getAverageProfit());
  }
  // Costs bring different kinds to one measure: 2 units at cost 5 and 3 at cost 10 give 10 + 30 =
  // 40.
  double sum = 0;
  for (auto* b : businesses_)
    sum = engine::utils::finiteSum(
        sum, engine::utils::finiteProduct(b->getAverageProfit(),
                                          ResourceCosts::getCost(b->getProfitType())));
  informator_.changeValue(IN::PROFIT_IN_SEC, sum);
}

void BusinessesStatistics::onLevelChanged() {
  for (auto* b : businesses_) {
    // With 4 held, levels 3, 6 and 5 publish only 6.
    if (b->getLevel() > maxLevel_) {
      maxLevel_ = b->getLevel();
      informator_.changeValue(IN::MAX_BUSINESS_LEVEL, maxLevel_);
    }
  }
}

platform::StoreValue BusinessesStatistics::getDataArray() const {
  return platform::StoreValue(platform::StoreList{platform::StoreValue(double(maxLevel_))});
}

void BusinessesStatistics::setDataArray(const platform::StoreValue& array) {
  const auto* list = array.list();
  if (!list || list->empty()) return;
  const double* n = engine::storageSystem::numberAt(*list, 0);
  // A damaged entry keeps the start value; levels are whole, a stored fraction is cut.
  if (!n || !engine::storageSystem::accepted(std::isfinite(*n) && *n >= 1 && *n <= 1e9)) return;
  // The 1e9 limit keeps this cast within a 32-bit int; 7.8 becomes 7.
  maxLevel_ = static_cast<int>(*n);
}

}  // namespace gameDisplay
