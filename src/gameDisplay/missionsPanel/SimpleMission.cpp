/*
 * Carries a mission with a single target from waiting to paid. Texts, prize, target and saved
 * flags have to be set before create, which builds the row once and picks its state from those
 * flags. While the target is unmet, a change event of the money counter or the board runs test;
 * once the target holds, complete shows the Ok button, and a tap on it pays the prize.
 */
#include "gameDisplay/missionsPanel/SimpleMission.h"

#include <cmath>

#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/utils/LargeNumbers.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/missionsPanel/MissionAssets.h"

namespace gameDisplay::missionsPanel {

using engine::utils::LargeNumbers;

SimpleMission::SimpleMission(
    std::string id, double width, engine::Counter& money, engine::Counter& stars,
    engine::Informator& board,
    engine::gameFeatures::notificationDirector::NotificationDirector& banners,
    engine::gameFeatures::animations::ExpansionAndMoving& burst, LevelAndXp* levelAndXp)
    : Mission(std::move(id), width, money, stars, banners, burst, &board, levelAndXp) {}

// The counter or the board may still hold this object as a listener, so a mission dropped without
// destroy has to leave them here.
SimpleMission::~SimpleMission() { stopListening(); }

void SimpleMission::setTexts(const std::string& title, const std::string& description,
                             std::shared_ptr<velora::Texture> picture, std::uint32_t color) {
  title_ = title;
  description_ = description;
  picture_ = std::move(picture);
  color_ = color;
}

void SimpleMission::setPrize(double money, int stars, int xp) {
  prizeMoney_ = money;
  prizeStars_ = stars;
  prizeXp_ = xp;
}

void SimpleMission::addTarget(const std::string& name, double value,
                              const std::string& comparison) {
  targetName_ = name;
  targetValue_ = value;
  comparison_ = comparison;
}

void SimpleMission::create() {
  if (created_) return;
  created_ = true;
  MissionAssets::init();
  const double bottom = buildRowTop(width_, picture_, title_, description_, color_);
  // No experience gives an empty text; 50 gives "+50 XP".
  const std::string xp = prizeXp_ != 0 ? "+" + std::to_string(prizeXp_) + " XP" : "";
  auto prize =
      makePrizeLine("$ " + LargeNumbers::getLargeString(prizeMoney_, "M"), prizeStars_, xp);
  prize->setPosition(std::round((width_ - prize->width()) / 2), bottom + 4);
  addChild(prize);
  fitRow(prize->y() + prize->height() + 10);

  // A restored state returns before the target test, so a finished mission neither posts its
  // banner again nor starts listening.
  if (completed_ && prizeReceived_) {
    showMark(MissionAssets::tComplete);
    return;
  }
  if (completed_) {
    showOkButton();
    return;
  }
  showMark(MissionAssets::tNoComplete);
  // The target may already hold, and then no later change event is needed to complete the mission.
  if (isTargetMet(targetName_, targetValue_, comparison_, *money_, *board_)) {
    complete();
    return;
  }
  listening_ = true;
  // A board target uses its own name as the event type, while money has one fixed event on its
  // counter.
  if (targetName_ == MONEY_TARGET)
    money_->addEventListener(engine::Counter::NUMBER_CHANGED, this, &SimpleMission::test);
  else
    board_->addEventListener(targetName_, this, &SimpleMission::test);
}

void SimpleMission::test() {
  if (completed_) return;
  if (!isTargetMet(targetName_, targetValue_, comparison_, *money_, *board_)) return;
  stopListening();
  complete();
}

void SimpleMission::stopListening() {
  if (!listening_) return;
  listening_ = false;
  money_->removeEventListener(engine::Counter::NUMBER_CHANGED, this, &SimpleMission::test);
  board_->removeEventListener(targetName_, this, &SimpleMission::test);
}

void SimpleMission::complete() {
  // Set before the button and the event, so that isPrizeAwaits already answers true to whoever
  // handles COMPLETE.
  completed_ = true;
  showMark(nullptr);
  showOkButton();
  postBanner(*banners_, title_, picture_, color_);
  sendComplete();
}

void SimpleMission::onOkTouched() {
  // Keeps a second tap from paying twice.
  if (!isPrizeAwaits()) return;
  payPrize(prizeMoney_, prizeStars_, prizeXp_);
  // Marked before the event goes out, so a listener that saves at once gets both flags as true.
  prizeReceived_ = true;
  sendReceivePrize();
  destroyOkButton();
  showMark(MissionAssets::tComplete);
}

platform::StoreValue SimpleMission::getDataArray() const {
  // The order matters: setDataArray reads completion at index 0 and the received prize at index 1.
  return platform::StoreList{completed_, prizeReceived_};
}

void SimpleMission::setDataArray(const platform::StoreValue& array) {
  const auto* list = array.list();
  if (!list) return;
  // An entry that is absent or not a boolean leaves its flag as it was.
  if (list->size() > 0 && (*list)[0].boolean()) completed_ = *(*list)[0].boolean();
  if (list->size() > 1 && (*list)[1].boolean()) prizeReceived_ = *(*list)[1].boolean();
  // A received prize without completion cannot happen; a damaged save is read as not received.
  if (!completed_) prizeReceived_ = false;
}

void SimpleMission::destroy() {
  stopListening();
  destroyOkButton();
  Mission::destroy();
}

}  // namespace gameDisplay::missionsPanel
