#pragma once
// A function called once after a delay of juggler time (or repeatedly).
#include <functional>

#include "velora/Animatable.h"

namespace velora {

class DelayedCall : public Animatable {
 public:
  DelayedCall(std::function<void()> fn, double delaySeconds)
      : fn_(std::move(fn)), delay_(delaySeconds) {}

  // 0 repeats without end; default once.
  DelayedCall& repeatCount(int n) {
    repeatCount_ = n;
    return *this;
  }
  double currentTime() const { return time_; }
  double totalTime() const { return delay_; }

  void advanceTime(double seconds) override;
  bool isComplete() const override { return done_; }
  // Stops it for good (also when it is still in a juggler).
  void cancel() { done_ = true; }

 private:
  std::function<void()> fn_;
  double delay_;
  double time_ = 0;
  int repeatCount_ = 1;
  bool done_ = false;
};

}  // namespace velora
