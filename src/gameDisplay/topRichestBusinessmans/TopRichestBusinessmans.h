#pragma once
// The ranking of the richest businessmen: seven rivals and the player, re-ranked every 90 s.
#include <memory>
#include <string>
#include <vector>

#include "engine/storageSystem/IStoreObject.h"
#include "gameDisplay/topRichestBusinessmans/Businessman.h"
#include "velora/Event.h"
#include "velora/Timer.h"

namespace engine {
class Informator;
}

namespace gameDisplay {
class MoneyStatistics;
class PlayerInfo;
}  // namespace gameDisplay

namespace gameDisplay::topRichestBusinessmans {

class TopRichestBusinessmans : public velora::EventDispatcher,
                               public engine::storageSystem::IStoreObject {
 public:
  static inline const std::string UPDATED = "updatedTopRichestBusinessmans";
  static inline const std::string PLAYER_ID = "id-1";
  // Minutes between updates.
  static constexpr double updateTime = 1.5;
  // Random steps a rival takes per update.
  static constexpr int STEPS_PER_UPDATE = 2;

  // All three must outlive the ranking. The timer is made here but started by onStart.
  TopRichestBusinessmans(MoneyStatistics& moneyStatistics, engine::Informator& informator,
                         PlayerInfo& playerInfo);
  ~TopRichestBusinessmans() override;
  TopRichestBusinessmans(const TopRichestBusinessmans&) = delete;
  TopRichestBusinessmans& operator=(const TopRichestBusinessmans&) = delete;

  // One update at once, then the timer; follows the player's names from here on.
  void onStart();
  // Stops following the player's names only; the timer keeps running.
  void onStop();

  // Rank order after each update; before the first one, the roster order.
  const std::vector<std::shared_ptr<Businessman>>& getBusinessmans() const {
    return aBusinessmans_;
  }
  Businessman& getPlayerBusinessman() { return *playerBusinessman_; }
  // The place last published on the value board (0 before the first update).
  int getPlayerPosition() const;

  void onStore(engine::storageSystem::Data& data) override;
  void onRestore(const engine::storageSystem::Data& data) override;

 private:
  void update();
  void onPlayerInfoChanged();

  MoneyStatistics& moneyStatistics_;
  engine::Informator& informator_;
  PlayerInfo& playerInfo_;
  std::vector<std::shared_ptr<Businessman>> aBusinessmans_;
  std::shared_ptr<Businessman> playerBusinessman_;
  velora::Timer timer_;
  bool listening_ = false;
};

}  // namespace gameDisplay::topRichestBusinessmans
