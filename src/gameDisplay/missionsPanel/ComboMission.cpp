/*
 * Runs a mission as a sequence of stages that share one row. While the launch condition is unmet,
 * a started mission watches the board and announces itself once the threshold is reached; create
 * then builds the row and enters the saved stage. Entering a stage rewrites the texts and prize,
 * tests the target at once and listens for changes only if it is still unmet. A met stage swaps
 * the progress bar for the Ok button, and the tap pays the prize and enters the next stage, until
 * none is left and the mission asks to be removed from the panel.
 */
#include "gameDisplay/missionsPanel/ComboMission.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "AppStrings.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/storageSystem/SavedNumbers.h"
#include "engine/utils/LargeNumbers.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/missionsPanel/MissionAssets.h"
#include "gameDisplay/other/ProgressBar.h"
#include "velora/TextField.h"

namespace gameDisplay::missionsPanel {

using engine::utils::LargeNumbers;

namespace {
constexpr double kBarWidth = 42;
}

ComboMission::ComboMission(
    std::string id, double width, engine::Counter& money, engine::Counter& stars,
    engine::Informator& board,
    engine::gameFeatures::notificationDirector::NotificationDirector& banners,
    engine::gameFeatures::animations::ExpansionAndMoving& burst, LevelAndXp* levelAndXp)
    : Mission(std::move(id), width, money, stars, banners, burst, &board, levelAndXp) {}

// The board and the money counter may still hold listeners pointing at this object, so both must
// be alive here. After destroy the two calls do nothing, because the flags are already cleared.
ComboMission::~ComboMission() {
  stopListening();
  stopLaunchWatch();
}

void ComboMission::setTexts(const AppString& title, const AppString& description,
                            std::shared_ptr<velora::Texture> picture, std::uint32_t color) {
  title_ = title;
  description_ = description;
  picture_ = std::move(picture);
  color_ = color;
}

void ComboMission::setPrize(std::vector<double> money, int stars,
                            std::optional<std::vector<int>> xp) {
  moneyPrizes_ = std::move(money);
  starsPrize_ = stars;
  xpPrizes_ = std::move(xp);
}

void ComboMission::addTarget(const std::string& name, std::vector<double> values,
                             const std::string& comparison) {
  targetName_ = name;
  targets_ = std::move(values);
  comparison_ = comparison;
}

// Clears creatable_, so saved data must be restored after this call or a launch already reached is
// forgotten.
void ComboMission::setLaunchCondition(const std::string& name, double threshold,
                                      const std::string& comparison) {
  launchName_ = name;
  launchThreshold_ = threshold;
  launchComparison_ = comparison;
  creatable_ = false;
}

// A mission that is already creatable sends no event from here. The number is read before
// listening, since a threshold passed earlier may bring no further change.
void ComboMission::onStart() {
  if (creatable_ || launchListening_) return;
  if (board_->getNumber(launchName_) >= launchThreshold_) {
    creatable_ = true;
    sendReadyToCreate();
    return;
  }
  launchListening_ = true;
  board_->addEventListener(launchName_, this, &ComboMission::testLaunch);
}

// Ends the launch watch alone: a created mission goes on following its target while stopped.
void ComboMission::onStop() { stopLaunchWatch(); }

void ComboMission::testLaunch() {
  if (board_->getNumber(launchName_) < launchThreshold_) return;
  stopLaunchWatch();
  creatable_ = true;
  sendReadyToCreate();
}

void ComboMission::stopLaunchWatch() {
  if (!launchListening_) return;
  launchListening_ = false;
  board_->removeEventListener(launchName_, this, &ComboMission::testLaunch);
}

// The bar must exist before enterStage, which places it and updates it. The description stays
// empty here because enterStage fills in both texts.
void ComboMission::create() {
  if (created_) throw std::logic_error("create() вызывается дважды. Id: " + getId());
  created_ = true;
  stopLaunchWatch();
  MissionAssets::init();
  buildRowTop(width_, picture_, title_.toString(), "", color_);
  bar_ = std::make_shared<other::ProgressBar>(kBarWidth, 12, color_);
  bar_->setTouchable(false);
  addChild(bar_);
  enterStage(stage_);
}

// Also serves a restored stage. An index equal to the number of stages, or a mission without
// targets, ends the chain here before any target is read.
void ComboMission::enterStage(int k) {
  stage_ = k;
  if (k >= getStagesCount()) {
    stage_ = getStagesCount();
    fullyComplete_ = true;
    sendRemoveFromPanel();
    return;
  }
  // Both flags belong to the current stage and must be cleared before testTarget, which returns at
  // once while completed_ is set.
  completed_ = false;
  prizeReceived_ = false;
  const auto at = static_cast<std::size_t>(k);
  // Stage 0 of a mission titled "Miner" reads "Miner 1".
  changeRowTexts(title_.toString() + " " + std::to_string(k + 1),
                 description_.replace(LargeNumbers::getLargeString(targets_[at])));
  if (prizeLine_) prizeLine_->removeFromParent();
  std::string xp;
  // A prize list shorter than the chain is allowed: later stages show no XP and a money prize of
  // 0, and onOkTouched pays by the same rule.
  if (xpPrizes_ && at < xpPrizes_->size()) xp = "+" + std::to_string((*xpPrizes_)[at]) + " XP";
  const double money = at < moneyPrizes_.size() ? moneyPrizes_[at] : 0;
  prizeLine_ = makePrizeLine("$ " + LargeNumbers::getLargeString(money), starsPrize_, xp);
  const double bottom = descriptionField()->y() + descriptionField()->height();
  prizeLine_->setPosition(std::round((width_ - prizeLine_->width()) / 2), bottom + 4);
  addChild(prizeLine_);
  // The row height must be settled first, because placeRight centres the bar in it.
  fitRow(prizeLine_->y() + prizeLine_->height() + 10);
  placeRight(*bar_, kBarWidth);

  // A target may be met already on entry; stageMet has then run and no listener is needed.
  testTarget();
  if (completed_) return;
  listening_ = true;
  if (targetName_ == MONEY_TARGET)
    money_->addEventListener(engine::Counter::NUMBER_CHANGED, this, &ComboMission::testTarget);
  else
    board_->addEventListener(targetName_, this, &ComboMission::testTarget);
}

// For 30 out of 120 the bar stands at 0.25; a target of zero or less counts as full, which avoids
// a division by zero.
void ComboMission::testTarget() {
  if (completed_ || fullyComplete_) return;
  const double target = targets_[static_cast<std::size_t>(stage_)];
  if (targetName_ != MONEY_TARGET) {
    const double v = board_->getNumber(targetName_);
    bar_->changeProgress(target > 0 ? v / target : 1);
    bar_->changeText(LargeNumbers::getLargeString(v, "K", false) + " " +
                     AppStrings::outOf.toString() + " " +
                     LargeNumbers::getLargeString(target, "K", false));
  }
  if (isTargetMet(targetName_, target, comparison_, *money_, *board_)) stageMet();
}

// Just one of the two listeners was added, but both removals are made so that the target's kind
// need not be checked again.
void ComboMission::stopListening() {
  if (!listening_) return;
  listening_ = false;
  money_->removeEventListener(engine::Counter::NUMBER_CHANGED, this, &ComboMission::testTarget);
  board_->removeEventListener(targetName_, this, &ComboMission::testTarget);
}

// Listening stops first, so further changes, including the prize money itself, cannot complete the
// stage twice.
void ComboMission::stageMet() {
  stopListening();
  completed_ = true;
  bar_->setVisible(false);
  showOkButton();
  postBanner(*banners_, title_.toString(), picture_, color_);
  sendComplete();
}

// The prize is paid before enterStage replaces the prize line, because the flying stars start from
// the star in the old one.
void ComboMission::onOkTouched() {
  if (!isPrizeAwaits()) return;
  hideOkButton();
  bar_->setVisible(true);
  const auto at = static_cast<std::size_t>(stage_);
  payPrize(at < moneyPrizes_.size() ? moneyPrizes_[at] : 0, starsPrize_,
           xpPrizes_ && at < xpPrizes_->size() ? (*xpPrizes_)[at] : 0);
  // Set before the event, so that its listeners no longer see a prize waiting.
  prizeReceived_ = true;
  sendReceivePrize();
  enterStage(stage_ + 1);
}

// A stage that is met but unpaid is not recorded as such; after a restart enterStage tests its
// target again.
platform::StoreValue ComboMission::getDataArray() const {
  return platform::StoreList{static_cast<double>(stage_), fullyComplete_, creatable_};
}

// Needs the targets to be set already, as they bound the stage. Missing or non-boolean flags leave
// the current values.
void ComboMission::setDataArray(const platform::StoreValue& array) {
  const auto* list = array.list();
  if (!list) return;
  // A damaged stage is kept inside the chain, so a restart can never index past its targets: one
  // past the last is brought back to it, one below the first is damage.
  if (const double* s = engine::storageSystem::numberAt(*list, 0))
    stage_ = engine::storageSystem::wholeIn(*s, 0, getStagesCount(), stage_);
  if (list->size() > 1 && (*list)[1].boolean()) fullyComplete_ = *(*list)[1].boolean();
  if (list->size() > 2 && (*list)[2].boolean()) creatable_ = *(*list)[2].boolean();
}

// The listeners go first, so no event can reach the bar or the button once they are torn down.
void ComboMission::destroy() {
  stopListening();
  stopLaunchWatch();
  destroyOkButton();
  if (bar_) bar_->destroy();
  Mission::destroy();
}

}  // namespace gameDisplay::missionsPanel
