#pragma once
// One pointer's state in a touch event.
#include <memory>

#include "velora/Geometry.h"

namespace velora {

class DisplayObject;

enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };
enum class PointerKind { Mouse, Finger };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  double globalX = 0, globalY = 0;                  // stage units
  double previousGlobalX = 0, previousGlobalY = 0;  // at the last report
  std::shared_ptr<DisplayObject> target;            // where the touch began

  // The position in space's coordinates (null: the stage's).
  Point getLocation(const DisplayObject* space) const;
  Point getPreviousLocation(const DisplayObject* space) const;
  // The move since the last report, in space's coordinates.
  Point getMovement(const DisplayObject* space) const;
  // Whether the touch's target is obj or inside it.
  bool isTouching(const DisplayObject* obj) const;
};

}  // namespace velora
