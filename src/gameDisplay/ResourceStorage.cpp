#include "gameDisplay/ResourceStorage.h"

#include <algorithm>
#include <cmath>

#include "engine/storageSystem/SavedNumbers.h"
#include "engine/utils/FiniteAmounts.h"
#include "gameDisplay/ResourceTypes.h"

namespace gameDisplay {

using engine::storageSystem::Data;
using platform::StoreList;

int ResourceStorage::indexOf(const std::string& type) const {
  for (size_t i = 0; i < aResourcesTypes_.size(); ++i) {
    if (aResourcesTypes_[i] == type) return static_cast<int>(i);
  }
  return -1;
}

void ResourceStorage::addResource(const std::string& type, double amount) {
  const int i = indexOf(type);
  if (i >= 0) {
    aResources_[i] = engine::utils::finiteSum(aResources_[i], amount);
  } else {
    aResourcesTypes_.push_back(type);
    aResources_.push_back(engine::utils::finiteAmount(amount));
    dispatchEventWith(NEW_RESOURCE_ADDED);
  }
  dispatchEventWith(RESOURCES_CHANGED);
}

bool ResourceStorage::getResource(const std::string& type, double amount) {
  const int i = indexOf(type);
  // Written so that a NaN amount fails the test.
  if (i < 0 || !(aResources_[i] - amount >= 0)) return false;
  aResources_[i] -= amount;
  dispatchEventWith(RESOURCES_CHANGED);
  return true;
}

double ResourceStorage::getResourceInfo(const std::string& type) const {
  const int i = indexOf(type);
  return i < 0 ? 0 : aResources_[i];
}

void ResourceStorage::onStore(Data& data) {
  StoreList amounts(aResources_.begin(), aResources_.end());
  StoreList types(aResourcesTypes_.begin(), aResourcesTypes_.end());
  data.putArray("aResources", std::move(amounts));
  data.putArray("aResourcesTypes", std::move(types));
}

void ResourceStorage::onRestore(const Data& data) {
  const StoreList* amounts = data.getArray("aResources");
  const StoreList* types = data.getArray("aResourcesTypes");
  // Without both halves there is no stock to trust: keep the current one.
  if (!amounts || !types) return;
  std::vector<std::string> newTypes;
  std::vector<double> newAmounts;
  const size_t n = std::min(amounts->size(), types->size());
  for (size_t i = 0; i < n; ++i) {
    const std::string* type = (*types)[i].string();
    // A pair without a kind the game has, or a second entry of a kind, cannot be shown or found.
    if (!type || !ResourceTypes::isGood(*type) ||
        std::find(newTypes.begin(), newTypes.end(), *type) != newTypes.end())
      continue;
    // A bad amount keeps the stock of that kind as it stands.
    const double* amount = engine::storageSystem::amountAt(*amounts, i);
    newTypes.push_back(*type);
    newAmounts.push_back(amount ? *amount : getResourceInfo(*type));
  }
  aResourcesTypes_ = std::move(newTypes);
  aResources_ = std::move(newAmounts);
}

}  // namespace gameDisplay
