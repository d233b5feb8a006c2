/*
 * Forwards wheel events from the stage to its own listeners, storing the delta first so that they
 * can read it through getLastDelta during the dispatch.
 */
#include "engine/ui/MouseDispatcher.h"

namespace engine::ui {

MouseDispatcher::MouseDispatcher(const std::shared_ptr<velora::Stage>& stage) : stage_(stage) {
  if (stage) stage->addEventListener(velora::Stage::MOUSE_WHEEL, this, &MouseDispatcher::onWheel);
}

MouseDispatcher::~MouseDispatcher() {
  // The stage is held weakly and may be gone first.
  if (auto stage = stage_.lock())
    stage->removeEventListener(velora::Stage::MOUSE_WHEEL, this, &MouseDispatcher::onWheel);
}

void MouseDispatcher::onWheel(velora::Event& e) {
  const int* delta = e.dataAs<int>();
  lastDelta_ = delta ? *delta : 0;
  dispatchEventWith(MOUSE_WHEEL);
}

}  // namespace engine::ui
