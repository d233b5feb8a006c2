/*
 * Keeps a copy of the money counter's number, read once at start and again on each NUMBER_CHANGED
 * event, until onStop or the destructor unsubscribes it.
 */
#include "gameDisplay/MoneyStatistics.h"

namespace gameDisplay {

MoneyStatistics::~MoneyStatistics() { onStop(); }

void MoneyStatistics::onStart() {
  curCapital_ = money_.getNumber();
  money_.addEventListener(engine::Counter::NUMBER_CHANGED, this, &MoneyStatistics::onMoneyChanged);
}

void MoneyStatistics::onStop() {
  money_.removeEventListener(engine::Counter::NUMBER_CHANGED, this,
                             &MoneyStatistics::onMoneyChanged);
}

void MoneyStatistics::onMoneyChanged() { curCapital_ = money_.getNumber(); }

}  // namespace gameDisplay
