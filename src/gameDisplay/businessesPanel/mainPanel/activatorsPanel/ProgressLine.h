#pragma once
// The thin bar of the boosts row: a white line over its dark shadow, cropped to the fraction left.
#include <memory>

#include "velora/Image.h"
#include "velora/Sprite.h"

namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel {

class ProgressLine : public velora::Sprite {
 public:
  static constexpr double FULL_WIDTH = 64;

  ProgressLine();

  // The front line shows that left fraction of its picture, clamped to 0..1.
  void changeProgress(double fraction);
  double getProgress() const { return fraction_; }
  double getFrontWidth() const { return front_->quadWidth(); }
  double getLineHeight() const { return back_->quadHeight(); }

 private:
  std::shared_ptr<velora::Image> back_, front_;
  double fraction_ = 1;
};

}  // namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel
