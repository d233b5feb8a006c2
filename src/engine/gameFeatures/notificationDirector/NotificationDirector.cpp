/*
 * Runs a queue of banners, each sliding in from the right, staying, and fading out before the next
 * one comes. add starts a run with the shadow band, and showBanner chains the tweens that end in
 * complete, which shows the next banner or closes the run. hold interrupts the head without
 * removing it from the queue, and release plays it again. Callbacks check alive_ and that their
 * banner is still the head.
 */
#include "engine/gameFeatures/notificationDirector/NotificationDirector.h"

#include "velora/Juggler.h"
#include "velora/Quad.h"
#include "velora/Transitions.h"
#include "velora/Tween.h"

namespace engine::gameFeatures::notificationDirector {

NotificationDirector::NotificationDirector(velora::Juggler& clock, double width, double)
    : clock_(clock), w_(width) {
  shadow_ = std::make_shared<velora::Quad>(width, SHADOW_HEIGHT, 0x000000);
  // A band that fades downwards, darker on the right where banners come in.
  shadow_->setVertexAlpha(0, 0.4);
  shadow_->setVertexAlpha(1, 1);
  shadow_->setVertexAlpha(2, 0);
  shadow_->setVertexAlpha(3, 0);
  shadow_->setAlpha(0);
  shadow_->setTouchable(false);
}

NotificationDirector::~NotificationDirector() = default;

void NotificationDirector::add(std::shared_ptr<Notification> banner) {
  if (!banner) return;
  queue_.push_back(banner);
  if (started_) return;
  started_ = true;
  showShadow();
  // While held, the banner only waits in the queue; release shows it.
  if (!held_) showBanner(banner);
}

void NotificationDirector::hold() {
  if (held_) return;
  held_ = true;
  if (queue_.empty()) return;
  const std::shared_ptr<Notification>& head = queue_.front();
  // Without its tweens the banner cannot reach complete(), so it keeps its place at the head.
  clock_.removeTweens(head.get());
  removeChild(head.get());
  head->onHide();
}

void NotificationDirector::release() {
  if (!held_) return;
  held_ = false;
  if (!queue_.empty()) showBanner(queue_.front());
}

void NotificationDirector::showBanner(const std::shared_ptr<Notification>& banner) {
  // A banner held during its fade-out would otherwise come back partly transparent.
  banner->setAlpha(1);
  banner->setX(w_);
  banner->setY(BANNER_Y);
  addChild(banner);
  banner->onShow();
  Notification* raw = banner.get();
  // Starts just beyond the right edge and stops flush with it: for w_ = 760 and a banner 200 wide,
  // x goes from 760 to 560. Slide, stay and fade take 0.7 + 2 + 0.25 = 2.95 s in all.
  clock_.tween(banner, SLIDE_TIME, velora::Transitions::easeOut)
      ->moveTo(w_ - banner->width(), BANNER_Y)
      .onComplete([this, raw, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired() || queue_.empty() || queue_.front().get() != raw) return;
        clock_.tween(queue_.front(), FADE_TIME)
            ->fadeTo(0)
            .delay(STAY_TIME)
            .onComplete([this, raw, alive] {
              if (!alive.expired() && !queue_.empty() && queue_.front().get() == raw) complete();
            });
      });
}

void NotificationDirector::complete() {
  std::shared_ptr<Notification> head = queue_.front();
  queue_.pop_front();
  removeChild(head.get());
  // started_ is still true here, so a banner added from onHide only joins the queue and is picked
  // up by the check below.
  head->onHide();
  if (queue_.empty()) {
    started_ = false;
    hideShadow();
  } else {
    showBanner(queue_.front());
  }
}

void NotificationDirector::showShadow() {
  // A new run during the fade-out keeps the band: the fade-out is cancelled.
  if (shadowTween_) shadowTween_->cancel();
  // Index 0 keeps the band beneath the banners.
  addChildAt(shadow_, 0);
  shadowTween_ = clock_.tween(shadow_, SHADOW_IN_TIME);
  shadowTween_->fadeTo(SHADOW_ALPHA);
}

void NotificationDirector::hideShadow() {
  if (shadowTween_) shadowTween_->cancel();
  shadowTween_ = clock_.tween(shadow_, SHADOW_OUT_TIME);
  shadowTween_->fadeTo(0).onComplete([this, alive = std::weak_ptr<bool>(alive_)] {
    if (!alive.expired()) removeChild(shadow_.get());
  });
}

}  // namespace engine::gameFeatures::notificationDirector
