/*
 * Takes an upgrade from locked to available to bought, where a purchase charges the money counter,
 * applies the percentage to the bound business and then tells the listeners.
 */
#include "gameDisplay/Upgrade.h"

#include "engine/Counter.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/UpgradeTypes.h"

namespace gameDisplay {

Upgrade::Upgrade(engine::Counter& moneyCounter, std::string id, std::string businessId,
                 std::string title, std::string type, double valuePercent, double cost,
                 std::string icon)
    : moneyCounter_(moneyCounter),
      id_(std::move(id)),
      icon_(std::move(icon)),
      businessId_(std::move(businessId)),
      title_(std::move(title)),
      type_(std::move(type)),
      valuePercent_(valuePercent),
      cost_(cost) {}

void Upgrade::changeAvailable(bool available) {
  isAvailable_ = available;
  dispatchEventWith(AVAILABLE_CHANGED);
}

void Upgrade::tryBuy() {
  // Not yet bound to its business: nothing to act on, so nothing is charged.
  if (isBought_ || !isAvailable_ || !business_) return;
  // The money is asked for after the other checks, so an upgrade that can't be bought is never
  // charged.
  if (!moneyCounter_.getSome(cost_)) return;
  // Set before the event goes out, so listeners already find isBought() true.
  isBought_ = true;
  if (type_ == UpgradeTypes::INCREASE_PROFIT)
    business_->increaseProfit(valuePercent_);
  else if (type_ == UpgradeTypes::DECREASE_TIME)
    business_->decreaseTime(valuePercent_);
  dispatchEventWith(UPGRADE_BOUGHT);
}

bool Upgrade::isAvailableForPurchase() const {
  return isAvailable_ && !isBought_ && moneyCounter_.getNumber() >= cost_;
}

platform::StoreValue Upgrade::getDataArray() const { return platform::StoreList{isBought_}; }

// Restores the flag alone, with no effect on the business and no event. A missing, empty or
// non-boolean value leaves the flag as it was.
void Upgrade::setDataArray(const platform::StoreValue& array) {
  const auto* list = array.list();
  if (!list || list->empty()) return;
  if (const bool* b = (*list)[0].boolean()) isBought_ = *b;
}

}  // namespace gameDisplay
