#include "velora/Timer.h"

#include "velora/Clock.h"

namespace velora {

Timer::Timer(double delayMs, int repeatCount) : delay_(delayMs), repeatCount_(repeatCount) {
  Clock::current().attach(this);
}

Timer::~Timer() {
  if (!clock_) return;
  if (scheduled_) clock_->unschedule(ticket_);
  clock_->detach(this);
}

void Timer::scheduleNext(double from) {
  if (scheduled_) clock_->unschedule(ticket_);
  // A zero delay still waits for a later turn of the clock.
  double d = delay_ > 0 ? delay_ : 0.001;
  ticket_ = clock_->schedule(this, from + d);
  scheduled_ = true;
}

void Timer::start() {
  if (running_) return;
  if (!clock_) Clock::current().attach(this);
  running_ = true;
  startOrder_ = clock_->nextStartOrder();
  scheduleNext(clock_->now());
}

void Timer::stop() {
  running_ = false;
  if (scheduled_) clock_->unschedule(ticket_);
  scheduled_ = false;
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::setDelay(double ms) {
  delay_ = ms;
  if (running_) scheduleNext(clock_->now());
}

void Timer::fire() {
  if (!running_) return;
  ++count_;
  bool last = repeatCount_ > 0 && count_ >= repeatCount_;
  if (last)
    running_ = false;
  else
    scheduleNext(clock_->now());
  dispatchEventWith(TIMER);
  // A listener that reset or restarted the timer during the tick cancels the completion.
  if (last && !running_ && repeatCount_ > 0 && count_ >= repeatCount_)
    dispatchEventWith(TIMER_COMPLETE);
}

}  // namespace velora
