/*
 * Listens to the counter from start() to stop() and, on a change at or above the needed amount,
 * sets the condition true; it never sets it back to false.
 */
#include "gameDisplay/storyDirector/conditions/NeedMoney.h"

namespace gameDisplay::storyDirector::conditions {

NeedMoney::NeedMoney(engine::Counter& moneyCounter, double needMoney)
    : money_(&moneyCounter), needMoney_(needMoney) {}

NeedMoney::~NeedMoney() { stop(); }

void NeedMoney::start() {
  if (money_)
    money_->addEventListener(engine::Counter::NUMBER_CHANGED, this, &NeedMoney::onMoneyChanged);
}

void NeedMoney::stop() {
  if (money_)
    money_->removeEventListener(engine::Counter::NUMBER_CHANGED, this, &NeedMoney::onMoneyChanged);
}

void NeedMoney::destroy() {
  // Stops first, since stop() needs the pointer; the destructor's later stop() then finds null.
  stop();
  money_ = nullptr;
  Condition::destroy();
}

void NeedMoney::onMoneyChanged() {
  if (money_ && money_->getNumber() >= needMoney_) changeState(true);
}

}  // namespace gameDisplay::storyDirector::conditions
