/*
 * Sells a repeatable upgrade whose strength and price both grow with each purchase. clickTime_ and
 * starCost_ are the whole state: they are saved as a pair, shown by showState and, for the time,
 * published to the informator. Loading refreshes only the item's texts; onStart publishes the
 * loaded time, so it must follow setDataArray.
 */
#include "gameDisplay/marketPanel/unicalPanel/HandBonus.h"

#include <cmath>

#include "AppStrings.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/storageSystem/SavedNumbers.h"
#include "engine/utils/Rounding.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/SoundsNames.h"
#include "velora/PictureCache.h"
#include "velora/Texture.h"

namespace gameDisplay::marketPanel::unicalPanel {

HandBonus::HandBonus(double width, int price, engine::Counter& stars, PlaySound playSound,
                     engine::Informator& informator)
    : UnicalBasis(width, ID),
      stars_(stars),
      playSound_(std::move(playSound)),
      informator_(informator),
      starCost_(price) {
  changeIcon(velora::PictureCache::get("iUnicalHand", 1.0, 2.0), 0.5);
  changeTitle(engine::utils::Utf8Text::toUpper(AppStrings::clickPowerTitle.toString()), 0xFCB417);
  getButton().changeText(AppStrings::buy.toString());
  showState();
}

void HandBonus::onStart() {
  // The total is published, not the step, so a repeated start does not add to it.
  informator_.changeValue(InformatorNames::CLICK_TIME, clickTime_);
  showState();
}

void HandBonus::onButtonTouch() {
  if (!stars_.getSome(starCost_)) return;
  if (playSound_) playSound_(SoundsNames::CASH_REGISTER);
  clickTime_ += CLICK_TIME_STEP;
  // Raised only after the old price was paid. From 0.5 and a price of 10, two purchases cost 10
  // and 12 and leave 1.5 and 14.
  starCost_ += COST_STEP;
  showState();
  informator_.changeValue(InformatorNames::CLICK_TIME, clickTime_);
}

platform::StoreValue HandBonus::getDataArray() const {
  return platform::StoreList{clickTime_, starCost_};
}

void HandBonus::setDataArray(const platform::StoreValue& array) {
  const platform::StoreList* a = array.list();
  if (!a || a->empty()) return;
  // A damaged entry keeps the default rather than putting no number on the board.
  if (const double* t = engine::storageSystem::amountAt(*a, 0)) clickTime_ = *t;
  // The entries are read separately, so a bad cost does not discard a good time. The current cost
  // is passed as the fallback.
  if (const double* c = engine::storageSystem::amountAt(*a, 1))
    starCost_ =
        engine::storageSystem::wholeIn(*c, 0, engine::storageSystem::MAX_SAVED_COUNT, starCost_);
  showState();
}

void HandBonus::showState() {
  changeCost(std::to_string(starCost_), -1, STARS_COST_TYPE);
  changeDescription(AppStrings::clickPowerDescription.replace(clickTime_));
}

}  // namespace gameDisplay::marketPanel::unicalPanel
