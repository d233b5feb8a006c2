/*
 * Draws a track whose fill shows a fraction from 0 to 1 and lets a drag anywhere on it shift that
 * fraction. The fill's horizontal scale is the stored position, so setPosition and getPosition
 * work on it directly. A drag adds to that value and then reports POSITION_CHANGED.
 */
#include "engine/forOrvoEngine/SeekLine.h"

#include <algorithm>

#include "engine/ui/CanvasExtended.h"
#include "engine/utils/Destroyer.h"
#include "velora/TouchEvent.h"

namespace engine::forOrvoEngine {

SeekLine::SeekLine(double width, double height)
    : width_(width),
      height_(height),
      background_(std::make_shared<velora::Quad>(width, height, 0x000000)),
      fill_(std::make_shared<velora::Quad>(width, height, 0x22DB5A)) {
  background_->setAlpha(117.0 / 255.0);
  addChild(background_);
  addChild(fill_);
  addEventListener(velora::TouchEvent::TOUCH, this, &SeekLine::onTouch);
  setPosition(0.5);
}

SeekLine::~SeekLine() {
  // destroy() has already taken the listener off when listening_ is false.
  if (listening_) removeEventListener(velora::TouchEvent::TOUCH, this, &SeekLine::onTouch);
}

void SeekLine::setPosition(double f) { fill_->setScaleX(std::clamp(f, 0.0, 1.0)); }

double SeekLine::getPosition() const { return fill_->scaleX(); }

void SeekLine::setColor(std::uint32_t color) { fill_->setColor(color); }

void SeekLine::setRound() {
  if (mask()) return;
  // Drawn at twice the size and shown at half, for finer ends.
  auto round = std::make_shared<ui::CanvasExtended>();
  round->beginFill();
  // For height 10 the shape is drawn 20 high with radius 10, so at half scale the radius is 5,
  // half the line's height.
  round->drawRoundRectangle(0, 0, 2 * width_, 2 * height_, height_, 0.2);
  round->endFill();
  round->setScale(0.5);
  addChild(round);
  setMask(round);
}

void SeekLine::onTouch(velora::Event& e) {
  auto& te = static_cast<velora::TouchEvent&>(e);
  const velora::Touch* t = te.getPrimaryTouch(this);
  if (!t) return;
  if (t->phase == velora::TouchPhase::Began) dragging_ = true;
  if (!dragging_) return;
  // Only the movement counts, so a press alone never makes the fill jump: on a width of 200, a
  // move of 10 adds 0.05. Movement beyond either end is lost in the clamp.
  if (t->phase == velora::TouchPhase::Moved && width_ > 0)
    setPosition(getPosition() + t->getMovement(this).x / width_);
  if (t->phase == velora::TouchPhase::Ended) dragging_ = false;
  dispatchEventWith(POSITION_CHANGED);
}

void SeekLine::destroy() {
  removeEventListener(velora::TouchEvent::TOUCH, this, &SeekLine::onTouch);
  listening_ = false;
  utils::Destroyer::destroySprite(this, true);
}

}  // namespace engine::forOrvoEngine
