#pragma once
// The player's experience and level (1 to 10), which gate managers and business unlocks.
#include <string>
#include <vector>

#include "engine/storageSystem/IStoreObject.h"
#include "velora/Event.h"

namespace gameDisplay {

class LevelAndXp : public velora::EventDispatcher, public engine::storageSystem::IStoreObject {
 public:
  static inline const std::string XP_CHANGED = "xpChanged";
  static inline const std::string LEVEL_CHANGED = "levelChanged";

  // One amount of experience per level rise.
  explicit LevelAndXp(const std::vector<int>& xpPerLevel);

  // "xpChanged", then one "levelChanged" when the level rose; 0 does nothing.
  void addXp(int amount);
  int getLevel() const { return level_; }
  int getXp() const { return xp_; }
  // The total experience at which the next level starts; at the top level, the full bar.
  int getNeedXp() const;
  // Progress from the current level's threshold to the next, at most 100.
  double getLevelPercent() const;

  void onStore(engine::storageSystem::Data& data) override;
  // Sets the experience and recomputes the level from 1, silently.
  void onRestore(const engine::storageSystem::Data& data) override;

 private:
  // Raises the level while the next threshold is reached; true when it rose.
  bool raiseLevel();
  int threshold(int index) const;

  int level_ = 1;
  int xp_ = 0;
  // Cumulative thresholds: entry 0 is 0, entry k the sum of the first k amounts.
  std::vector<int> aNeedXp_;
};

}  // namespace gameDisplay
