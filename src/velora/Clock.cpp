#include "velora/Clock.h"

#include <algorithm>
#include <cmath>

#include "velora/Timer.h"

namespace velora {
namespace {
// Clocks made current, latest last; a clock leaves it when it is destroyed, in any order.
std::vector<Clock*>& madeCurrent() {
  static std::vector<Clock*> clocks;
  return clocks;
}
}  // namespace

Clock::Clock() {}

Clock::~Clock() {
  // A timer that outlives its clock stops, and starts again on the clock current then.
  while (Timer* t = timers_) {
    detach(t);
    t->clock_ = nullptr;
    t->running_ = false;
    t->scheduled_ = false;
  }
  auto& clocks = madeCurrent();
  clocks.erase(std::remove(clocks.begin(), clocks.end(), this), clocks.end());
}

Clock& Clock::current() {
  // The list is made first so that it outlives the program's own clock.
  auto& clocks = madeCurrent();
  static Clock fallback;
  return clocks.empty() ? fallback : *clocks.back();
}

void Clock::makeCurrent() {
  auto& clocks = madeCurrent();
  clocks.erase(std::remove(clocks.begin(), clocks.end(), this), clocks.end());
  clocks.push_back(this);
}

void Clock::attach(Timer* timer) {
  timer->clock_ = this;
  timer->prevOnClock_ = nullptr;
  timer->nextOnClock_ = timers_;
  if (timers_) timers_->prevOnClock_ = timer;
  timers_ = timer;
}

void Clock::detach(Timer* timer) {
  if (timer->prevOnClock_)
    timer->prevOnClock_->nextOnClock_ = timer->nextOnClock_;
  else
    timers_ = timer->nextOnClock_;
  if (timer->nextOnClock_) timer->nextOnClock_->prevOnClock_ = timer->prevOnClock_;
  timer->prevOnClock_ = timer->nextOnClock_ = nullptr;
}

std::uint64_t Clock::schedule(Timer* timer, double due) {
  std::uint64_t ticket = ++nextTicket_;
  Key key{due, timer->startOrder_, ticket};
  due_[key] = timer;
  ticketDue_[ticket] = key;
  return ticket;
}

void Clock::unschedule(std::uint64_t ticket) {
  auto it = ticketDue_.find(ticket);
  if (it == ticketDue_.end()) return;
  due_.erase(it->second);
  ticketDue_.erase(it);
}

void Clock::fireTimersUpTo(double t) {
  while (!due_.empty() && std::get<0>(due_.begin()->first) <= t) {
    auto it = due_.begin();
    Timer* timer = it->second;
    double when = std::get<0>(it->first);
    ticketDue_.erase(std::get<2>(it->first));
    due_.erase(it);
    if (when > now_) now_ = when;
    timer->scheduled_ = false;
    timer->fire();
  }
}

void Clock::advance(double ms) {
  if (!(ms > 0)) {
    runLaterCalls();
    return;
  }
  const double end = now_ + ms;
  while (true) {
    // Frame n runs at n / 60 s; computed from n so no error builds up.
    double nextFrame = frameTime(frames_ + 1);
    double stop = nextFrame <= end ? nextFrame : end;
    fireTimersUpTo(stop);
    now_ = stop;
    runLaterCalls();
    if (nextFrame > end) break;
    ++frames_;
    if (frameHandler_) frameHandler_();
    runLaterCalls();
  }
}

void Clock::callLater(std::function<void()> fn) { later_.push_back(std::move(fn)); }

void Clock::runLaterCalls() {
  // Calls queued by these calls wait for the next turn.
  std::vector<std::function<void()>> calls;
  calls.swap(later_);
  for (auto& fn : calls) fn();
}

}  // namespace velora
