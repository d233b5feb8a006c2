/*
 * Turns a drag of the selector into a list position between 0 and 1. The constructor fixes the
 * selector's length from the list's full height, and onTouch moves it and passes the fraction on.
 * The list is held by reference, so it must outlive the bar's touch handling.
 */
#include "gameDisplay/other/ScrollBar.h"

#include <algorithm>

#include "velora/TouchEvent.h"

namespace gameDisplay::other {

ScrollBar::ScrollBar(double height, engine::ui::stackScroll::StackScroll& list)
    : height_(height),
      list_(list),
      track_(std::make_shared<velora::Quad>(WIDTH, height, 0xFFFFFF)),
      selector_(std::make_shared<velora::Quad>(WIDTH, height, 0xFFFFFF)) {
  track_->setAlpha(0.2);
  addChild(track_);
  addChild(selector_);
  const double full = list.getFullHeight();
  // A list no taller than the bar has nothing to scroll: the selector fills the track.
  active_ = full > height;
  // A bar of 100 and a list of 400 give a selector 25 tall, with 75 left to travel.
  if (active_) selector_->setScaleY(height / full);
  selector_->addEventListener(velora::TouchEvent::TOUCH, this, &ScrollBar::onTouch);
}

ScrollBar::~ScrollBar() {
  selector_->removeEventListener(velora::TouchEvent::TOUCH, this, &ScrollBar::onTouch);
}

void ScrollBar::onTouch(velora::Event& e) {
  if (!active_) return;
  auto& te = static_cast<velora::TouchEvent&>(e);
  const velora::Touch* move = te.getTouch(selector_.get(), velora::TouchPhase::Moved);
  if (!move) return;
  const double room = height_ - selector_->height();
  if (!(room > 0)) return;
  const double y = std::clamp(selector_->y() + move->getMovement(this).y, 0.0, room);
  selector_->setY(y);
  // With 75 of room, a selector at y = 30 sends 0.4; the clamp above keeps this within 0 to 1.
  list_.setPosition(y / room);
}

}  // namespace gameDisplay::other
