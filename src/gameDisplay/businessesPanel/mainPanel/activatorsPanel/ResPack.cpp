/*
 * Fills in the fixed colours, icon and title of the two boosts.
 */
#include "gameDisplay/businessesPanel/mainPanel/activatorsPanel/ResPack.h"

#include "AppStrings.h"
#include "gameDisplay/businessesPanel/mainPanel/MainPanelPictures.h"

namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel {

ResPack ResPack::profit() {
  // Values follow the struct's field order. The title is a string taken now, so later text changes
  // do not reach it.
  return {0x98E137, 0x18925A, 0xEDF8E8, MainPanelPictures::get("iBoostProfit"),
          AppStrings::profit.toString()};
}

ResPack ResPack::speed() {
  return {0x5ABDFF, 0x0076C4, 0xE3F4FF, MainPanelPictures::get("iBoostSpeed"),
          AppStrings::speed.toString()};
}

}  // namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel
