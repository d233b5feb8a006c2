/*
 * Draws a bar from two copies of one picture: a dark, faint one at full length and a front one
 * cropped to the current fraction.
 */
#include "gameDisplay/businessesPanel/mainPanel/activatorsPanel/ProgressLine.h"

#include <algorithm>

#include "Main.h"
#include "gameDisplay/businessesPanel/mainPanel/MainPanelPictures.h"

namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel {

ProgressLine::ProgressLine() {
  auto t = MainPanelPictures::get("iBoostLine");
  const double h = t->height() * Main::scaleFHDtoCD;
  back_ = std::make_shared<velora::Image>(t);
  back_->setSize(FULL_WIDTH, h);
  back_->setColor(0x000000);
  back_->setAlpha(0.3);
  front_ = std::make_shared<velora::Image>(t);
  front_->setSize(FULL_WIDTH, h);
  addChild(back_);
  addChild(front_);
  setTouchable(false);
}

void ProgressLine::changeProgress(double fraction) {
  fraction_ = std::clamp(fraction, 0.0, 1.0);
  // Cropped, not squeezed: the right end of the picture is cut off.
  front_->setSize(FULL_WIDTH * fraction_, back_->quadHeight());
  front_->setTexCoords(1, fraction_, 0);
  front_->setTexCoords(3, fraction_, 1);
  front_->setVisible(fraction_ > 0);
}

}  // namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel
