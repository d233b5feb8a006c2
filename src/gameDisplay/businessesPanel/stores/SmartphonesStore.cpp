/*
 * Sets up ResourcesStore as the smartphone shop: the base constructor gets the star cost and the
 * row's colours and builds the row, then addDecoration() puts the scenery with its centred sign
 * behind it.
 */
#include "gameDisplay/businessesPanel/stores/SmartphonesStore.h"

#include "AppStrings.h"
#include "gameDisplay/GameValues.h"

namespace gameDisplay::businessesPanel::stores {

SmartphonesStore::SmartphonesStore(double width, std::vector<std::string> resourceTypes, double S,
                                   engine::Counter& money, ResourceStorage& stock,
                                   engine::Counter& stars)
    : ResourcesStore(ID, width, std::move(resourceTypes), S, money, stock,
                     static_cast<int>(GameValues::SMARTSHOP_COST), stars, 0x1BDE00, 1, 0xFF851F,
                     0x2B1E15) {
  addDecoration({0xFF7E12, 0xFFF9DE, 0x444E66, 0x32384A, "shopSmartphones",
                 AppStrings::smartShop.toString(), 0xFF8A34, false});
}

}  // namespace gameDisplay::businessesPanel::stores
