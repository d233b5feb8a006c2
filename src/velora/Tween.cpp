/*
 * Moves an object's properties, its colour or custom values towards end values over time. The
 * building calls add channels; advanceTime runs one clock through delay, run and repeats, and
 * writes start + (end - start) * eased progress to each channel. A display object is held only
 * weakly, so a tween doesn't keep it alive. Callbacks run inside advanceTime, which is why done_
 * is tested again after them.
 */
#include "velora/Tween.h"

#include <algorithm>
#include <cmath>

#include "velora/DisplayObject.h"
#include "velora/Quad.h"
#include "velora/TextField.h"

namespace velora {

// A negative or NaN length becomes 0, and a null transition becomes linear.
Tween::Tween(const std::shared_ptr<DisplayObject>& target, double seconds, Transition transition)
    : object_(target),
      hasObject_(true),
      key_(target.get()),
      total_(seconds > 0 ? seconds : 0),
      transition_(transition ? transition : Transitions::linear) {}

Tween::Tween(const void* target, double seconds, Transition transition)
    : key_(target),
      total_(seconds > 0 ? seconds : 0),
      transition_(transition ? transition : Transitions::linear) {}

Tween& Tween::animate(TweenProperty p, double endValue) {
  Channel c;
  c.property = p;
  c.end = endValue;
  channels_.push_back(std::move(c));
  return *this;
}

Tween& Tween::moveTo(double x, double y) {
  return animate(TweenProperty::X, x).animate(TweenProperty::Y, y);
}

// One channel for each colour byte: moving the packed number as a whole would carry from one byte
// into the next.
Tween& Tween::colorTo(std::uint32_t rgb) {
  for (int shift : {16, 8, 0}) {
    Channel c;
    c.colorShift = shift;
    c.end = static_cast<double>((rgb >> shift) & 0xff);
    channels_.push_back(std::move(c));
  }
  return *this;
}

Tween& Tween::animate(std::function<double()> get, std::function<void(double)> set,
                      double endValue) {
  Channel c;
  c.custom = true;
  c.get = std::move(get);
  c.set = std::move(set);
  c.end = endValue;
  channels_.push_back(std::move(c));
  return *this;
}

// The lock is released on return, so the pointer is good only while someone owns the object.
// advanceTime holds it for its whole step, callbacks included.
DisplayObject* Tween::object() const { return hasObject_ ? object_.lock().get() : nullptr; }

namespace {
std::uint32_t colorOf(DisplayObject* o) {
  if (auto* q = dynamic_cast<Quad*>(o)) return q->color();
  if (auto* t = dynamic_cast<TextField*>(o)) return t->color();
  return 0;
}
void setColorOf(DisplayObject* o, std::uint32_t rgb) {
  if (auto* q = dynamic_cast<Quad*>(o)) q->setColor(rgb);
  if (auto* t = dynamic_cast<TextField*>(o)) t->setColor(rgb);
}
}  // namespace

double Tween::read(const Channel& c) const {
  // Custom channels come first because their tween may have no display object.
  if (c.custom) return c.get ? c.get() : 0;
  DisplayObject* o = object();
  if (!o) return 0;
  // A shift of 0 or more marks a colour channel, whatever its property says.
  if (c.colorShift >= 0) return static_cast<double>((colorOf(o) >> c.colorShift) & 0xff);
  switch (c.property) {
    case TweenProperty::X:
      return o->x();
    case TweenProperty::Y:
      return o->y();
    case TweenProperty::Alpha:
      return o->alpha();
    case TweenProperty::ScaleX:
      return o->scaleX();
    case TweenProperty::ScaleY:
      return o->scaleY();
    case TweenProperty::Scale:
      return o->scale();
    case TweenProperty::Rotation:
      return o->rotation();
    case TweenProperty::Width:
      return o->width();
    case TweenProperty::Height:
      return o->height();
  }
  return 0;
}

void Tween::write(const Channel& c, double v) const {
  if (c.custom) {
    if (c.set) c.set(v);
    return;
  }
  DisplayObject* o = object();
  if (!o) return;
  if (c.colorShift >= 0) {
    // Back and elastic curves overshoot; without the clamp a value beyond 255 would spill into the
    // neighbouring byte.
    long ch = std::lround(std::clamp(v, 0.0, 255.0));
    std::uint32_t rgb = colorOf(o) & ~(0xffu << c.colorShift);
    setColorOf(o, rgb | (static_cast<std::uint32_t>(ch) << c.colorShift));
    return;
  }
  switch (c.property) {
    case TweenProperty::X:
      o->setX(v);
      break;
    case TweenProperty::Y:
      o->setY(v);
      break;
    case TweenProperty::Alpha:
      o->setAlpha(v);
      break;
    case TweenProperty::ScaleX:
      o->setScaleX(v);
      break;
    case TweenProperty::ScaleY:
      o->setScaleY(v);
      break;
    case TweenProperty::Scale:
      o->setScale(v);
      break;
    case TweenProperty::Rotation:
      o->setRotation(v);
      break;
    case TweenProperty::Width:
      o->setWidth(v);
      break;
    case TweenProperty::Height:
      o->setHeight(v);
      break;
  }
}

void Tween::advanceTime(double seconds) {
  if (done_ || !(seconds > 0)) return;
  // A tween of a display object that is gone ends quietly.
  std::shared_ptr<DisplayObject> hold = hasObject_ ? object_.lock() : nullptr;
  if (hasObject_ && !hold) {
    done_ = true;
    return;
  }
  if (!delayTaken_) {
    // Taken at the first step, so the clock starts at -delay_ and the run itself begins at 0.
    delayTaken_ = true;
    current_ = -delay_;
  }
  double before = current_;
  double rest = total_ - current_;
  // With total_ 1, the clock at 0.9 and a step of 0.3, 0.2 is left over for the next cycle.
  double carry = seconds > rest ? seconds - rest : 0;
  current_ += seconds;
  if (current_ <= 0) return;  // still in the delay
  if (current_ > total_) current_ = total_;

  if (!started_) {
    started_ = true;
    // Done once only, so later cycles run from the same start values.
    for (Channel& c : channels_) c.start = read(c);
    if (onStart_) onStart_();
    if (done_) return;
  }
  // A tween of no length goes straight to its end.
  double ratio = total_ > 0 ? current_ / total_ : 1;
  // Odd cycles feed the curve 1 - ratio, retracing the same path back to the start.
  bool backwards = reverse_ && (cycle_ % 2 == 1);
  progress_ = transition_(backwards ? 1 - ratio : ratio);
  for (const Channel& c : channels_) write(c, c.start + (c.end - c.start) * progress_);
  if (onUpdate_) onUpdate_();
  if (done_) return;

  if (before < total_ && current_ >= total_) {
    // 0 repeats without end; otherwise the count is of runs left, so 3 goes to 2, then 1, and the
    // third run completes.
    if (repeatCount_ == 0 || repeatCount_ > 1) {
      if (repeatCount_ > 1) --repeatCount_;
      ++cycle_;
      // The pause between cycles is time below zero, like the first delay; nothing is written
      // meanwhile.
      current_ = -repeatDelay_;
      if (onRepeat_) onRepeat_();
      // Without the test of total_, a tween of no length would use up no time and could call
      // itself without end.
      if (!done_ && carry > 0 && total_ > 0) advanceTime(carry);
    } else {
      // Set before the callback, so that it finds the tween finished.
      done_ = true;
      if (onComplete_) onComplete_();
    }
  }
}

}  // namespace velora
