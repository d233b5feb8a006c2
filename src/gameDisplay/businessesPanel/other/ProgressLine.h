#pragma once
// The production bar of a business row: a fill that glides with each report, light-speed
// stripes and a burst of dots on a tap. (A plain version: the dots and stripes are simple.)
#include <cstdint>
#include <memory>

#include "velora/Quad.h"
#include "velora/Sprite.h"

namespace gameDisplay::businessesPanel::other {

class ProgressLine : public velora::Sprite {
 public:
  ProgressLine(double width, double height, std::uint32_t color);
  ~ProgressLine() override;

  // Fill to percent / 100 of the width: glides up in 0.1 s, snaps down at once.
  void setProgress(double percent);
  void showLight();
  void hideLight();
  void showTouchLight();

  double getFillWidth() const { return fill_->quadWidth(); }
  bool isLightShown() const { return stripes_->parent() != nullptr; }
  int getTouchLightCount() const { return touchLights_; }

 private:
  void setFillWidth(double w);
  double w_, h_;
  std::uint32_t color_;
  std::shared_ptr<velora::Quad> track_, fill_, stripes_;
  int touchLights_ = 0;
};

}  // namespace gameDisplay::businessesPanel::other
