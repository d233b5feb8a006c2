#pragma once
// The short glare over a business picture on every upgrade.
#include <memory>

#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"

namespace gameDisplay::businessesPanel::other {

class UpgradeAnim : public velora::Sprite {
 public:
  static constexpr double APPEAR_TIME = 0.2;
  static constexpr double LEAVE_DELAY = 0.5;
  static constexpr double LEAVE_TIME = 0.2;
  static constexpr double GLARE_ALPHA = 0.9;
  static double restScale();

  // Built hidden over a picture of width x height.
  UpgradeAnim(double width, double height);
  // Plays the glare; a call while it plays starts it over.
  void animate();

  bool isPlaying() const { return visible(); }
  int getPlayCount() const { return plays_; }
  const velora::Image& glare() const { return *glare_; }

 private:
  void finish();

  double w_, h_;
  std::shared_ptr<velora::Quad> maskRect_;
  std::shared_ptr<velora::Image> glare_;
  int plays_ = 0;
};

}  // namespace gameDisplay::businessesPanel::other
