#pragma once
// The animation clock: advances tweens, delayed calls and other animations.
#include <functional>
#include <memory>
#include <vector>

#include "velora/Animatable.h"
#include "velora/DelayedCall.h"
#include "velora/Tween.h"

namespace velora {

class Juggler : public Animatable {
 public:
  Juggler() = default;

  // Adding one already in the juggler changes nothing.
  void add(std::shared_ptr<Animatable> a);
  void remove(const Animatable* a);
  bool contains(const Animatable* a) const;
  // Every animation of that target (a display object, or the key of a custom tween).
  void removeTweens(const void* target);
  bool containsTweens(const void* target) const;
  // Makes, adds and returns a tween.
  std::shared_ptr<Tween> tween(const std::shared_ptr<DisplayObject>& target, double seconds,
                               Transition transition = Transitions::linear);
  // Calls fn after seconds of juggler time; the handle removes it.
  std::shared_ptr<DelayedCall> delayCall(std::function<void()> fn, double seconds);
  // Drops everything.
  void purge();

  double elapsedTime() const { return elapsed_; }
  // Juggler time runs this many times faster.
  double timeScale() const { return timeScale_; }
  void setTimeScale(double s) { timeScale_ = s; }
  int numAnimations() const;

  // Animations added during an advance start with the next one.
  void advance(double seconds) { advanceTime(seconds); }
  void advanceTime(double seconds) override;
  bool isComplete() const override { return false; }

 private:
  std::vector<std::shared_ptr<Animatable>> objects_;
  double elapsed_ = 0, timeScale_ = 1;
};

}  // namespace velora
