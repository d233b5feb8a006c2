#pragma once
// An overlay shown by the director while it is the head of the queue.
#include "velora/Sprite.h"

namespace engine::gameFeatures::director {

class DirectorObject : public velora::Sprite {
 public:
  static constexpr const char* REMOVE_FROM_DIRECTOR = "removeFromDirector_DirectorObject";

  DirectorObject() = default;

  // Called by the director when the object comes on and goes off the screen.
  virtual void onShow() {}
  virtual void onHide() {}
  // Subclasses release their content.
  virtual void destroy() {}

  bool destroyWhenComplete() const { return destroyWhenComplete_; }
  void setDestroyWhenComplete(bool v) { destroyWhenComplete_ = v; }

 protected:
  // Asks the director to take this object off.
  void removeFromDirector() { dispatchEventWith(REMOVE_FROM_DIRECTOR); }

 private:
  bool destroyWhenComplete_ = true;
};

}  // namespace engine::gameFeatures::director
