/*
 * Writes 3 as the shared profit multiplier when the boost activates and 1 when loading begins,
 * leaving the times and the star price to the base Activator.
 */
#include "gameDisplay/ProfitActivator.h"

#include "engine/Informator.h"
#include "gameDisplay/InformatorNames.h"

namespace gameDisplay {

ProfitActivator::ProfitActivator(engine::Informator& informator, engine::Counter& starsCounter,
                                 std::string id, double activationTime, double loadingTime,
                                 int starsForUnlock)
    : Activator(std::move(id), activationTime, loadingTime, starsForUnlock, &starsCounter),
      informator_(informator) {}

void ProfitActivator::onActivate() {
  informator_.changeValue(InformatorNames::ACTIVATORS_PROFIT_MULT, 3.0);
}

void ProfitActivator::onLoading() {
  // A factor of 1 is neutral: a profit of 200, boosted to 600, is 200 again.
  informator_.changeValue(InformatorNames::ACTIVATORS_PROFIT_MULT, 1.0);
}

}  // namespace gameDisplay
