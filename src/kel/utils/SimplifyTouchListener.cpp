/*
 * Turns one display object's touches into a start callback and, when the finger lifts near where
 * it landed, a tap callback.
 */
#include "kel/utils/SimplifyTouchListener.h"

#include <cmath>

#include "velora/TouchEvent.h"

namespace kel::utils {

SimplifyTouchListener::SimplifyTouchListener(velora::DisplayObject* object) : object_(object) {
  // The weak reference lets the destructor tell whether a shared object is still alive; an object
  // without one must outlive this listener.
  if (auto s = object_->self()) {
    objectRef_ = s;
    objectShared_ = true;
  }
  object_->addEventListener(velora::TouchEvent::TOUCH, this, &SimplifyTouchListener::onTouch);
}

SimplifyTouchListener::~SimplifyTouchListener() {
  // The listener must not outlive this object, whoever goes first.
  if (object_ && (!objectShared_ || !objectRef_.expired()))
    object_->removeEventListener(velora::TouchEvent::TOUCH, this, &SimplifyTouchListener::onTouch);
}

void SimplifyTouchListener::onTouch(velora::Event& e) {
  const velora::Touch* t = static_cast<velora::TouchEvent&>(e).getTouch(object_);
  if (!t) return;
  if (t->phase == velora::TouchPhase::Began) {
    begin_ = {t->globalX, t->globalY};
    if (onTouchStarted) onTouchStarted();
  } else if (t->phase == velora::TouchPhase::Ended && onTouchEnded) {
    // With maxDist 10, a move of (6, 8) measures exactly 10 and gives no tap.
    if (std::hypot(t->globalX - begin_.x, t->globalY - begin_.y) < maxDist) onTouchEnded();
  }
}

}  // namespace kel::utils
