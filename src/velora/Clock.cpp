#include "velora/Clock.h"

#include <cmath>

#include "velora/Timer.h"

namespace velora {
namespace {
Clock*& currentSlot() {
  static Clock* c = nullptr;
  return c;
}
}  // namespace

Clock::Clock() {}

Clock::~Clock() {
  for (auto& [key, timer] : due_) timer->scheduled_ = false;
  if (currentSlot() == this) currentSlot() = previous_;
}

Clock& Clock::current() {
  static Clock fallback;
  if (!currentSlot()) currentSlot() = &fallback;
  return *currentSlot();
}

void Clock::makeCurrent() {
  if (currentSlot() == this) return;
  previous_ = currentSlot();
  currentSlot() = this;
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
