#pragma once
// Makes a display object blink: hidden and shown twice over 800 ms, visible at the end.
#include <memory>

#include "velora/DisplayObject.h"
#include "velora/Timer.h"

namespace engine::gameFeatures::animations {

class Flashing {
 public:
  static constexpr double STEP_MS = 200;
  static constexpr int STEPS = 4;

  explicit Flashing(const std::shared_ptr<velora::DisplayObject>& object);
  ~Flashing();
  Flashing(const Flashing&) = delete;
  Flashing& operator=(const Flashing&) = delete;

  // Starts over when called during a blink.
  void flash();

 private:
  void onTick();

  std::weak_ptr<velora::DisplayObject> object_;
  velora::Timer timer_;
};

}  // namespace engine::gameFeatures::animations
