/*
 * Holds one amount and stores each accepted change before notifying, so listeners read the new
 * number.
 */
#include "engine/Counter.h"

#include <cmath>

#include "engine/utils/FiniteAmounts.h"

namespace engine {

void Counter::setNumber(double n) {
  number_ = n;
  dispatchEventWith(NUMBER_CHANGED);
}

void Counter::addSome(double n) {
  if (!(n > 0) || !std::isfinite(n)) return;
  number_ = utils::finiteSum(number_, n);
  dispatchEventWith(NUMBER_CHANGED);
}

bool Counter::getSome(double n) {
  if (!(n >= 0) || !std::isfinite(n)) return false;
  // Negated so a NaN balance also refuses; spending 5 from 5 leaves 0.
  if (!(number_ >= n)) return false;
  number_ -= n;
  dispatchEventWith(NUMBER_CHANGED);
  return true;
}

}  // namespace engine
