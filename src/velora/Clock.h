#pragma once
// The virtual clock: runtime timers, next-turn calls and the fixed 60 Hz logical frames.
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace velora {

class Timer;

class Clock {
 public:
  static constexpr double FRAME_MS = 1000.0 / 60.0;
  // Time of logical frame n, exact at whole seconds.
  static double frameTime(std::uint64_t n) { return static_cast<double>(n) * 1000.0 / 60.0; }
  // At most this much virtual time is played after a stall of the real one.
  static constexpr double MAX_CATCH_UP_MS = 250.0;

  Clock();
  ~Clock();
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  // The clock timers and next-turn calls use: the latest made current that still exists, else
  // the program's own.
  static Clock& current();
  // Makes this clock the current one (tests install a fresh clock each).
  void makeCurrent();

  double now() const { return now_; }
  std::uint64_t frameCount() const { return frames_; }

  // Plays ms of virtual time: due timers in due-time order (ties in start order), next-turn
  // calls, and one logical frame at every 1/60 s boundary passed.
  void advance(double ms);
  // The main loop's entry: like advance, but bounded after a stall.
  void advanceReal(double ms) { advance(ms > MAX_CATCH_UP_MS ? MAX_CATCH_UP_MS : ms); }

  // Runs fn on the next turn of the loop, never inside the current call.
  void callLater(std::function<void()> fn);
  // Runs every next-turn call queued so far.
  void runLaterCalls();

  // The logical frame (enter-frame events, juggler); set by the framework's runtime.
  void setFrameHandler(std::function<void()> fn) { frameHandler_ = std::move(fn); }

 private:
  friend class Timer;
  std::uint64_t schedule(Timer* timer, double due);
  std::uint64_t nextStartOrder() { return ++nextStart_; }
  void attach(Timer* timer);
  void detach(Timer* timer);
  void unschedule(std::uint64_t ticket);
  void fireTimersUpTo(double t);

  double now_ = 0;
  std::uint64_t frames_ = 0;
  std::uint64_t nextTicket_ = 0;
  // (due time, start order, ticket) -> timer: ties fire in the order the timers were started,
  // whenever each was rescheduled.
  using Key = std::tuple<double, std::uint64_t, std::uint64_t>;
  std::map<Key, Timer*> due_;
  std::map<std::uint64_t, Key> ticketDue_;
  std::uint64_t nextStart_ = 0;
  std::vector<std::function<void()>> later_;
  std::function<void()> frameHandler_;
  // Every timer made on this clock, so that none keeps pointing at it once it is gone.
  Timer* timers_ = nullptr;
};

}  // namespace velora
