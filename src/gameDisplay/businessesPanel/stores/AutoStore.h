#pragma once
// The car showroom, in steel blues, its sign on the right.
#include <string>
#include <vector>

#include "gameDisplay/businessesPanel/stores/resourcesStore/ResourcesStore.h"

namespace gameDisplay::businessesPanel::stores {

class AutoStore : public resourcesStore::ResourcesStore {
 public:
  static constexpr const char* ID = "autoStoreId";

  AutoStore(double width, std::vector<std::string> resourceTypes, double S, engine::Counter& money,
            ResourceStorage& stock, engine::Counter& stars);
};

}  // namespace gameDisplay::businessesPanel::stores
