#pragma once
// One business: timed production cycles paid with inputs, taps, upgrades, unlock and manager.
#include <memory>
#include <string>
#include <vector>

#include "engine/storageSystem/IWithDataArray.h"
#include "velora/Event.h"

namespace engine {
class Counter;
class Informator;
}  // namespace engine

namespace velora {
class Timer;
}

namespace gameDisplay {

class LevelAndXp;
class Manager;
class Managers;
class ResourceStorage;

class Business : public velora::EventDispatcher, public engine::storageSystem::IWithDataArray {
 public:
  static inline const std::string NAME_CHANGED = "nameChanged";
  static inline const std::string MANAGER_CHANGED = "managerChanged";
  static inline const std::string UNLOCK_AVAILABLE_CHANGED = "unlockAvailableChanged";
  static inline const std::string UPGRADE_AVAILABLE_CHANGED = "upgradeAvailableChanged";
  static inline const std::string PRODUCTION_PERCENT_CHANGED = "productionPercentChanged";
  static inline const std::string UPGRDADE_COST_CHANGED = "upgradeCostChanged";
  static inline const std::string BUSINESS_PERCENT_CHANGED = "businessPercentChanged";
  static inline const std::string PROFIT_AND_COSTS_CHANGED = "profitAndCostsChanged";
  static inline const std::string TIME_CHANGED = "timeChanged";
  static inline const std::string LEVEL_PROGRESS_CHANGED = "levelProgressChanged";
  static inline const std::string LEVEL_CHANGED = "levelChanged";
  static inline const std::string UNLOCK = "unlockBusinessEvent";
  static inline const std::string TIME_BOOST_CHANGED = "timeBoostChanged";
  static inline const std::string PROFIT_BOOST_CHANGED = "profitBoostChanged";

  static inline const std::string SUPER_UPGRADE_TYPE = "superUpgradeType";
  static inline const std::string MEGA_UPGRADE_TYPE = "megaUpgradeType";

  // The production timer's period, ms; every tick counts this much cycle time.
  static constexpr double PRODUCTION_TICK_MS = 100;

  // Input kinds and amounts are parallel, money first; both empty for a business without inputs.
  // The collaborators must outlive the business.
  Business(std::string id, std::string title, engine::Counter& money, engine::Counter& stars,
           ResourceStorage& stock, Managers& managers, LevelAndXp& levelAndXp,
           engine::Informator& informator, std::vector<std::string> resourcesTypes,
           std::vector<double> resources, std::string profitType, double profit, double upgradeCost,
           double time, bool locked = true, double unlockCost = 0, int unlockStarCost = 0,
           int unlockLevel = 0);
  ~Business() override;

  void onStart();
  void onStop();

  // The player's tap: starts an idle business, shortens a running cycle.
  void onTouch();
  // Buys up to "upgradesMultiplier" single upgrades.
  void onUpgradeTouch();
  void onUnlockTouch();

  // nullptr takes the manager away.
  void setManager(Manager* manager);
  void removeManager();
  std::string getManagerId() const;
  std::string getManagerName() const;
  Manager* getManager() const { return manager_; }

  const std::string& getName() const { return customName_.empty() ? name_ : customName_; }
  // An empty name brings the title back.
  // A name keeps its first MAX_NAME_LENGTH characters, as the player's own names do.
  static constexpr std::size_t MAX_NAME_LENGTH = 40;
  void changeName(const std::string& name);
  void setDefaultName() { changeName(""); }
  const std::string& getId() const { return id_; }

  void decreaseTime(double percent);
  void increaseProfit(double percent);
  // The video speed boost: a third of the cycle time while on.
  void superSpeed(bool on);

