/*
 * Sets up ResourcesStore with the construction shop's star cost and scenery, leaving the row's
 * colours to the base class's defaults.
 */
#include "gameDisplay/businessesPanel/stores/ConstructionResourcesStore.h"

#include "AppStrings.h"
#include "gameDisplay/GameValues.h"

namespace gameDisplay::businessesPanel::stores {

// The stock comes before the money here, the other way round from the base class, so the two are
// swapped on the way.
ConstructionResourcesStore::ConstructionResourcesStore(double width,
                                                       std::vector<std::string> resourceTypes,
                                                       double S, ResourceStorage& stock,
                                                       engine::Counter& money,
                                                       engine::Counter& stars)
    : ResourcesStore(ID, width, std::move(resourceTypes), S, money, stock,
                     static_cast<int>(GameValues::RESSHOP_COST), stars) {
  addDecoration({0x12B0FF, 0xDEFDFF, 0x444E66, 0x32384A, "shopConstruction",
                 AppStrings::constrShop.toString(), 0x774D38, false});
}

}  // namespace gameDisplay::businessesPanel::stores
