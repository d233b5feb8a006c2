/*
 * Taps reach onTap from construction on, but turn the state true only between start and stop.
 */
#include "engine/scriptRunner/TouchCondition.h"

#include "engine/ui/TouchDispetcher.h"

namespace engine::scriptRunner {

TouchCondition::TouchCondition(velora::DisplayObject* watched)
    : router_(std::make_shared<engine::ui::TouchDispetcher>(watched)) {
  router_->addEventListener(engine::ui::TouchDispetcher::TOUCH, this, &TouchCondition::onTap);
}

TouchCondition::~TouchCondition() {
  if (router_) router_->destroy();
}

void TouchCondition::onTap() {
  if (armed_) changeState(true);
}

void TouchCondition::destroy() {
  Condition::destroy();
  armed_ = false;
  if (router_) {
    router_->destroy();
    // Emptied so that a second destroy, or the destructor, does not destroy the router again.
    router_.reset();
  }
}

}  // namespace engine::scriptRunner
