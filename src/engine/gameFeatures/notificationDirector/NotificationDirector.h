#pragma once
// The banner queue: banners slide in from the right one after the other over a shaded band.
#include <deque>
#include <memory>

#include "engine/gameFeatures/notificationDirector/Notification.h"
#include "velora/Sprite.h"

namespace velora {
class Juggler;
class Quad;
class Tween;
}  // namespace velora

namespace engine::gameFeatures::notificationDirector {

class NotificationDirector : public velora::Sprite {
 public:
  static constexpr double SHADOW_HEIGHT = 80;
  static constexpr double SHADOW_ALPHA = 0.6;
  static constexpr double SLIDE_TIME = 0.7;
  static constexpr double STAY_TIME = 2;
  static constexpr double FADE_TIME = 0.25;
  static constexpr double SHADOW_IN_TIME = 0.5;
  static constexpr double SHADOW_OUT_TIME = 0.2;
  static constexpr double BANNER_Y = 5;

  NotificationDirector(velora::Juggler& clock, double width, double height);
  ~NotificationDirector() override;

  void add(std::shared_ptr<Notification> banner);

  // While something covers the whole screen (a full-screen ad) no banner could be read: the one
  // on screen is taken off and nothing counts down. On release it comes in again from the start
  // and the rest follow. Holding twice is holding once.
  void hold();
  void release();
  bool held() const { return held_; }

  bool running() const { return started_; }
  int queueLength() const { return static_cast<int>(queue_.size()); }
  const velora::Quad& shadow() const { return *shadow_; }

 private:
  void showBanner(const std::shared_ptr<Notification>& banner);
  void complete();
  void showShadow();
  void hideShadow();

  velora::Juggler& clock_;
  double w_;
  std::shared_ptr<velora::Quad> shadow_;
  std::shared_ptr<velora::Tween> shadowTween_;
  std::deque<std::shared_ptr<Notification>> queue_;
  bool started_ = false;
  bool held_ = false;
  // Tween callbacks may outlive the queue; they check this first.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine::gameFeatures::notificationDirector
