#include "velora/DelayedCall.h"

namespace velora {

void DelayedCall::advanceTime(double seconds) {
  if (done_ || !(seconds > 0)) return;
  time_ += seconds;
  // A long step may cover several periods of a repeating call.
  while (!done_ && time_ >= delay_) {
    if (repeatCount_ == 1) done_ = true;
    if (repeatCount_ > 1) --repeatCount_;
    time_ -= delay_;
    if (fn_) {
      auto fn = fn_;  // fn may drop this call
      fn();
    }
    if (!(delay_ > 0)) {
      done_ = done_ || repeatCount_ != 0;
      break;
    }
  }
}

}  // namespace velora
