#pragma once
// The 58 one-time upgrades in chains per business, saved as one array per upgrade.
#include <memory>
#include <string>
#include <vector>

#include "engine/storageSystem/IStoreObject.h"
#include "gameDisplay/Upgrade.h"
#include "velora/Event.h"
#include "velora/Timer.h"

namespace gameDisplay {

class Business;

class Upgrades : public velora::EventDispatcher, public engine::storageSystem::IStoreObject {
 public:
  static inline const std::string UPDATE = "update_Upgrades";
  static constexpr double UPDATE_TIME = 5;  // seconds between "update_Upgrades"

  explicit Upgrades(engine::Counter& moneyCounter);
  ~Upgrades() override;

  void onStart();
  void onStop();
  // Binds every upgrade to its business; the lookup gives nullptr for an unknown id.
  template <class Roster>
  void setAdditionalValues(Roster& businessesPanel) {
    for (auto& u : aUpgrades_) u->setBusiness(businessesPanel.getBusinessById(u->getBusinessId()));
  }

  const std::vector<std::unique_ptr<Upgrade>>& getUpgrades() const { return aUpgrades_; }
  std::vector<Upgrade*> getUpgradesBy(const std::string& businessId) const;
  // Whether the next upgrade of that business can be bought now.
  bool isPurchaseAvailable(const std::string& businessId) const;

  void onStore(engine::storageSystem::Data& data) override;
  void onRestore(const engine::storageSystem::Data& data) override;

 private:
  void onUpgradeBought(velora::Event& e);
  void onTimer();

  std::vector<std::unique_ptr<Upgrade>> aUpgrades_;
  velora::Timer timer_;
  bool listening_ = false;
};

}  // namespace gameDisplay
