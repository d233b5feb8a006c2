#pragma once
// A looping glow over a rectangle: a warm band rises through it while it flashes.
#include <cstdint>
#include <memory>

#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/Tween.h"

namespace gameDisplay::other {

class LightAnim : public velora::Sprite {
 public:
  static constexpr std::uint32_t COLOR = 0xFFEE90;
  static constexpr double CYCLE_TIME = 1.0;
  static constexpr double RISE_TIME = 0.3;
  static constexpr double FLASH_ALPHA = 0.25;
  static constexpr double FLASH_IN_TIME = 0.2;
  static constexpr double FLASH_OUT_TIME = 0.8;

  LightAnim(double width, double height, bool withMask = true);
  ~LightAnim() override;

  // Shows the glow and loops it until stop().
  void play();
  // Ends the loop at once and hides the glow.
  void stop();

  bool isPlaying() const { return loop_ != nullptr; }
  const velora::Sprite& getBand() const { return *object1_; }
  const velora::Quad& getFlash() const { return *object2_; }
  // Null when built without a mask.
  const velora::Quad* getMask() const { return rectMask_.get(); }

 private:
  void startCycle();
  // Band and flash at that time of the cycle.
  void showAt(double seconds);

  double sizeWidth_, sizeHeight_;
  std::shared_ptr<velora::Quad> rectMask_;
  std::shared_ptr<velora::Sprite> object1_;
  std::shared_ptr<velora::Quad> object2_;
  // One endless tween plays the cycles back to back, so they never drift.
  std::shared_ptr<velora::Tween> loop_;
};

}  // namespace gameDisplay::other
