/*
 * Plays back a queue of scripted answers in place of a network. Each transfer takes the front
 * answer and reports it at once, after a velora Timer, or not at all; the base class turns a
 * report into a callback on a later turn. A delayed or silent transfer stays in underWay_ until it
 * is answered or aborted.
 */
#include "platform/FakeHttp.h"

#include "velora/Clock.h"
#include "velora/Timer.h"

namespace platform {

FakeHttp::FakeHttp() = default;
FakeHttp::~FakeHttp() = default;

void FakeHttp::respond(std::string body, long httpCode, double delayMs) {
  Answer a;
  a.httpCode = httpCode;
  a.body = std::move(body);
  a.delayMs = delayMs;
  script_.push_back(std::move(a));
}

void FakeHttp::fail(std::string error, double delayMs) {
  Answer a;
  a.kind = Answer::Kind::Failure;
  a.error = std::move(error);
  a.delayMs = delayMs;
  script_.push_back(std::move(a));
}

void FakeHttp::stayUnanswered() {
  Answer a;
  a.kind = Answer::Kind::Silence;
  script_.push_back(std::move(a));
}

void FakeHttp::startTransfer(RequestId id, const std::string& url, double) {
  requests_.push_back(url);
  Answer answer;
  if (script_.empty()) {
    // Nothing scripted: as with no network at all.
    answer.kind = Answer::Kind::Failure;
    answer.error = "no network";
  } else {
    answer = std::move(script_.front());
    script_.pop_front();
  }
  if (answer.kind == Answer::Kind::Silence) {
    // The null timer marks a silent transfer: it still counts as under way until the base class
    // aborts it on time-out or cancel.
    underWay_[id] = nullptr;
    return;
  }
  if (answer.delayMs <= 0) {
    // The service hands the result over on a later turn.
    deliver(id, answer);
    return;
  }
  auto timer = std::make_unique<velora::Timer>(answer.delayMs, 1);
  timer->on(velora::Timer::TIMER_COMPLETE, [this, id, answer](velora::Event&) {
    // The timer is released on the next turn, never inside its own tick.
    auto it = underWay_.find(id);
    if (it == underWay_.end()) return;
    // The closure below does nothing but hold this pointer, which keeps the timer alive until that
    // closure is dropped.
    std::shared_ptr<velora::Timer> done(std::move(it->second));
    underWay_.erase(it);
    velora::Clock::current().callLater([done] {});
    deliver(id, answer);
  });
  timer->start();
  underWay_[id] = std::move(timer);
}

void FakeHttp::abortTransfer(RequestId id) {
  auto it = underWay_.find(id);
  if (it == underWay_.end()) return;
  // A silent transfer has no timer to stop, yet it counts as aborted like the others.
  if (it->second) it->second->stop();
  underWay_.erase(it);
  ++aborted_;
}

void FakeHttp::deliver(RequestId id, const Answer& answer) {
  if (answer.kind == Answer::Kind::Failure)
    failTransfer(id, answer.error);
  else
    finishTransfer(id, answer.httpCode, answer.body);
}

}  // namespace platform
