/*
 * Sells a one-time upgrade for stars: the purchase sets BEST_PRICE_LIGHT to 1 in the informator
 * and hides the button. Only the bought flag is saved. Loading it has no visible effect by itself;
 * onStart applies it, so saved data must be loaded before onStart.
 */
#include "gameDisplay/marketPanel/unicalPanel/BestPrice.h"

#include "AppStrings.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/SoundsNames.h"
#include "velora/PictureCache.h"
#include "velora/Texture.h"

namespace gameDisplay::marketPanel::unicalPanel {

BestPrice::BestPrice(double width, int price, engine::Counter& stars, PlaySound playSound,
                     engine::Informator& informator)
    : UnicalBasis(width, ID),
      price_(price),
      stars_(stars),
      playSound_(std::move(playSound)),
      informator_(informator) {
  changeIcon(velora::PictureCache::get("iUnicalBestPrice", 1.0, 2.0), 0.5);
  changeCost(std::to_string(price), -1, STARS_COST_TYPE);
  changeTitle(engine::utils::Utf8Text::toUpper(AppStrings::bestPrice.toString()), 0x19CF71);
  changeDescription(AppStrings::bestPriceDescr.toString());
  getButton().changeText(AppStrings::buy.toString());
}

void BestPrice::onStart() {
  if (!isBought_) return;
  informator_.changeValue(InformatorNames::BEST_PRICE_LIGHT, 1.0);
  getButton().setVisible(false);
}

void BestPrice::onButtonTouch() {
  // The flag is tested first, so a second touch takes no stars. A refused payment leaves
  // everything as it was.
  if (isBought_ || !stars_.getSome(price_)) return;
  isBought_ = true;
  if (playSound_) playSound_(SoundsNames::CASH_REGISTER);
  informator_.changeValue(InformatorNames::BEST_PRICE_LIGHT, 1.0);
  getButton().setVisible(false);
}

platform::StoreValue BestPrice::getDataArray() const { return platform::StoreList{isBought_}; }

void BestPrice::setDataArray(const platform::StoreValue& array) {
  const platform::StoreList* a = array.list();
  if (!a || a->empty()) return;
  // An entry that is not a boolean leaves the flag at its current value.
  if (const bool* b = (*a)[0].boolean()) isBought_ = *b;
}

}  // namespace gameDisplay::marketPanel::unicalPanel
