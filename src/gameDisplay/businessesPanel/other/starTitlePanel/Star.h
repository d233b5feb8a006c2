#pragma once
// One star of the row of five over a business picture: white when on, black when off, and
// always switched with its animation.
#include <memory>

#include "velora/Image.h"
#include "velora/Sprite.h"

namespace gameDisplay::businessesPanel::other::starTitlePanel {

class Star : public velora::Sprite {
 public:
  static constexpr double ON_TIME = 0.3;
  static constexpr double ON_FROM_SCALE = 5;
  static constexpr double RING_TIME = 0.4;
  static constexpr double RING_RADIUS = 10;
  static constexpr double RING_GROWTH = 3;
  static constexpr double OFF_DELAY_MIN = 0.71;
  static constexpr double OFF_DELAY_SPREAD = 0.2;
  static constexpr double OFF_TIME = 0.6;
  static constexpr double OFF_TO_SCALE = 6;
  static double restScale();

  Star();
  // A switch to the present state does nothing, but puts back a white picture that an
  // unfinished switch-off left black.
  void change(bool on);

  bool isWhite() const { return isWhite_; }
  bool showsWhite() const;
  const velora::Image& picture() const { return *picture_; }
  // The one ring every star shares: it shows around the last star that lit.
  static const std::shared_ptr<velora::Image>& ring();
  // The star's width and height in units.
  static double size();

 private:
  void switchOn();
  void switchOff();
  void showRing();

  std::shared_ptr<velora::Image> picture_;
  bool isWhite_ = false;
};

}  // namespace gameDisplay::businessesPanel::other::starTitlePanel
