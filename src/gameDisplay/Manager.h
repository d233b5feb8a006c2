#pragma once
// One business manager: hired once for money, available from a player level, with two skills.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storageSystem/IWithDataArray.h"
#include "velora/Event.h"

namespace engine {
class Counter;
}

namespace gameDisplay {

class LevelAndXp;

class Manager : public velora::EventDispatcher, public engine::storageSystem::IWithDataArray {
 public:
  static inline const std::string BUSINESS_CHANGED = "businessChanged_Manager";
  static inline const std::string AVAILABLE_CHANGED = "availableChanged_Manager";

  Manager(std::string id, engine::Counter& moneyCounter, LevelAndXp& levelAndXp);
  ~Manager() override;

  // A type that is neither skill kind is ignored.
  void setScill(const std::string& type, double percent);
  void setUnlockRequirements(double cost, int playerLevel = 0);
  void setMainInfo(std::string name, std::string description, std::uint32_t color);
  // The portrait's picture name.
  void setIcon(std::string picture) { imgAsset_ = std::move(picture); }

  // Watches the player's level until the manager becomes available.
  void start();
  void stop();
  // Hires the manager when it is still locked and the money is there.
  void tryUnlock();

  void changeBusinessName(const std::string& name);
  void dismissFromBusiness();

  bool isAvailable() const { return isAvailable_; }
  bool isLocked() const { return locked_; }
  const std::string& getBusinessName() const { return businessName_; }
  int getPlayerLevel() const { return playerLevel_; }
  double getCost() const { return cost_; }
  const std::vector<double>& getScills() const { return aScills_; }
  const std::vector<std::string>& getScillTypes() const { return aScillTypes_; }
  // The percent of that skill; 0 for any other type.
  double getScill(const std::string& type) const;
  const std::string& getName() const { return name_; }
  const std::string& getDescription() const { return description_; }
  std::uint32_t getColor() const { return color_; }
  const std::string& getIcon() const { return imgAsset_; }
  const std::string& getId() const { return id_; }

  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;

 private:
  bool trySetAvailable();
  void onLevelChanged();

  engine::Counter& moneyCounter_;
  LevelAndXp& levelAndXp_;
  std::string id_;
  std::string name_;
  std::string description_;
  std::uint32_t color_ = 0;
  double cost_ = 0;
  int playerLevel_ = 0;
  std::string imgAsset_;
  std::vector<std::string> aScillTypes_;
  std::vector<double> aScills_{0, 0};
  bool isAvailable_ = false;
  bool locked_ = true;
  std::string businessName_;
  bool listening_ = false;
};

}  // namespace gameDisplay
