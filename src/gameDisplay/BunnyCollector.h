#pragma once
// Keeps the ids of the bunnies found (record "n15") and publishes how many were found.
#include <string>
#include <vector>

#include "engine/storageSystem/IStoreObject.h"

namespace engine {
class Informator;
}

namespace gameDisplay {

class BunnyCollector : public engine::storageSystem::IStoreObject {
 public:
  static inline const std::string A_TOUCHED_BUNNIES = "aTouchedBunnies";

  // The board must outlive the collector.
  explicit BunnyCollector(engine::Informator& informator);
  ~BunnyCollector() override;
  BunnyCollector(const BunnyCollector&) = delete;
  BunnyCollector& operator=(const BunnyCollector&) = delete;

  // Listens to the bunnies' touches from now on.
  void onStart();
  void onStop();

  // In the order found, without repeats.
  const std::vector<std::string>& getTouchedBunnies() const { return aTouchedBunnies_; }

  void onStore(engine::storageSystem::Data& data) override;
  void onRestore(const engine::storageSystem::Data& data) override;

 private:
  void onLastTouchedBunny();

  engine::Informator& informator_;
  std::vector<std::string> aTouchedBunnies_;
};

}  // namespace gameDisplay
