#pragma once
// The mark on the level bar for a one-time upgrade the player can buy, with its endless pulse.
#include <memory>

#include "velora/Image.h"
#include "velora/Sprite.h"

namespace gameDisplay::businessesPanel::other {

class UpgradeIcon : public velora::Sprite {
 public:
  static constexpr double PULSE_HALF_TIME = 0.5;
  static constexpr double BRIGHT_ALPHA = 0.9;
  static constexpr double DIM_ALPHA = 0.25;
  // The rest scale, and the scale at the pulse's low point.
  static double restScale();
  static double dimScale();

  UpgradeIcon();
  // Starts the pulse from rest scale and alpha 0.9, over and over.
  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  const velora::Image& picture() const { return *picture_; }

 private:
  std::shared_ptr<velora::Image> picture_;
  bool playing_ = false;
};

}  // namespace gameDisplay::businessesPanel::other
