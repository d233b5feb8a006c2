#pragma once
// The "touch" event: bubbles from the touched object up to the stage.
#include <optional>
#include <vector>

#include "velora/Event.h"
#include "velora/Touch.h"

namespace velora {

class TouchEvent : public Event {
 public:
  static constexpr const char* TOUCH = "touch";

  explicit TouchEvent(std::vector<Touch> touches)
      : Event(TOUCH, true), touches_(std::move(touches)) {}

  // The first touch on obj (its target is obj or inside it), in the given phase if one is
  // given; null when there is none.
  const Touch* getTouch(const DisplayObject* obj, std::optional<TouchPhase> phase = {}) const;
  // The touch of the primary pointer (id 0) on obj, as getTouch; the controls follow only it.
  const Touch* getPrimaryTouch(const DisplayObject* obj,
                               std::optional<TouchPhase> phase = {}) const;
  std::vector<const Touch*> getTouches(const DisplayObject* obj,
                                       std::optional<TouchPhase> phase = {}) const;
  bool interactsWith(const DisplayObject* obj) const { return getTouch(obj) != nullptr; }
  const std::vector<Touch>& touches() const { return touches_; }

 private:
  std::vector<Touch> touches_;
};

}  // namespace velora
