/*
 * Gives a pointer's position and last move in the coordinates of a chosen object, and tells by
 * climbing the parent chain whether the touch is on an object.
 */
#include "velora/Touch.h"

#include "velora/DisplayObject.h"
#include "velora/Sprite.h"

namespace velora {

Point Touch::getLocation(const DisplayObject* space) const {
  if (!space) return {globalX, globalY};
  return space->globalToLocal({globalX, globalY});
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
  if (!space) return {previousGlobalX, previousGlobalY};
  return space->globalToLocal({previousGlobalX, previousGlobalY});
}

Point Touch::getMovement(const DisplayObject* space) const {
  // Both points go through space's present transform, so the difference shows the pointer's motion
  // only.
  Point now = getLocation(space), before = getPreviousLocation(space);
  return {now.x - before.x, now.y - before.y};
}

bool Touch::isTouching(const DisplayObject* obj) const {
  for (const DisplayObject* d = target.get(); d; d = d->parent())
    if (d == obj) return true;
  return false;
}

}  // namespace velora
