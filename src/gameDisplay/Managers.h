#pragma once
// The roster of the fifteen business managers, saved as one array per manager.
#include <memory>
#include <string>
#include <vector>

#include "engine/storageSystem/IStoreObject.h"
#include "gameDisplay/Manager.h"
#include "velora/Event.h"

namespace gameDisplay {

class Managers : public velora::EventDispatcher, public engine::storageSystem::IStoreObject {
 public:
  static inline const std::string NEW_MANAGERS_AVAILABLE = "newManagersAvailable";

  // Throws when two managers share an id (a mistake in the table).
  Managers(engine::Counter& moneyCounter, LevelAndXp& levelAndXp);
  ~Managers() override;

  void onStart();
  void onStop();

  const std::vector<std::unique_ptr<Manager>>& getManagers() const { return aManagers_; }
  // The first manager with that id; nullptr when none has it.
  Manager* getManagerById(const std::string& id) const;

  void onStore(engine::storageSystem::Data& data) override;
  void onRestore(const engine::storageSystem::Data& data) override;

 private:
  void onLevelChanged();
  int countAvailable() const;

  std::vector<std::unique_ptr<Manager>> aManagers_;
  LevelAndXp& levelAndXp_;
  int lastAvailableManagers_ = 0;
  bool listening_ = false;
};

}  // namespace gameDisplay
