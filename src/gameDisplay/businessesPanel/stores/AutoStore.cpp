/*
 * Sets up ResourcesStore as the car shop: the base constructor gets the star cost and the row's
 * colours and builds the row, then addDecoration() puts the scenery with its right-aligned sign
 * behind it.
 */
#include "gameDisplay/businessesPanel/stores/AutoStore.h"

#include "AppStrings.h"
#include "gameDisplay/GameValues.h"

namespace gameDisplay::businessesPanel::stores {

AutoStore::AutoStore(double width, std::vector<std::string> resourceTypes, double S,
                     engine::Counter& money, ResourceStorage& stock, engine::Counter& stars)
    : ResourcesStore(ID, width, std::move(resourceTypes), S, money, stock,
                     static_cast<int>(GameValues::AUTOSHOP_COST), stars, 0x3E505F, 1, 0x4786B2,
                     0x15202B) {
  addDecoration({0x5791BA, 0xD3F2FF, 0x617A91, 0x455565, "shopAuto", AppStrings::carShop.toString(),
                 0xFFFFFF, true});
}

}  // namespace gameDisplay::businessesPanel::stores