  bool isLocked() const { return mIsLocked_; }
  bool isNoCost() const { return aResourcesTypes_.empty(); }
  bool isProductionStarted() const { return productionRunning_; }
  bool isUnlockAvailable() const { return unlockAvailable_; }
  bool isUpgradeAvailable() const { return upgradeAvailable_; }
  double getProductionPercent() const { return productionPercent_; }
  const std::vector<std::string>& getResourcesTypes() const { return aResourcesTypes_; }
  const std::vector<double>& getResources() const { return aResources_; }
  const std::string& getProfitType() const { return profitType_; }
  double getProfit() const { return profitTotal_; }
  double getTime() const { return timeTotal_; }
  // The price and compounded percent of the next "upgradesMultiplier" single upgrades.
  double getUpgradeCost() const { return upgradeCostWM_; }
  double getBusinessPercent() const { return businessPercentWM_; }
  double getUnlockCost() const { return unlockCost_; }
  int getUnlockStarCost() const { return unlockStarCost_; }
  int getUnlockLevel() const { return unlockLevel_; }
  int getLevel() const { return level_; }
  double getLevelProgress() const;
  int getStars() const { return superUpgrNum_; }
  int getStarPrizeForSuper() const { return starPrize_; }
  const std::string& getLastUpgradeType() const { return lastUpgradeType_; }
  bool isProfitBoost() const;
  bool isTimeBoost() const;
  // Units of the profit type per second over the base cycle time; 0 while locked.
  double getAverageProfit() const;
  // Money per second over the effective cycle time; 0 while locked.
  double getAverageDollarProfit() const;

  // Base values behind the effective ones (the card and the tests read them).
  double getBaseTime() const { return time_; }
  double getBaseProfit() const { return profit_Number_; }
  double getSingleUpgradeCost() const { return upgradeCost_; }
  double getSingleBusinessPercent() const { return businessPercent_; }
  double getUpgradePercent() const { return upgradePercent_; }

  // Fourteen entries of the business, then whether a cycle runs and how far it has come: a
  // cycle already paid for goes on after a restart instead of being lost with its inputs.
  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;

 private:
  // Marks production running and follows the shared timer; the inputs are paid by the caller.
  void runProduction();
  void updateTimeTotal();
  void updateProfitTotal();
  bool subtractResources();
  void startProduction(bool manual = false);
  void stopProduction();
  void onProductionTimer();
  void addProductionPercent(double p);
  void onCompleteProduction(double n);
  void onMoneyChanged();
  void onSpeedMultChanged();
  void onProfitMultChanged();
  void onMultiplierChanged();
  void updateValuesWM(bool announce = true);
  void updateUpgradeAvailable();
  void updateUnlockAvailable();
  int multiplier() const;

  // One timer shared by every business alive; made on the clock current when the first is built.
  static std::shared_ptr<velora::Timer> sharedTimer();

  std::shared_ptr<velora::Timer> productionTimer_;
  engine::Counter& money_;
  engine::Counter& stars_;
  ResourceStorage& stock_;
  Managers& managers_;
  LevelAndXp& levelAndXp_;
  engine::Informator& informator_;

  std::string id_;
  std::string name_;
  std::string customName_;
  bool mIsLocked_;
  double unlockCost_;
  int unlockStarCost_;
  int unlockLevel_;
  bool unlockAvailable_ = false;
  bool upgradeAvailable_ = false;
  Manager* manager_ = nullptr;
  double managerProfitScill_ = 0;
  double managerSpeedScill_ = 0;
  double productionPercent_ = 0;
  bool productionRunning_ = false;
  // Inputs are being paid for a start: counts as running, so the payment can't start it again.
  bool productionStarting_ = false;
  double time_;
  double timeTotal_;
  int level_ = 1;
  double upgradeCost_;
  std::vector<std::string> aResourcesTypes_;
  std::vector<double> aResources_;
  std::string profitType_;
  double profit_Number_;
  double profitTotal_;
  double businessPercent_ = 25;
  double endBusinessPercent_ = 8;
  double BP_change_ = 0.5;
  double upgradePercent_ = 25;
  double endUpgradePercent_ = 11;
  double UP_change_ = 0.5;
  double upgradeCostWM_ = 0;
  double businessPercentWM_ = 0;
  int simpleUpgrNum_ = 0;
  double simpleUpgrForSuper_ = 10;
  double SUFS_increasePercent_ = 5.3;
  int superUpgrNum_ = 0;
  int starPrize_ = 0;
  std::string lastUpgradeType_;
  bool onMoneyChangedRunning_ = false;
  bool mSuperSpeed_ = false;
  bool listening_ = false;
};

}  // namespace gameDisplay
