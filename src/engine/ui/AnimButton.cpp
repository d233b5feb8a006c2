#include "engine/ui/AnimButton.h"

#include "engine/utils/Destroyer.h"
#include "velora/Transitions.h"

namespace engine::ui {

namespace {
constexpr double kPressTime = 0.08;
constexpr double kReleaseTime = 0.8;
}  // namespace

AnimButton::AnimButton(velora::Juggler& animClock, double width, double height)
    : clock_(animClock),
      layout_(std::make_shared<velora::Sprite>()),
      hitQuad_(std::make_shared<velora::Quad>(width, height)),
      width_(width),
      height_(height) {
  layout_->setPivot(width / 2, height / 2);
  layout_->setPosition(width / 2, height / 2);
  addChild(layout_);
  // Above the content, so the whole rectangle takes the touches and the content none.
  hitQuad_->setAlpha(0);
  addChild(hitQuad_);
  router_ = std::make_shared<TouchDispetcher>(hitQuad_.get());
  router_->addEventListener(TouchDispetcher::TOUCH_STARTED, this, &AnimButton::onTouchStarted);
  router_->addEventListener(TouchDispetcher::TOUCH_ENDED, this, &AnimButton::onTouchEnded);
}

// The tweens hold the layout weakly and end with it; the clock may already be gone here.
AnimButton::~AnimButton() { router_->destroy(); }

void AnimButton::changeSize(double width, double height) {
  width_ = width;
  height_ = height;
  hitQuad_->setSize(width, height);
  layout_->setPivot(width / 2, height / 2);
  layout_->setPosition(width / 2, height / 2);
}

void AnimButton::onTouchStarted() {
  clock_.removeTweens(layout_.get());
  clock_.tween(layout_, kPressTime, velora::Transitions::easeOut)
      ->scaleTo(scale_)
      .fadeTo(touchAlpha_);
}

void AnimButton::onTouchEnded() {
  clock_.removeTweens(layout_.get());
  clock_.tween(layout_, kReleaseTime, velora::Transitions::easeOutElastic)->scaleTo(1).fadeTo(1);
}

void AnimButton::destroy() {
  router_->destroy();
  clock_.removeTweens(layout_.get());
  // Buttons often show shared pictures: their textures stay.
  utils::Destroyer::destroySprite(this, false);
}

}  // namespace engine::ui
