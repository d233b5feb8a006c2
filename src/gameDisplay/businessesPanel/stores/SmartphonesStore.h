#pragma once
// The smartphone shop, in the colours of a sunset.
#include <string>
#include <vector>

#include "gameDisplay/businessesPanel/stores/resourcesStore/ResourcesStore.h"

namespace gameDisplay::businessesPanel::stores {

class SmartphonesStore : public resourcesStore::ResourcesStore {
 public:
  static constexpr const char* ID = "smartphonesStoreId";

  SmartphonesStore(double width, std::vector<std::string> resourceTypes, double S,
                   engine::Counter& money, ResourceStorage& stock, engine::Counter& stars);
};

}  // namespace gameDisplay::businessesPanel::stores
