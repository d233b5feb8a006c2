/*
 * Keeps a shared list of animations and passes scaled time to each in the order they were added.
 * Callbacks may add or remove animations while the list is being walked, so removal only empties a
 * slot, and advanceTime closes the gaps after its loop. Other methods must therefore expect null
 * slots.
 */
#include "velora/Juggler.h"

#include <algorithm>

#include "velora/DisplayObject.h"

namespace velora {

void Juggler::add(std::shared_ptr<Animatable> a) {
  // Adding the juggler to itself would make advanceTime call itself without end.
  if (!a || a.get() == this || contains(a.get())) return;
  objects_.push_back(std::move(a));
}

void Juggler::remove(const Animatable* a) {
  // Slots are cleared, not erased, so an advance in progress keeps its place.
  for (auto& o : objects_)
    if (o.get() == a) o.reset();
}

bool Juggler::contains(const Animatable* a) const {
  return std::any_of(objects_.begin(), objects_.end(),
                     [&](const std::shared_ptr<Animatable>& o) { return o.get() == a; });
}

void Juggler::removeTweens(const void* target) {
  // Without this a null target would match every animation that reports no target.
  if (!target) return;
  for (auto& o : objects_)
    if (o && o->animationTarget() == target) o.reset();
}

bool Juggler::containsTweens(const void* target) const {
  if (!target) return false;
  return std::any_of(objects_.begin(), objects_.end(), [&](const std::shared_ptr<Animatable>& o) {
    // A finished animation can still sit in its slot until the advance clears it, so it is not
    // counted.
    return o && !o->isComplete() && o->animationTarget() == target;
  });
}

std::shared_ptr<Tween> Juggler::tween(const std::shared_ptr<DisplayObject>& target, double seconds,
                                      Transition transition) {
  auto t = std::make_shared<Tween>(target, seconds, transition);
  add(t);
  return t;
}

std::shared_ptr<DelayedCall> Juggler::delayCall(std::function<void()> fn, double seconds) {
  auto d = std::make_shared<DelayedCall>(std::move(fn), seconds);
  add(d);
  return d;
}

void Juggler::purge() {
  for (auto& o : objects_) o.reset();
}

int Juggler::numAnimations() const {
  return static_cast<int>(std::count_if(objects_.begin(), objects_.end(),
                                        [](const auto& o) { return o && !o->isComplete(); }));
}

void Juggler::advanceTime(double seconds) {
  seconds *= timeScale_;
  // Zero, negative and NaN steps stop here, so a time scale of 0 pauses everything, elapsed time
  // included. At a scale of 2, a step of 0.5 adds 1.0.
  if (!(seconds > 0)) return;
  elapsed_ += seconds;
  // Those added meanwhile wait for the next advance.
  size_t n = objects_.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<Animatable> a = objects_[i];  // held while it runs
    if (!a) continue;
    if (!a->isComplete()) a->advanceTime(seconds);
    // The slot is looked at again because the animation's own callbacks may have emptied it or
    // shortened the list.
    if (a->isComplete() && i < objects_.size() && objects_[i] == a) objects_[i].reset();
  }
  std::erase_if(objects_, [](const std::shared_ptr<Animatable>& o) { return !o; });
}

}  // namespace velora
