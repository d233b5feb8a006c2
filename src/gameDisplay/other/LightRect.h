#pragma once
// A glint that sweeps across a rectangle, once or on a timer.
#include <memory>

#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/Texture.h"
#include "velora/Timer.h"

namespace gameDisplay::other {

class LightRect : public velora::Sprite {
 public:
  static constexpr double SWEEP_TIME = 0.7;
  static constexpr double LIGHT_ALPHA = 0.3;
  static constexpr double FLASH_ALPHA = 0.15;
  static constexpr double FLASH_IN_TIME = 0.5;
  static constexpr double FLASH_OUT_TIME = 0.6;

  LightRect(double width, double height);
  ~LightRect() override;

  // One glint every interval, the first one interval from now.
  void playCycleAnim(double intervalSeconds = 0.5);
  // One glint now.
  void playAnim();
  // No more glints; one in progress plays to its end.
  void stopAnim();
  void changeSize(double width, double height);

  double getSizeWidth() const { return sizeWidth_; }
  double getSizeHeight() const { return sizeHeight_; }
  const velora::Image& getLight() const { return *imgLight_; }
  const velora::Quad& getFlash() const { return *light2_; }
  const velora::Quad& getMask() const { return *maskQ_; }
  const velora::Timer& getTimer() const { return timer_; }
  // The one glint picture every LightRect shows.
  static std::shared_ptr<velora::Texture> lightTexture();

 private:
  void onTimer() { playAnim(); }

  double sizeWidth_, sizeHeight_;
  std::shared_ptr<velora::Image> imgLight_;
  std::shared_ptr<velora::Quad> maskQ_;
  std::shared_ptr<velora::Quad> light2_;
  velora::Timer timer_{1};
  // Gone at teardown, so a late tween callback does nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace gameDisplay::other
