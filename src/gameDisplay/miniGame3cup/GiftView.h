#pragma once
// One gift of the three-gifts game: a circle with its percent, under a gift picture that lifts
// off when the gift is opened.
#include <memory>

#include "velora/Canvas.h"
#include "velora/Image.h"
#include "velora/Juggler.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::miniGame3cup {

class GiftView : public velora::Sprite {
 public:
  static constexpr double RADIUS = 33;
  static constexpr double OPEN_TIME = 0.3;

  explicit GiftView(velora::Juggler& animClock);
  ~GiftView() override;

  // Shown as the rounded whole percent ("30%").
  void setValue(double percent);
  double getValue() const { return value_; }
  void open();
  // Closed again at once.
  void pack();
  bool isOpened() const { return opened_; }

  const velora::TextField& getPercentText() const { return *tfPercent_; }
  const velora::Image& getPicture() const { return *gift_; }
  // Where the picture stands while the gift is closed.
  double getClosedY() const { return closedY_; }

 private:
  velora::Juggler& clock_;
  double value_ = 0;
  bool opened_ = false;
  double closedY_ = 0;
  std::shared_ptr<velora::Canvas> circle_;
  std::shared_ptr<velora::TextField> tfPercent_;
  std::shared_ptr<velora::Image> gift_;
};

}  // namespace gameDisplay::miniGame3cup
