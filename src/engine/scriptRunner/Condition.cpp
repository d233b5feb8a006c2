/*
 * Stores the new state before dispatching, so a listener that calls getState already reads the new
 * value.
 */
#include "engine/scriptRunner/Condition.h"

namespace engine::scriptRunner {

void Condition::destroy() { removeEventListeners(); }

void Condition::changeState(bool state) {
  if (state == state_) return;
  state_ = state;
  dispatchEventWith(STATE_CHANGED);
}

}  // namespace engine::scriptRunner
