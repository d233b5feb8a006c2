#pragma once
// The production bar of a business row: a fill that glides with each report, light-speed
// stripes and a burst of dots on a tap.
#include <cstdint>
#include <memory>

#include "gameDisplay/businessesPanel/other/MiniLight.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/Tween.h"

namespace gameDisplay::businessesPanel::other {

class ProgressLine : public velora::Sprite {
 public:
  static constexpr double GLIDE_TIME = 0.1;
  // The stripe pattern repeats every this many units; the stripes slide a unit a frame.
  static constexpr int STRIPE_PERIOD = 18;
  static constexpr double STRIPES_ALPHA = 0.1;

  ProgressLine(double width, double height, std::uint32_t color);
  ~ProgressLine() override;

  // Fill to percent / 100 of the width: glides up in 0.1 s, snaps down at once.
  void setProgress(double percent);
  // Light-speed stripes in, sliding every frame; nothing when already in.
  void showLight();
  void hideLight();
  // A burst of dots.
  void showTouchLight();

  double getFillWidth() const { return fill_->quadWidth(); }
  bool isLightShown() const { return stripes_->parent() == this; }
  int getStripeOffset() const { return offset_; }
  const velora::Image& stripes() const { return *stripes_; }
  const MiniLight& miniLight() const { return miniLight_; }
  int getTouchLightCount() const { return touchLights_; }

 private:
  void setFillWidth(double w);
  void onStripeFrame();
  void placeStripeWindow();

  double w_, h_;
  std::shared_ptr<velora::Quad> track_, fill_;
  std::shared_ptr<velora::Image> stripes_;
  std::shared_ptr<velora::Tween> glide_;
  MiniLight miniLight_;
  int offset_ = 0;
  int touchLights_ = 0;
};

}  // namespace gameDisplay::businessesPanel::other
