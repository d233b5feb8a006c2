/*
 * Draws a coin's price history as bars and marks the price its contract was bought at. The
 * constructor builds the whole picture once and subscribes to the coin; after that, each UPDATED
 * event makes onUpdate resize the same bars and move the same line. The coin supplies the rate and
 * the history, the contract the buy price, so a new purchase shows here at the coin's next update.
 */
#include "gameDisplay/miningPanel/CryptoDisplay.h"

#include <algorithm>

#include "AppFonts.h"
#include "engine/utils/ColorChanger.h"
#include "engine/utils/LargeNumbers.h"
#include "gameDisplay/miningPanel/CryptoContract.h"
#include "gameDisplay/miningPanel/Cryptocurrency.h"

namespace gameDisplay::miningPanel {

namespace {
constexpr double kBarGap = 1;
}

// Bars start with no height and the line hidden, and the rate holds a placeholder until the first
// UPDATED event.
CryptoDisplay::CryptoDisplay(double width, double height, Cryptocurrency& cryptocurrency,
                             CryptoContract& contract)
    : cryptocurrency_(cryptocurrency), contract_(contract), width_(width), height_(height) {
  setTouchable(false);
  auto back = std::make_shared<velora::Quad>(width, height, 0x000000);
  back->setAlpha(0.25);
  addChild(back);

  // With a width of 111 and 20 bars a step is 5.55, so a bar is 4.55 wide with half a unit free on
  // either side.
  const double step = width / BARS;
  for (int k = 0; k < BARS; ++k) {
    auto bar = std::make_shared<velora::Quad>(step - kBarGap, 0, cryptocurrency.getColor());
    bar->setPosition(k * step + kBarGap / 2, height);
    addChild(bar);
    aLines_[k] = bar;
  }

  buyLine_ = std::make_shared<velora::Quad>(
      width, 1, engine::utils::ColorChanger::changeBrightness(cryptocurrency.getColor(), 1.75));
  buyLine_->setVisible(false);
  addChild(buyLine_);

  auto name =
      std::make_shared<velora::TextField>(LABELS_WIDTH, height / 2, cryptocurrency.getName(),
                                          AppFonts::MAIN_FONT, 8, cryptocurrency.getColor());
  name->setHAlign(velora::HAlign::Left);
  name->setPosition(width + 5, 0);
  addChild(name);
  tfRate_ = std::make_shared<velora::TextField>(LABELS_WIDTH, height / 2 + 2, "$ 250",
                                                AppFonts::MONEY_AND_STARS_ECOFONT, 11, 0xFFFFFF);
  tfRate_->setHAlign(velora::HAlign::Left);
  tfRate_->setPosition(width + 5, height / 2 - 1);
  addChild(tfRate_);

  cryptocurrency.addEventListener(Cryptocurrency::UPDATED, this, &CryptoDisplay::onUpdate);
}

// The coin outlives this monitor and would otherwise go on calling a destroyed object.
CryptoDisplay::~CryptoDisplay() { cryptocurrency_.removeListenersOf(this); }

// For prices from 100 to 200, a price of 150 gives 0.1 + 0.5 * 0.8 = 0.5 of the height.
double CryptoDisplay::heightOf(double price, double min, double max) const {
  const double range = max - min;
  // A history of equal prices has no range: it stands in the middle.
  const double share = range > 0 ? LOW + (price - min) / range * (HIGH - LOW) : (LOW + HIGH) / 2;
  return std::clamp(share, LOW, HIGH) * height_;
}

void CryptoDisplay::onUpdate() {
  tfRate_->setText("$ " + engine::utils::LargeNumbers::getLargeString(cryptocurrency_.getCost()));

  const auto& h = cryptocurrency_.getCosts();
  if (h.empty()) return;
  const auto [lo, hi] = std::minmax_element(h.begin(), h.end());
  const double min = *lo, max = *hi;
  // A history shorter than the row fills it from the left, and the bars beyond it keep their zero
  // height.
  for (std::size_t k = 0; k < h.size() && k < aLines_.size(); ++k) {
    const double barHeight = heightOf(h[k], min, max);
    aLines_[k]->setSize(aLines_[k]->quadWidth(), barHeight);
    aLines_[k]->setY(height_ - barHeight);
  }

  const double buyCost = contract_.getBuyCost();
  // The exact comparison relies on an empty contract holding this very constant.
  if (buyCost == CryptoContract::EMPTY_BUY_COST) {
    buyLine_->setVisible(false);
    return;
  }
  // A buy price outside the history rests on its edge. The outer cases also matter for a flat
  // history, where heightOf would answer the middle for any price.
  double lineHeight;
  if (buyCost < min)
    lineHeight = LOW * height_;
  else if (buyCost > max)
    lineHeight = HIGH * height_;
  else
    lineHeight = heightOf(buyCost, min, max);
  buyLine_->setY(height_ - lineHeight);
  buyLine_->setVisible(true);
}

}  // namespace gameDisplay::miningPanel
