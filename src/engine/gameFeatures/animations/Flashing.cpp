/*
 * Toggles an object's visibility on each timer tick, holding it weakly so a blink does not keep it
 * alive.
 */
#include "engine/gameFeatures/animations/Flashing.h"

namespace engine::gameFeatures::animations {

Flashing::Flashing(const std::shared_ptr<velora::DisplayObject>& object)
    : object_(object), timer_(STEP_MS, STEPS) {
  timer_.addEventListener(velora::Timer::TIMER, this, &Flashing::onTick);
}

Flashing::~Flashing() { timer_.stop(); }

void Flashing::flash() {
  auto o = object_.lock();
  if (!o) return;
  // An even number of toggles ends as it began, so a restart while hidden must first show the
  // object.
  o->setVisible(true);
  timer_.reset();
  timer_.start();
}

void Flashing::onTick() {
  if (auto o = object_.lock()) o->setVisible(!o->visible());
}

}  // namespace engine::gameFeatures::animations
