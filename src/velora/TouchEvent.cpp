/*
 * Picks touches out of the event by object and, if given, phase. The pointers handed out lead into
 * the event's own vector, so they are good only while the event lives.
 */
#include "velora/TouchEvent.h"

namespace velora {

const Touch* TouchEvent::getTouch(const DisplayObject* obj, std::optional<TouchPhase> phase) const {
  for (const Touch& t : touches_)
    if ((!phase || t.phase == *phase) && t.isTouching(obj)) return &t;
  return nullptr;
}

// A touch with another id is passed over, even when it is the only one on obj.
const Touch* TouchEvent::getPrimaryTouch(const DisplayObject* obj,
                                         std::optional<TouchPhase> phase) const {
  for (const Touch& t : touches_)
    if (t.id == 0 && (!phase || t.phase == *phase) && t.isTouching(obj)) return &t;
  return nullptr;
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* obj,
                                                 std::optional<TouchPhase> phase) const {
  std::vector<const Touch*> out;
  for (const Touch& t : touches_)
    if ((!phase || t.phase == *phase) && t.isTouching(obj)) out.push_back(&t);
  return out;
}

}  // namespace velora
