/*
 * Hooks into the two phases of the base activator and writes one shared value on the board, 3 when
 * the boost starts and 1 when loading starts.
 */
#include "gameDisplay/SpeedActivator.h"

#include "engine/Informator.h"
#include "gameDisplay/InformatorNames.h"

namespace gameDisplay {

SpeedActivator::SpeedActivator(engine::Informator& informator, engine::Counter& starsCounter,
                               std::string id, double activationTime, double loadingTime,
                               int starsForUnlock)
    : Activator(std::move(id), activationTime, loadingTime, starsForUnlock, &starsCounter),
      informator_(informator) {}

// As a divisor, 3 turns a 9 second cycle into 3 seconds.
void SpeedActivator::onActivate() {
  informator_.changeValue(InformatorNames::ACTIVATORS_SPEED_MULT, 3.0);
}

// Dividing by 1 changes nothing, which ends the boost.
void SpeedActivator::onLoading() {
  informator_.changeValue(InformatorNames::ACTIVATORS_SPEED_MULT, 1.0);
}

}  // namespace gameDisplay
