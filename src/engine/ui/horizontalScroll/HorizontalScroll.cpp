/*
 * Lines items up inside one layer sprite and shifts that layer's x with each finger movement. The
 * right edge of the item added last serves as the content width, from which setPosition and
 * onTouch both derive how far left the layer may go.
 */
#include "engine/ui/horizontalScroll/HorizontalScroll.h"

#include "velora/TouchEvent.h"

namespace engine::ui::horizontalScroll {

HorizontalScroll::HorizontalScroll(double width, double height, bool withMask)
    : width_(width), height_(height), layer_(std::make_shared<velora::Sprite>()) {
  if (withMask) {
    mask_ = std::make_shared<velora::Quad>(width, height);
    addChild(mask_);
    setMask(mask_);
  }
  // Nearly clear, so touches between the items still reach the strip.
  touchQuad_ = std::make_shared<velora::Quad>(width, height, 0x000000);
  touchQuad_->setAlpha(0.01);
  addChild(touchQuad_);
  addChild(layer_);
  addEventListener(velora::TouchEvent::TOUCH, this, &HorizontalScroll::onTouch);
}

HorizontalScroll::~HorizontalScroll() {
  removeEventListener(velora::TouchEvent::TOUCH, this, &HorizontalScroll::onTouch);
}

void HorizontalScroll::addItem(const std::shared_ptr<HorizontalScrollItem>& item) {
  if (!item) return;
  if (!items_.empty()) {
    const auto& previous = items_.back();
    // Widths are read at the time of adding, so an item that changes size later does not move the
    // ones after it.
    item->setX(previous->x() + previous->getWidth() + GAP);
  }
  items_.push_back(item);
  layer_->addChild(item);
  lastItemRightX_ = item->x() + item->getWidth();
}

void HorizontalScroll::setPosition(double f) {
  if (items_.empty()) return;
  // With a width of 300 and content ending at 500, f = 1 puts the layer at -200 and f = 0.5 at
  // -100.
  layer_->setX((width_ - lastItemRightX_) * f);
}

void HorizontalScroll::onTouch(velora::Event& e) {
  auto& te = static_cast<velora::TouchEvent&>(e);
  const velora::Touch* move = te.getPrimaryTouch(this, velora::TouchPhase::Moved);
  if (!move) return;
  double x = layer_->x() + move->getMovement(this).x;
  if (x > 0)
    x = 0;
  else if (x + lastItemRightX_ < width_)
    x = width_ - lastItemRightX_;
  layer_->setX(x);
  // Only moves stop here: an enclosing list sees the start and end but never a movement.
  e.stopPropagation();
}

}  // namespace engine::ui::horizontalScroll
