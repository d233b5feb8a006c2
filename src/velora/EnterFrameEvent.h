#pragma once
// "enterFrame": sent each logical frame to every object on the stage that listens.
#include "velora/Event.h"

namespace velora {

class EnterFrameEvent : public Event {
 public:
  static constexpr const char* ENTER_FRAME = "enterFrame";
  explicit EnterFrameEvent(double passedTime) : Event(ENTER_FRAME), passedTime_(passedTime) {}
  // Seconds since the previous frame.
  double passedTime() const { return passedTime_; }

 private:
  double passedTime_;
};

}  // namespace velora
