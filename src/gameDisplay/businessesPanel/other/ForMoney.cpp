/*
 * Sets a word and a price side by side. The constructor builds both text fields, and a changeNum
 * call rewrites the price and places it again after the word, so contentWidth should be read once
 * changeNum has run.
 */
#include "gameDisplay/businessesPanel/other/ForMoney.h"

#include "AppFonts.h"
#include "AppStrings.h"
#include "engine/utils/LargeNumbers.h"

namespace gameDisplay::businessesPanel::other {

ForMoney::ForMoney(double /*width*/, double height) {
  tfFor_ = std::make_shared<velora::TextField>(10, height, AppStrings::forText.toString(),
                                               AppFonts::NEW_MAIN_FONT, 10, 0xffffff);
  // Autosizing makes width() follow the text instead of the 10 passed above; the price's x is
  // computed from that width.
  tfFor_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  tfFor_->setAlpha(84.0 / 255);
  // "for" sits a unit higher than the price, so both read on one line.
  tfFor_->setY(-1);
  addChild(tfFor_);
  tfPrice_ = std::make_shared<velora::TextField>(10, height, "", AppFonts::MONEY_AND_STARS_ECOFONT,
                                                 11, 0xFFC41F);
  tfPrice_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  tfPrice_->setHAlign(velora::HAlign::Left);
  tfPrice_->setX(tfFor_->width() + GAP);
  addChild(tfPrice_);
  setTouchable(false);
}

void ForMoney::changeNum(double amount) {
  tfPrice_->setText("$ " + engine::utils::LargeNumbers::getLargeString(amount, "M"));
  tfPrice_->setX(tfFor_->width() + GAP);
}

double ForMoney::contentWidth() const { return tfPrice_->x() + tfPrice_->width(); }

}  // namespace gameDisplay::businessesPanel::other
