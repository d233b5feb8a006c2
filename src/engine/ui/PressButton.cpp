/*
 * Draws a key from two stacked quads and lowers the upper one while it is pressed. The router's
 * start event sinks the face and lays a translucent shadow over the key, its end event undoes
 * both, and its tap is sent on as this class's own TOUCH. The content sprite follows the face
 * through the tween's update callback.
 */
#include "engine/ui/PressButton.h"

#include <algorithm>

#include "engine/utils/ColorChanger.h"
#include "engine/utils/Destroyer.h"
#include "velora/Transitions.h"

namespace engine::ui {

namespace {

constexpr double kTravelTime = 0.03;

}  // namespace

PressButton::PressButton(velora::Juggler& animClock, int width, int height, std::uint32_t faceColor,
                         const std::vector<std::uint32_t>& colors)
    : clock_(animClock),
      width_(width),
      height_(height),
      faceColor_(faceColor & 0xFFFFFF),
      bottomColor_(engine::utils::ColorChanger::changeBrightness(faceColor, 0.7)) {
  if (colors.size() > 0) bottomColor_ = colors[0];
  if (colors.size() > 1) lockColor_ = colors[1];
  if (colors.size() > 2) bottomLockColor_ = colors[2];

  bottom_ = std::make_shared<velora::Quad>(width, height, bottomColor_);
  bottom_->setY(EDGE_HEIGHT);
  face_ = std::make_shared<velora::Quad>(width, height, faceColor_);
  layout_ = std::make_shared<velora::Sprite>();
  // Stays out of the display tree until a press, because isPressed reads the state from its
  // parent.
  shadow_ = std::make_shared<velora::Quad>(width, height, 0x000000);
  shadow_->setAlpha(0.3);
  addChild(bottom_);
  addChild(face_);
  addChild(layout_);

  router_ = std::make_shared<TouchDispetcher>(this);
  router_->addEventListener(TouchDispetcher::TOUCH_STARTED, this, &PressButton::onTouchStarted);
  router_->addEventListener(TouchDispetcher::TOUCH_ENDED, this, &PressButton::onTouchEnded);
  router_->addEventListener(TouchDispetcher::TOUCH, this, &PressButton::onTap);
}

// The tweens hold the face weakly and end with it; the clock may already be gone here.
PressButton::~PressButton() { router_->destroy(); }

void PressButton::lock() {
  if (locked_) return;
  locked_ = true;
  bottom_->setColor(bottomLockColor_);
  face_->setColor(lockColor_);
}

void PressButton::unlock() {
  if (!locked_) return;
  locked_ = false;
  bottom_->setColor(bottomColor_);
  face_->setColor(faceColor_);
}

void PressButton::moveFaceTo(double y) {
  // A quick release must drop the sinking tween, or two tweens would set the face's y at once.
  clock_.removeTweens(face_.get());
  velora::Quad* face = face_.get();
  velora::Sprite* layout = layout_.get();
  clock_.tween(face_, kTravelTime, velora::Transitions::linear)
      ->animate(velora::TweenProperty::Y, y)
      .onUpdate([face, layout] { layout->setY(face->y()); });
}

void PressButton::onTouchStarted() {
  moveFaceTo(EDGE_HEIGHT);
  shadow_->setY(EDGE_HEIGHT);
  addChild(shadow_);  // on top of everything while pressed
}

void PressButton::onTouchEnded() {
  moveFaceTo(0);
  shadow_->setY(0);
  shadow_->removeFromParent();
}

// The router sends a tap before its end event, so listeners run while the key still looks pressed;
// if one calls destroy, onTouchEnded no longer follows.
void PressButton::onTap() { dispatchEventWith(TOUCH); }

void PressButton::destroy() {
  router_->destroy();
  clock_.removeTweens(face_.get());
  utils::Destroyer::destroySprite(this, true);
}

}  // namespace engine::ui
