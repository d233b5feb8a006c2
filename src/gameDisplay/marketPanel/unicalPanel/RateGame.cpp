/*
 * Shows an item without a price whose button opens the store page through the platform's URL call.
 * The saved flag is read and written back, but neither the look nor the touch depends on it.
 */
#include "gameDisplay/marketPanel/unicalPanel/RateGame.h"

#include "AppStrings.h"
#include "BuildSettings.h"
#include "engine/utils/Utf8Text.h"
#include "platform/Url.h"
#include "velora/PictureCache.h"
#include "velora/Texture.h"

namespace gameDisplay::marketPanel::unicalPanel {

RateGame::RateGame(double width) : UnicalBasis(width, ID, SHIFT) {
  changeBack(0xFCBE17);
  changeIcon(velora::PictureCache::get("iUnicalRate", 1.0, 2.0), 0.5);
  changeTitle(engine::utils::Utf8Text::toUpper(AppStrings::rateGameTitle.toString()), 0xFFFFFF);
  changeDescription(AppStrings::rateGameDescription.toString(), 0xFFF8AF);
  getButton().changeText(AppStrings::goToPlayMarket.toString());
}

void RateGame::onButtonTouch() { platform::Url::open(BuildSettings::STORE_PAGE_ADDRESS); }

platform::StoreValue RateGame::getDataArray() const { return platform::StoreList{isUsed_}; }

void RateGame::setDataArray(const platform::StoreValue& array) {
  const platform::StoreList* a = array.list();
  if (!a || a->empty()) return;
  // An empty list or an entry of another type leaves the flag as it was.
  if (const bool* b = (*a)[0].boolean()) isUsed_ = *b;
}

}  // namespace gameDisplay::marketPanel::unicalPanel
