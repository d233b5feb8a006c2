/*
 * Draws a track with a coloured fill and a round cursor, and turns drags of that cursor into a
 * fraction from 0 to 1. Touches on the cursor reach onTouch, which moves fill and cursor together
 * through setCursorPosition and then reports POSITION_CHANGED. The fraction has no field of its
 * own; getCursorPosition derives it from the cursor's x.
 */
#include "engine/forOrvoEngine/SeekBar.h"

#include <algorithm>

#include "velora/TouchEvent.h"

namespace engine::forOrvoEngine {

SeekBar::SeekBar(double width, double height)
    : width_(width),
      height_(height),
      background_(std::make_shared<velora::Quad>(width, height, 0x000000)),
      fill_(std::make_shared<velora::Quad>(width, height, 0x22DB5A)),
      cursor_(std::make_shared<velora::Canvas>()) {
  background_->setAlpha(117.0 / 255.0);
  addChild(background_);
  addChild(fill_);
  // The clear ring only widens the cursor's touch area.
  cursor_->beginFill(0xFFFFFF, 0);
  cursor_->drawCircle(0, 0, 2 * height);
  cursor_->endFill();
  cursor_->beginFill(0xFFFFFF, 1);
  cursor_->drawCircle(0, 0, height);
  cursor_->endFill();
  // The scale shrinks both circles: with height 10 the visible radius is 7 and the touch radius
  // 14.
  cursor_->setScale(0.7);
  cursor_->setY(height / 2);
  addChild(cursor_);
  cursor_->addEventListener(velora::TouchEvent::TOUCH, this, &SeekBar::onTouch);
  setCursorPosition(0.5);
}

SeekBar::~SeekBar() {
  cursor_->removeEventListener(velora::TouchEvent::TOUCH, this, &SeekBar::onTouch);
}

void SeekBar::setCursorPosition(double f) {
  f = std::clamp(f, 0.0, 1.0);
  fill_->setScaleX(f);
  cursor_->setX(f * width_);
}

double SeekBar::getCursorPosition() const { return width_ > 0 ? cursor_->x() / width_ : 0; }

void SeekBar::onTouch(velora::Event& e) {
  auto& te = static_cast<velora::TouchEvent&>(e);
  const velora::Touch* t = te.getPrimaryTouch(cursor_.get());
  if (!t) return;
  if (t->phase == velora::TouchPhase::Began) dragging_ = true;
  if (!dragging_) return;
  // The position is absolute: on a bar 200 wide, a finger at x = 50 gives 0.25.
  if (t->phase == velora::TouchPhase::Moved && width_ > 0)
    setCursorPosition(t->getLocation(this).x / width_);
  if (t->phase == velora::TouchPhase::Ended) dragging_ = false;
  // Reached for the press and the release of a drag too, not just for moves.
  dispatchEventWith(POSITION_CHANGED);
}

}  // namespace engine::forOrvoEngine
