#pragma once
// The two boosts, profit first, saved as one array per boost.
#include <memory>
#include <string>
#include <vector>

#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/storageSystem/IStoreObject.h"
#include "gameDisplay/Activator.h"

namespace gameDisplay {

class Activators : public engine::storageSystem::IStoreObject {
 public:
  Activators(engine::Informator& informator, engine::Counter& starsCounter);

  void onStart();
  void onStop();
  // nullptr for an id that is no boost.
  Activator* getActivator(const std::string& id) const;
  const std::vector<std::unique_ptr<Activator>>& getActivators() const { return aActivators_; }

  void onStore(engine::storageSystem::Data& data) override;
  void onRestore(const engine::storageSystem::Data& data) override;

 private:
  std::vector<std::unique_ptr<Activator>> aActivators_;
};

}  // namespace gameDisplay
