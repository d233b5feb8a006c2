#pragma once
// A runtime timer on the virtual clock: "timer" on every tick, "timerComplete" after the last.
#include <cstdint>

#include "velora/Event.h"

namespace velora {

class Clock;

class Timer : public EventDispatcher {
 public:
  static constexpr const char* TIMER = "timer";
  static constexpr const char* TIMER_COMPLETE = "timerComplete";

  // repeatCount 0 repeats without end.
  explicit Timer(double delayMs, int repeatCount = 0);
  ~Timer() override;

  // Does nothing while running. A timer whose clock is gone starts on the current clock.
  void start();
  void stop();
  // Stops and sets the tick count back to 0.
  void reset();

  double delay() const { return delay_; }
  // Takes effect from the next tick, also while running.
  void setDelay(double ms);
  int repeatCount() const { return repeatCount_; }
  void setRepeatCount(int n) { repeatCount_ = n; }
  int currentCount() const { return count_; }
  bool running() const { return running_; }

 private:
  friend class Clock;
  void fire();
  void scheduleNext(double from);

  // Null once the clock is gone.
  Clock* clock_ = nullptr;
  Timer* prevOnClock_ = nullptr;
  Timer* nextOnClock_ = nullptr;
  double delay_;
  int repeatCount_;
  int count_ = 0;
  bool running_ = false;
  std::uint64_t ticket_ = 0;
  std::uint64_t startOrder_ = 0;
  bool scheduled_ = false;
};

}  // namespace velora
