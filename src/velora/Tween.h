#pragma once
// Animates properties of an object from their values at the start to given end values.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "velora/Animatable.h"
#include "velora/Transitions.h"

namespace velora {

class DisplayObject;

enum class TweenProperty { X, Y, Alpha, ScaleX, ScaleY, Scale, Rotation, Width, Height };

class Tween : public Animatable {
 public:
  // A tween of a display object; the tween holds it weakly and ends when it is gone.
  Tween(const std::shared_ptr<DisplayObject>& target, double seconds,
        Transition transition = Transitions::linear);
  // A tween of custom properties only; target identifies it (removeTweens, containsTweens),
  // and the owner removes it before the target goes away.
  Tween(const void* target, double seconds, Transition transition = Transitions::linear);

  Tween& animate(TweenProperty p, double endValue);
  Tween& moveTo(double x, double y);
  Tween& scaleTo(double s) { return animate(TweenProperty::Scale, s); }
  Tween& fadeTo(double a) { return animate(TweenProperty::Alpha, a); }
  Tween& rotateTo(double radians) { return animate(TweenProperty::Rotation, radians); }
  // Each channel of a Quad's, Image's or TextField's colour to rgb.
  Tween& colorTo(std::uint32_t rgb);
  // Any property through a getter and a setter (the getter is read when the tween starts).
  Tween& animate(std::function<double()> get, std::function<void(double)> set, double endValue);

  Tween& delay(double seconds) {
    delay_ = seconds;
    return *this;
  }
  // Times to play; 0 plays without end.
  Tween& repeatCount(int n) {
    repeatCount_ = n;
    return *this;
  }
  Tween& repeatDelay(double seconds) {
    repeatDelay_ = seconds;
    return *this;
  }
  // Each repetition plays back the other way.
  Tween& reverse(bool v = true) {
    reverse_ = v;
    return *this;
  }
  Tween& onStart(std::function<void()> fn) {
    onStart_ = std::move(fn);
    return *this;
  }
  Tween& onUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return *this;
  }
  Tween& onRepeat(std::function<void()> fn) {
    onRepeat_ = std::move(fn);
    return *this;
  }
  Tween& onComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
  }

  double totalTime() const { return total_; }
  double currentTime() const { return current_; }
  // Eased progress of the current play, in the transition's range.
  double progress() const { return progress_; }
  Transition transition() const { return transition_; }

  void advanceTime(double seconds) override;
  bool isComplete() const override { return done_; }
  // Stops it for good; the juggler drops it on its next advance.
  void cancel() { done_ = true; }
  const void* animationTarget() const override { return key_; }

 private:
  struct Channel {
    TweenProperty property;
    bool custom = false;
    int colorShift = -1;  // >= 0: one channel of the colour (16, 8, 0)
    std::function<double()> get;
    std::function<void(double)> set;
    double start = 0, end = 0;
  };
  DisplayObject* object() const;
  double read(const Channel& c) const;
  void write(const Channel& c, double v) const;

  std::weak_ptr<DisplayObject> object_;
  bool hasObject_ = false;
  const void* key_;
  double total_;
  Transition transition_;
  std::vector<Channel> channels_;
  double current_ = 0, delay_ = 0, repeatDelay_ = 0, progress_ = 0;
  int repeatCount_ = 1, cycle_ = 0;
  bool reverse_ = false, started_ = false, done_ = false, delayTaken_ = false;
  std::function<void()> onStart_, onUpdate_, onRepeat_, onComplete_;
};

}  // namespace velora
