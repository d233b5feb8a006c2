#pragma once
// Turns the raw touches of one display object (and its descendants) into start, move, tap
// and end events, and keeps the geometry of the current gesture.
#include <memory>

#include "velora/DisplayObject.h"
#include "velora/Event.h"
#include "velora/Geometry.h"

namespace engine::ui {

class TouchDispetcher : public velora::EventDispatcher,
                        public std::enable_shared_from_this<TouchDispetcher> {
 public:
  static constexpr const char* TOUCH_STARTED = "touchStarted_TouchDispetcher";
  static constexpr const char* TOUCH_MOVED = "touchMoved_TouchDispetcher";
  static constexpr const char* TOUCH = "touch_TouchDispetcher";
  static constexpr const char* TOUCH_ENDED = "touchEnded_TouchDispetcher";
  // A touch that ends closer than this to where it began is a tap.
  static constexpr double TAP_DISTANCE = 15;

  explicit TouchDispetcher(velora::DisplayObject* object);
  ~TouchDispetcher() override;

  velora::DisplayObject* getTargetObject() const { return target_.lock().get(); }
  velora::Point getBeginGlobalPoint() const { return beginGlobalPoint_; }
  velora::Point getMovement() const { return movement_; }
  velora::Point getLastMove() const { return lastMove_; }
  velora::DisplayObject* getTouchObject() const { return object_; }

  // False keeps every touch event of the wrapped object from its ancestors.
  void setBubbles(bool value) { bubbles_ = value; }
  bool getBubbles() const { return bubbles_; }

  // Stops listening and drops every listener of the router.
  void destroy();

 private:
  void onTouch(velora::Event& e);
  bool alive() const;

  velora::DisplayObject* object_;
  std::weak_ptr<velora::DisplayObject> objectRef_;
  bool objectShared_ = false;
  std::weak_ptr<velora::DisplayObject> target_;
  velora::Point beginGlobalPoint_;
  velora::Point movement_;
  velora::Point lastMove_;
  bool bubbles_ = true;
  bool destroyed_ = false;
};

}  // namespace engine::ui
