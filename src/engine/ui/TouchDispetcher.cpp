/*
 * Updates the gesture data before each event it sends, so listeners read current values from the
 * getters. A gesture starts with Began, which clears the movement, goes on with Moved, which adds
 * to it, and closes with Ended, which may send a tap before the end event. Calling destroy stops
 * this at any point, even from inside a listener.
 */
#include "engine/ui/TouchDispetcher.h"

#include <cmath>

#include "velora/TouchEvent.h"

namespace engine::ui {

TouchDispetcher::TouchDispetcher(velora::DisplayObject* object) : object_(object) {
  if (auto s = object_->self()) {
    objectRef_ = s;
    objectShared_ = true;
  }
  object_->addEventListener(velora::TouchEvent::TOUCH, this, &TouchDispetcher::onTouch);
}

TouchDispetcher::~TouchDispetcher() { destroy(); }

bool TouchDispetcher::alive() const { return object_ && (!objectShared_ || !objectRef_.expired()); }

void TouchDispetcher::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (alive())
    object_->removeEventListener(velora::TouchEvent::TOUCH, this, &TouchDispetcher::onTouch);
  object_ = nullptr;
  objectRef_.reset();
  target_.reset();
  beginGlobalPoint_ = movement_ = lastMove_ = {};
  removeEventListeners();
}

void TouchDispetcher::onTouch(velora::Event& e) {
  if (destroyed_) return;
  // A listener may throw the router away; keep it whole until this event is handled.
  auto keep = weak_from_this().lock();
  if (!bubbles_) e.stopPropagation();
  auto& te = static_cast<velora::TouchEvent&>(e);
  const velora::DisplayObject* obj = object_;

  if (const velora::Touch* t = te.getPrimaryTouch(obj, velora::TouchPhase::Moved)) {
    lastMove_ = t->getMovement(obj);
    movement_.x += lastMove_.x;
    movement_.y += lastMove_.y;
    dispatchEventWith(TOUCH_MOVED);
  } else if (const velora::Touch* t = te.getPrimaryTouch(obj, velora::TouchPhase::Began)) {
    target_ = t->target;
    beginGlobalPoint_ = {t->globalX, t->globalY};
    movement_ = {};
    dispatchEventWith(TOUCH_STARTED);
  } else if (const velora::Touch* t = te.getPrimaryTouch(obj, velora::TouchPhase::Ended)) {
    // Only the start and end points count, so a finger that wandered off and came back still taps.
    const double d = std::hypot(t->globalX - beginGlobalPoint_.x, t->globalY - beginGlobalPoint_.y);
    if (d < TAP_DISTANCE) {
      dispatchEventWith(TOUCH);
      // The tap listener may have called destroy; the gesture is then over and no end event
      // follows.
      if (destroyed_) return;
    }
    dispatchEventWith(TOUCH_ENDED);
  }
}

}  // namespace engine::ui
