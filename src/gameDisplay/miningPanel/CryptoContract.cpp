/*
 * Holds at most one purchase of a single coin and switches between buying and selling on each
 * touch. buy() turns the bid into whole coins and starts a countdown; the holding ends by a touch
 * or when the countdown runs out, both through sell(). While coins are held the contract listens
 * to the coin's price and refreshes ratio and profit. A finished deal is announced with DEAL after
 * the figures and labels are settled, so listeners can read the last operation. The coin and both
 * counters are held by reference and must outlive the contract.
 */
#include "gameDisplay/miningPanel/CryptoContract.h"

#include <cmath>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/storageSystem/SavedNumbers.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/utils/FiniteAmounts.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/NumberText.h"
#include "engine/utils/Rounding.h"
#include "gameDisplay/miningPanel/Cryptocurrency.h"
#include "gameDisplay/miningPanel/MiningPictures.h"
#include "gameDisplay/other/WidgetParts.h"

namespace gameDisplay::miningPanel {

using gameDisplay::other::WidgetParts;

namespace {
constexpr std::uint32_t kCardColor = 0xFFFFFF;
constexpr std::uint32_t kCardEdge = 0xE3DCCB;
constexpr std::uint32_t kInk = 0x3D3342;
constexpr std::uint32_t kBuyBand = 0x32A719;
constexpr std::uint32_t kSellBand = 0xFFD216;
constexpr double kPressedScale = 0.91;
constexpr double kPad = 6;
// The caption of the time left, two short lines beside the time.
constexpr double kTimeCaptionWidth = 44;

std::string large(double x) { return engine::utils::LargeNumbers::getLargeString(x); }

}  // namespace

CryptoContract::CryptoContract(Cryptocurrency& cryptocurrency, engine::Counter& bidCounter,
                               engine::Counter& moneyCounter)
    : engine::ui::AnimButton(*Main::animClock, WIDTH, HEIGHT),
      cryptocurrency_(cryptocurrency),
      bidCounter_(bidCounter),
      moneyCounter_(moneyCounter),
      autosaleTimer_(std::make_unique<velora::Timer>(1000, TIME_FOR_SALE)) {
  changeScale(kPressedScale);
  buildCard();
  autosaleTimer_->addEventListener(velora::Timer::TIMER, this, &CryptoContract::onAutosaleTick);
  autosaleTimer_->addEventListener(velora::Timer::TIMER_COMPLETE, this,
                                   &CryptoContract::onAutosaleComplete);
  getTouchDispetcher().addEventListener(engine::ui::TouchDispetcher::TOUCH, this,
                                        &CryptoContract::touch);
}

CryptoContract::~CryptoContract() {
  // The timer is stopped and every registration dropped before the members go, so no tick or price
  // update can reach a half-destroyed contract.
  autosaleTimer_->stop();
  autosaleTimer_->removeListenersOf(this);
  listenToCoin(false);
  getTouchDispetcher().removeListenersOf(this);
}

// Lays out the card once, back to front, since later children cover earlier ones. The figures set
// here are placeholders that refresh() and the timer overwrite.
void CryptoContract::buildCard() {
  velora::Sprite& layout = getLayout();

  auto card = std::make_shared<engine::ui::CanvasExtended>();
  card->beginFill(kCardEdge);
  card->drawRoundRectangle(0, 0, WIDTH, HEIGHT, 8);
  card->endFill();
  // The inner shape is inset by 1.5 on every side, so the edge colour below remains visible as a
  // border.
  card->beginFill(kCardColor);
  card->drawRoundRectangle(1.5, 1.5, WIDTH - 3, HEIGHT - 3, 7);
  card->endFill();
  card->setTouchable(false);
  layout.addChild(card);

  auto coin = std::make_shared<velora::Image>(MiningPictures::get(cryptocurrency_.getImg()));
  coin->setWidth(26);
  coin->setHeight(26);
  coin->setPosition(kPad, kPad);
  coin->setTouchable(false);
  layout.addChild(coin);

  const double right = kPad + 30;
  const double rightW = WIDTH - right - kPad;
  tfProfit_ = WidgetParts::label(rightW, 13, "+$ 0", AppFonts::MONEY_AND_STARS_ECOFONT, 11,
                                 PROFIT_COLOR, velora::HAlign::Right);
  tfProfit_->setPosition(right, kPad);
  layout.addChild(tfProfit_);
  tfCosts_ = WidgetParts::label(rightW, 12, "$ 0", AppFonts::MAIN_FONT, 9, 0x8A8290,
                                velora::HAlign::Right);
  tfCosts_->setPosition(right, kPad + 14);
  layout.addChild(tfCosts_);

  auto rule = std::make_shared<velora::Quad>(WIDTH - 2 * kPad, 1, kCardEdge);
  rule->setPosition(kPad, 38);
  rule->setTouchable(false);
  layout.addChild(rule);

  tfNum_ = WidgetParts::label(WIDTH - 2 * kPad, 14, "0 " + AppStrings::pc.toString(),
                              AppFonts::MONEY_AND_STARS_ECOFONT, 12, cryptocurrency_.getColor(),
                              velora::HAlign::Center);
  tfNum_->setPosition(kPad, 41);
  layout.addChild(tfNum_);

  tfRatio_ = WidgetParts::label(52, 24, "x1", AppFonts::X_MINING_FONT, 19, kInk);
  tfRatio_->setPosition(kPad, 53);
  layout.addChild(tfRatio_);
  auto graph = std::make_shared<velora::Image>(MiningPictures::get("iMiningGraph"));
  graph->setWidth(22);
  graph->setHeight(16);
  graph->setPosition(WIDTH - kPad - 22, 57);
  graph->setTouchable(false);
  layout.addChild(graph);

  tfName_ = WidgetParts::label(WIDTH - 2 * kPad, 13, cryptocurrency_.getName(), AppFonts::MAIN_FONT,
                               10, cryptocurrency_.getNameColor(), velora::HAlign::Center);
  tfName_->setPosition(kPad, 76);
  layout.addChild(tfName_);

  auto caption = WidgetParts::label(kTimeCaptionWidth, 22, AppStrings::leftTimeTitle.toString(),
                                    AppFonts::MAIN_FONT, 8, 0x8A8290);
  caption->setPosition(kPad, 89);
  layout.addChild(caption);
  tfTime_ = WidgetParts::label(WIDTH - 2 * kPad - kTimeCaptionWidth, 22, "0:00",
                               AppFonts::TIME_FONT, 13, kInk, velora::HAlign::Right);
  tfTime_->setPosition(kPad + kTimeCaptionWidth, 89);
  layout.addChild(tfTime_);

  // The band goes in before its caption, which would otherwise be covered. refresh() recolours
  // both when the contract changes between buying and selling.
  actionBand_ = std::make_shared<velora::Quad>(WIDTH - 2 * kPad, 20, kBuyBand);
  actionBand_->setPosition(kPad, HEIGHT - kPad - 20);
  actionBand_->setTouchable(false);
  layout.addChild(actionBand_);
  tfAction_ = WidgetParts::label(WIDTH - 2 * kPad, 20, AppStrings::buy.toString(),
                                 AppFonts::MAIN_FONT, 12, 0xFFFFFF, velora::HAlign::Center);
  tfAction_->setPosition(kPad, HEIGHT - kPad - 20);
  layout.addChild(tfAction_);
}

const std::string& CryptoContract::getCryptoName() const { return cryptocurrency_.getName(); }

double CryptoContract::getPotencialProfit() const {
  if (!isHolding()) return 0;
  // Today's value less what was paid: 3 coins bought for 900 are worth 1350 at a price of 450, a
  // profit of 450. At 250 the result is -150.
  return num_ * cryptocurrency_.getCost() - costs_;
}

// Belongs after setDataArray(), because it shows the restored figures and acts on a restored
// holding. The time left is not saved, so such a holding gets the full countdown again.
void CryptoContract::onStart() {
  refresh();
  if (!isHolding()) return;
  listenToCoin(true);
  autosaleTimer_->reset();
  autosaleTimer_->start();
  leftTime_ = TIME_FOR_SALE;
}

void CryptoContract::touch() {
  if (isHolding()) {
    lastOperation_.clear();
    // Price updates stop before the sale empties the figures they are compared with.
    listenToCoin(false);
    sell();
    // Cancels the pending autosale; left running, it would later sell an empty contract and
    // announce a second deal.
    autosaleTimer_->reset();
    leftTime_ = 0;
    tfTime_->setText("0:00");
    refresh();
    dispatchEventWith(DEAL);
    return;
  }
  buy();
}

void CryptoContract::buy() {
  // An empty operation marks a purchase that did not happen, and the check at the end then sends
  // no DEAL.
  lastOperation_.clear();
  const double price = cryptocurrency_.getCost();
  // Only whole coins are bought, and the rest of the bid is not spent: a bid of 1000 at a price of
  // 300 buys 3 coins for 900. A bid of 200 buys none.
  double coins = std::floor(bidCounter_.getNumber() / price);
  double cost = coins * price;
  // The order matters: getSome() takes the money, so it is asked only once there is at least one
  // coin to pay for.
  if (coins >= 1 && moneyCounter_.getSome(cost)) {
    num_ = coins;
    costs_ = cost;
    buyCost_ = price;
    lastOperation_ = BUY_OPERATION;
    lastOperationAmount_ = cost;
    listenToCoin(true);
    // Resetting first begins the count anew, as onAutosaleTick() derives the time left from it and
    // an earlier autosale leaves it run out.
    autosaleTimer_->reset();
    autosaleTimer_->start();
    leftTime_ = TIME_FOR_SALE;
  }
  refresh();
  if (!lastOperation_.empty()) dispatchEventWith(DEAL);
}

// Pays at the current price and empties the holding; callers stop the coin listener and refresh
// the labels themselves.
void CryptoContract::sell() {
  const double price = cryptocurrency_.getCost();
  lastOperation_ = SELL_OPERATION;
  lastOperationAmount_ = engine::utils::finiteProduct(num_, price);
  // Worked out before buyCost_ is cleared below. Bought at 300 and sold at 450 gives 1.5.
  lastOperationMult_ = engine::utils::nearestTenth(price / buyCost_);
  moneyCounter_.addSome(lastOperationAmount_);
  num_ = 0;
  costs_ = 0;
  buyCost_ = EMPTY_BUY_COST;
}

void CryptoContract::refresh() {
  if (isHolding()) {
    tfAction_->setText(AppStrings::sell.toString());
    tfAction_->setColor(SELL_LABEL_COLOR);
    actionBand_->setColor(kSellBand);
  } else {
    tfAction_->setText(AppStrings::buy.toString());
    tfAction_->setColor(0xFFFFFF);
    actionBand_->setColor(kBuyBand);
  }
  tfNum_->setText(large(num_) + " " + AppStrings::pc.toString());
  tfCosts_->setText(large(costs_));
  refreshMoving();
}

// Updates just the figures that follow the price, so a price change need not rewrite the button,
// count and costs. It divides by buyCost_, hence the early return when nothing is held.
void CryptoContract::refreshMoving() {
  if (!isHolding()) {
    tfRatio_->setText("x1");
    tfProfit_->setText("+$ 0");
    tfProfit_->setColor(PROFIT_COLOR);
    return;
  }
  tfRatio_->setText("x" + engine::utils::numberText(
                              engine::utils::nearestTenth(cryptocurrency_.getCost() / buyCost_)));
  const double d = getPotencialProfit();
  if (d > 0) {
    tfProfit_->setText("+$ " + large(d));
    tfProfit_->setColor(PROFIT_COLOR);
  } else {
    // The minus sign stands before the dollar sign, so the amount itself is formatted without one.
    tfProfit_->setText("-$ " + large(std::fabs(d)));
    tfProfit_->setColor(LOSS_COLOR);
  }
}

void CryptoContract::listenToCoin(bool listen) {
  // Keeps one registration at a time and lets callers, the destructor among them, ask for either
  // state without checking the current one.
  if (listen == listening_) return;
  listening_ = listen;
  if (listen)
    cryptocurrency_.addEventListener(Cryptocurrency::UPDATED, this, &CryptoContract::onCoinUpdated);
  else
    cryptocurrency_.removeEventListener(Cryptocurrency::UPDATED, this,
                                        &CryptoContract::onCoinUpdated);
}

void CryptoContract::onCoinUpdated() { refreshMoving(); }

void CryptoContract::onAutosaleTick() {
  leftTime_ = TIME_FOR_SALE - autosaleTimer_->currentCount();
  tfTime_->setText(timeText(leftTime_));
}

// Ends the holding as a touch would, at whatever the price is now, whether that means profit or
// loss.
void CryptoContract::onAutosaleComplete() {
  listenToCoin(false);
  sell();
  leftTime_ = 0;
  tfTime_->setText("0:00");
  refresh();
  dispatchEventWith(DEAL);
}

std::string CryptoContract::timeText(int seconds) {
  if (seconds < 0) seconds = 0;
  const int s = seconds % 60;
  // Seconds below ten get a leading zero: 125 becomes "2:05" and 60 becomes "1:00".
  return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

platform::StoreValue CryptoContract::getDataArray() const {
  // The order is the save format: setDataArray() reads the same three positions back.
  return platform::StoreValue(platform::StoreList{num_, costs_, buyCost_});
}

void CryptoContract::setDataArray(const platform::StoreValue& array) {
  const auto* list = array.list();
  if (!list) return;
  // Read as far as it goes; a damaged figure keeps what stands, so no NaN reaches the money.
  auto read = [&](std::size_t i, double& into, bool positive) {
    const double* v = engine::storageSystem::amountAt(*list, i);
    if (v && engine::storageSystem::accepted(!positive || *v > 0)) into = *v;
  };
  read(0, num_, false);
  read(1, costs_, false);
  // The purchase price must be above zero because sell() and refreshMoving() divide by it; the
  // count and costs may be zero for an empty contract.
  read(2, buyCost_, true);
}

}  // namespace gameDisplay::miningPanel
