/*
 * Draws a coloured tile with a digit and counts it up on each tap, then tells listeners through
 * TOUCH. The touch router doubles as the active flag: once deactivate drops it, the digit stays as
 * it is.
 */
#include "gameDisplay/missionsPanel/otherExtraMissions/NumberView.h"

#include <string>

#include "AppFonts.h"
#include "engine/ui/TouchDispetcher.h"
#include "velora/Quad.h"
#include "velora/TextField.h"

namespace gameDisplay::missionsPanel::otherExtraMissions {

NumberView::NumberView(std::uint32_t color) {
  auto tile = std::make_shared<velora::Quad>(WIDTH, HEIGHT, color);
  addChild(tile);
  text_ = std::make_shared<velora::TextField>(WIDTH, HEIGHT, "0", AppFonts::NUM_FONT, 15, 0xFFFFFF);
  text_->setTouchable(false);
  addChild(text_);
  router_ = std::make_shared<engine::ui::TouchDispetcher>(this);
  router_->addEventListener(engine::ui::TouchDispetcher::TOUCH, this, &NumberView::onTap);
}

NumberView::~NumberView() { deactivate(); }

void NumberView::deactivate() {
  // Repeated calls do nothing, so the destructor can call this on a tile already stopped.
  if (!router_) return;
  router_->destroy();
  router_.reset();
}

void NumberView::onTap() {
  num_ = (num_ + 1) % 10;
  text_->setText(std::to_string(num_));
  // Sent after the digit has changed, so a listener calling getNum reads the new value.
  dispatchEventWith(TOUCH);
}

}  // namespace gameDisplay::missionsPanel::otherExtraMissions
