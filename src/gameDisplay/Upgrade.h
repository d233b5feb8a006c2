/*
 * Keeps the fixed data of one upgrade next to two flags, available and bought, which decide
 * together whether a purchase can go through. The owner binds the business with setBusiness() and
 * unlocks the upgrade with changeAvailable() before tryBuy() can do anything. Other code follows
 * the changes through the two events.
 */
#pragma once
// A one-time upgrade of one business, bought once with money, acting on the business for good.
#include <string>

#include "engine/storageSystem/IWithDataArray.h"
#include "velora/Event.h"

namespace engine {
class Counter;
}

namespace gameDisplay {

class Business;

class Upgrade : public velora::EventDispatcher, public engine::storageSystem::IWithDataArray {
 public:
  static inline const std::string UPGRADE_BOUGHT = "upgradeBought";
  static inline const std::string AVAILABLE_CHANGED = "availableChanged";

  // icon: the picture's name, "" for none.
  Upgrade(engine::Counter& moneyCounter, std::string id, std::string businessId, std::string title,
          std::string type, double valuePercent, double cost, std::string icon = "");

  // The pointer is not owned, so the business has to stay alive while it is bound here.
  void setBusiness(Business* business) { business_ = business; }
  // Sends "availableChanged" on every call.
  void changeAvailable(bool available);
  // Gives no sign when it is refused; success shows in UPGRADE_BOUGHT and isBought().
  void tryBuy();
  bool isAvailableForPurchase() const;

  bool isAvailable() const { return isAvailable_; }
  bool isBought() const { return isBought_; }
  const std::string& getBusinessId() const { return businessId_; }
  const std::string& getId() const { return id_; }
  const std::string& getTitle() const { return title_; }
  const std::string& getType() const { return type_; }
  double getValuePercent() const { return valuePercent_; }
  double getCost() const { return cost_; }
  const std::string& getIconTexture() const { return icon_; }

  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;

 private:
  engine::Counter& moneyCounter_;
  Business* business_ = nullptr;
  std::string id_;
  std::string icon_;
  std::string businessId_;
  std::string title_;
  std::string type_;
  double valuePercent_;
  double cost_;
  bool isBought_ = false;
  // Not part of the saved array: Upgrades sets it again from the bought flags on each start.
  bool isAvailable_ = false;
};

}  // namespace gameDisplay
