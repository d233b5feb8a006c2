/*
 * Builds one loan offer as a single press button and turns a tap on it into the card's own TOUCH
 * event. The name, term, rate and colours are drawn once from the tariff. The lent and repaid sums
 * are rewritten through changeObtainCost(), which the constructor also uses for the first amount.
 */
#include "gameDisplay/bankPanel/TariffView.h"

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/utils/NumberText.h"
#include "gameDisplay/bankPanel/CardParts.h"
#include "gameDisplay/bankPanel/Credit.h"

namespace gameDisplay::bankPanel {

TariffView::TariffView(Tariff tariff, double obtainCost, double width)
    : tariff_(std::move(tariff)), width_(width) {
  // Read from the member, since the parameter has already been moved from. At least two colours
  // are needed: at() throws on a shorter list.
  const auto& colors = tariff_.getColors();
  button_ = std::make_shared<engine::ui::AnimButton>(*Main::animClock, width, HEIGHT);
  button_->changeScale(0.95);
  auto& lay = button_->getLayout();
  lay.addChild(CardParts::gradient(width, HEIGHT, colors.at(0), colors.at(1)));
  // A lighter head row for the name and the term.
  auto head = std::make_shared<velora::Quad>(width, 22, 0xFFFFFF);
  head->setAlpha(0.14);
  head->setTouchable(false);
  lay.addChild(head);

  auto name = std::make_shared<velora::TextField>(width - 80, 22, tariff_.getName(),
                                                  AppFonts::MISSION_TITLE_FONT, 11, 0xFFFFFF);
  name->setHAlign(velora::HAlign::Left);
  name->setPosition(9, 0);
  name->setTouchable(false);
  lay.addChild(name);
  // The field ends at width - 79 + 70 = width - 9, the same margin as the name has on the left.
  tfTime_ = std::make_shared<velora::TextField>(70, 22, Credit::getTimeText(tariff_.getTime()),
                                                AppFonts::CREDIT_TIME_FONT, 10, 0xFFFFFF);
  tfTime_->setHAlign(velora::HAlign::Right);
  tfTime_->setPosition(width - 79, 0);
  tfTime_->setTouchable(false);
  lay.addChild(tfTime_);

  const double col = width / 3;
  tfObtain_ = CardParts::column(lay, 0, 30, col, AppStrings::youWillReceive.toString());
  tfRate_ = CardParts::column(lay, col, 30, col, AppStrings::loanRate.toString());
  tfCost_ = CardParts::column(lay, 2 * col, 30, col, AppStrings::youReturn.toString());
  tfRate_->setText(engine::utils::numberText(tariff_.getLoanRate()) + " %");

  button_->getTouchDispetcher().on(engine::ui::TouchDispetcher::TOUCH,
                                   [this](velora::Event&) { dispatchEventWith(TOUCH); });
  addChild(button_);
  // Must come after the columns are made, because it writes into two of them.
  changeObtainCost(obtainCost);
}

void TariffView::changeObtainCost(double obtainCost) {
  obtainCost_ = obtainCost;
  // The sum is kept, so getCost() returns the same number that the card shows.
  cost_ = tariff_.getRepaymentSum(obtainCost);
  tfObtain_->setText(CardParts::money(obtainCost_));
  tfCost_->setText(CardParts::money(cost_));
}

void TariffView::destroy() { button_->destroy(); }

}  // namespace gameDisplay::bankPanel
