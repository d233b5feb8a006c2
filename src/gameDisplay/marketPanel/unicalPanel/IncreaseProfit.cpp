/*
 * Sells a profit raise that can be bought repeatedly: a paid touch passes PERCENT to the
 * businesses panel. The item keeps no count or bought flag, so its button, price and texts stay as
 * the constructor set them.
 */
#include "gameDisplay/marketPanel/unicalPanel/IncreaseProfit.h"

#include "AppStrings.h"
#include "engine/Counter.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/SoundsNames.h"
#include "velora/PictureCache.h"
#include "velora/Texture.h"

namespace gameDisplay::marketPanel::unicalPanel {

// businessesPanel may be null; the item is still built, but its button then does nothing. The
// counter is held by reference and must outlive the item.
IncreaseProfit::IncreaseProfit(double width, int price, engine::Counter& stars, PlaySound playSound,
                               BusinessesPanel* businessesPanel)
    : UnicalBasis(width),
      price_(price),
      stars_(stars),
      playSound_(std::move(playSound)),
      businessesPanel_(businessesPanel) {
  changeIcon(velora::PictureCache::get("iUnicalProfit", 1.0, 2.0), 0.5);
  changeCost(std::to_string(price), -1, STARS_COST_TYPE);
  changeTitle(engine::utils::Utf8Text::toUpper(AppStrings::increaseProfitTitle.toString()),
              0x19CF71);
  changeDescription(AppStrings::increaseProfitDescription.replace(PERCENT));
  getButton().changeText(AppStrings::buy.toString());
}

void IncreaseProfit::onButtonTouch() {
  // Without businesses there is nothing to raise, so no stars are taken either.
  if (!businessesPanel_ || !stars_.getSome(price_)) return;
  // Reached only after the stars were taken, so a refused purchase is silent.
  if (playSound_) playSound_(SoundsNames::CASH_REGISTER);
  businessesPanel_->increaseProfit(PERCENT);
}

}  // namespace gameDisplay::marketPanel::unicalPanel
