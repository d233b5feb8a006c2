#pragma once
// A watched fact that reports each change of its boolean state.
#include "velora/Event.h"

namespace engine::scriptRunner {

class Condition : public velora::EventDispatcher {
 public:
  static constexpr const char* STATE_CHANGED = "stateChanged_Condition";

  Condition() = default;

  // Begin and end watching whatever the condition watches.
  virtual void start() {}
  virtual void stop() {}
  bool getState() const { return state_; }
  // Removes every listener of the condition.
  virtual void destroy();

 protected:
  // Stores a new state and reports it; an equal value reports nothing.
  void changeState(bool state);

 private:
  bool state_ = false;
};

}  // namespace engine::scriptRunner
