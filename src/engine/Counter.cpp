#include "engine/Counter.h"

#include <cmath>

namespace engine {

void Counter::setNumber(double n) {
  number_ = n;
  dispatchEventWith(NUMBER_CHANGED);
}

void Counter::addSome(double n) {
  if (!(n > 0) || !std::isfinite(n)) return;
  number_ += n;
  dispatchEventWith(NUMBER_CHANGED);
}

bool Counter::getSome(double n) {
  if (!(n >= 0) || !std::isfinite(n)) return false;
  if (!(number_ >= n)) return false;
  number_ -= n;
  dispatchEventWith(NUMBER_CHANGED);
  return true;
}

}  // namespace engine
