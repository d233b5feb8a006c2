/*
 * Declares a ResourcesStore that adds no state and overrides nothing: the id and constructor are
 * all that set it apart, and selling, saving and unlocking come from the base class.
 */
#pragma once
// The timber shop: sells timber, takes the default colours.
#include <string>
#include <vector>

#include "gameDisplay/businessesPanel/stores/resourcesStore/ResourcesStore.h"

namespace gameDisplay::businessesPanel::stores {

class ConstructionResourcesStore : public resourcesStore::ResourcesStore {
 public:
  static constexpr const char* ID = "constructionStoreId";

  ConstructionResourcesStore(double width, std::vector<std::string> resourceTypes, double S,
                             ResourceStorage& stock, engine::Counter& money,
                             engine::Counter& stars);
};

}  // namespace gameDisplay::businessesPanel::stores
