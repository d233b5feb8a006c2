#pragma once
// Minutes played over all games, published every minute (the game's autosave clock), and the
// money snapshot taken once 15 minutes have been played.
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/storageSystem/IStoreObject.h"
#include "velora/Timer.h"

namespace gameDisplay {

class GameStatistics : public engine::storageSystem::IStoreObject {
 public:
  static constexpr double MINUTE_MS = 60000;
  // Minutes after which the money snapshot is taken.
  static constexpr double GROWTH_TIME = 15;

  // Both must outlive this object. The minute timer is made here but not started.
  GameStatistics(engine::Informator& informator, engine::Counter& money);
  ~GameStatistics() override;

  // Publishes the (restored) minutes, then starts the minute timer.
  void onStart();
  void onStop();

  double getTimeFromStart() const { return timeFromStart_; }
  double getMoneyGrowth() const { return moneyGrowth_; }

  void onStore(engine::storageSystem::Data& data) override;
  void onRestore(const engine::storageSystem::Data& data) override;

 private:
  void onMinute();

  engine::Informator& informator_;
  engine::Counter& money_;
  velora::Timer timer_;
  double timeFromStart_ = 0;
  double moneyGrowth_ = 0;
};

}  // namespace gameDisplay
