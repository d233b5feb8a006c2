/*
 * Owns the boosts and passes start, stop, save and restore on to each of them. The star counter is
 * handed to every boost and must outlive this object.
 */
#include "gameDisplay/Activators.h"

#include "engine/storageSystem/Data.h"
#include "gameDisplay/ActivatorIds.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/ProfitActivator.h"
#include "gameDisplay/SpeedActivator.h"

namespace gameDisplay {

Activators::Activators(engine::Informator& informator, engine::Counter& starsCounter) {
  // 15.0 / 60 is 0.25, a quarter of a minute; the decimal point matters, since 15 / 60 in integers
  // is 0.
  aActivators_.push_back(std::make_unique<ProfitActivator>(
      informator, starsCounter, ActivatorIds::PROFIT_ACTIVATOR, 15.0 / 60, 3,
      static_cast<int>(GameValues::PROFIT_BOOSTER_STARS)));
  aActivators_.push_back(std::make_unique<SpeedActivator>(
      informator, starsCounter, ActivatorIds::SPEED_ACTIVATOR, 15.0 / 60, 4,
      static_cast<int>(GameValues::TIME_BOOSTER_STARS)));
}

void Activators::onStart() {
  for (auto& a : aActivators_) a->onStart();
}

void Activators::onStop() {
  for (auto& a : aActivators_) a->onStop();
}

Activator* Activators::getActivator(const std::string& id) const {
  // The returned pointer stays owned by aActivators_, so callers must not delete it or keep it
  // past this object.
  for (const auto& a : aActivators_)
    if (a->getId() == id) return a.get();
  return nullptr;
}

void Activators::onStore(engine::storageSystem::Data& data) {
  // Each boost is stored under its own id, so the order of the vector can change without breaking
  // saves, but the ids cannot.
  for (const auto& a : aActivators_) data.putArray(a->getId(), a->getDataArray());
}

void Activators::onRestore(const engine::storageSystem::Data& data) {
  // A value that is not a complete list leaves that boost at its defaults.
  for (const auto& a : aActivators_) a->setDataArray(data.getValue(a->getId()));
}

}  // namespace gameDisplay
