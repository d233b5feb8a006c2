#include "gameDisplay/other/SimpleButton.h"

#include "engine/utils/ColorChanger.h"
#include "engine/utils/Destroyer.h"
#include "velora/Transitions.h"

namespace gameDisplay::other {

using engine::ui::TouchDispetcher;

SimpleButton::SimpleButton(velora::Juggler& animClock, double width, double height,
                           std::uint32_t color)
    : clock_(animClock),
      width_(width),
      height_(height),
      color_(color & 0xFFFFFF),
      back_(std::make_shared<velora::Quad>(width, height, color)),
      layout_(std::make_shared<velora::Sprite>()) {
  // Both scale about the centre of the button.
  back_->setPivot(width / 2, height / 2);
  back_->setPosition(width / 2, height / 2);
  addChild(back_);
  layout_->setPivot(width / 2, height / 2);
  layout_->setPosition(width / 2, height / 2);
  layout_->setTouchable(false);
  addChild(layout_);
  router_ = std::make_shared<TouchDispetcher>(back_.get());
  router_->addEventListener(TouchDispetcher::TOUCH_STARTED, this, &SimpleButton::onTouchStarted);
  router_->addEventListener(TouchDispetcher::TOUCH_ENDED, this, &SimpleButton::onTouchEnded);
}

// The tweens hold their objects weakly and end with them; the clock may be gone already.
SimpleButton::~SimpleButton() { router_->destroy(); }

void SimpleButton::tweenTo(double scale, std::uint32_t color) {
  clock_.removeTweens(back_.get());
  clock_.removeTweens(layout_.get());
  clock_.tween(back_, PRESS_TIME, velora::Transitions::easeOut)->scaleTo(scale).colorTo(color);
  clock_.tween(layout_, PRESS_TIME, velora::Transitions::easeOut)->scaleTo(scale);
}

void SimpleButton::onTouchStarted() {
  pressed_ = true;
  tweenTo(PRESS_SCALE, engine::utils::ColorChanger::changeBrightness(color_, PRESS_BRIGHTNESS));
}

void SimpleButton::onTouchEnded() {
  pressed_ = false;
  tweenTo(1, color_);
}

void SimpleButton::changeBack(std::uint32_t color) {
  color &= 0xFFFFFF;
  if (color == color_) return;
  color_ = color;
  // A press tween still running would carry the old colour back in.
  const bool moving = clock_.containsTweens(back_.get());
  clock_.removeTweens(back_.get());
  back_->setColor(pressed_ ? engine::utils::ColorChanger::changeBrightness(color, PRESS_BRIGHTNESS)
                           : color);
  if (moving)
    clock_.tween(back_, PRESS_TIME, velora::Transitions::easeOut)
        ->scaleTo(pressed_ ? PRESS_SCALE : 1);
}

void SimpleButton::destroy() {
  // Taking it off its parent may drop the last owner.
  auto keep = self();
  clock_.removeTweens(back_.get());
  clock_.removeTweens(layout_.get());
  // Content often shows shared pictures: their textures stay for the other views.
  engine::utils::Destroyer::destroySprite(this, false);
  router_->destroy();
}

}  // namespace gameDisplay::other
