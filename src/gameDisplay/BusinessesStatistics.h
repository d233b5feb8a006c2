#pragma once
// Publishes the businesses' average production, total income per second and highest level.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/storageSystem/IWithDataArray.h"

namespace engine {
class Informator;
}
namespace velora {
class Timer;
}

namespace gameDisplay {

class Business;

class BusinessesStatistics : public engine::storageSystem::IWithDataArray {
 public:
  // The businesses and the board must outlive the statistics.
  BusinessesStatistics(engine::Informator& informator, std::vector<Business*> businesses);
  ~BusinessesStatistics() override;

  void onStart();
  void onStop();
  int getMaxLevel() const { return maxLevel_; }

  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;

 private:
  void onTimer();
  void update();
  void onLevelChanged();

  engine::Informator& informator_;
  std::vector<Business*> businesses_;
  std::shared_ptr<velora::Timer> timer_;
  bool firstTimerTick_ = true;
  double updateTime_ = 5;
  int maxLevel_ = 1;
  // Board name and the kind whose producer feeds it.
  std::vector<std::pair<std::string, std::string>> aNames_;
};

}  // namespace gameDisplay
