#pragma once
// The base of the banners that the banner queue slides in one after the other.
#include "velora/Sprite.h"

namespace engine::gameFeatures::notificationDirector {

class Notification : public velora::Sprite {
 public:
  Notification() = default;

  // Called by the banner queue as the banner comes on and goes off the screen.
  virtual void onShow() {}
  virtual void onHide() {}
  // Never called by the queue; the banner's owner decides.
  virtual void destroy() {}
};

}  // namespace engine::gameFeatures::notificationDirector
