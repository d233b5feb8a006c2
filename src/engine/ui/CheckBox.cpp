/*
 * Draws a two-state switch and flips it on each touch that ends on it. setOn and setOff record the
 * state, redraw the knob in the matching colour and start its slide; onTouch calls one of them
 * before onClick, so the callback already reads the new state from isOn.
 */
#include "engine/ui/CheckBox.h"

#include "velora/TouchEvent.h"
#include "velora/Transitions.h"

namespace engine::ui {

namespace {
constexpr double kSlideTime = 0.1;
constexpr double kKnobY = 9;
}  // namespace

CheckBox::CheckBox(velora::Juggler& animClock)
    : clock_(animClock),
      track_(std::make_shared<CanvasExtended>()),
      knob_(std::make_shared<velora::Canvas>()) {
  // Drawn at twice the size and shown at half, for finer corners.
  track_->beginFill(0x2C2C2C);
  // At half scale this pill spans y 4 to 14, so its middle is at 9, the y given to the knob.
  track_->drawRoundRectangle(0, 8, 46, 20, 10, 0.5);
  track_->endFill();
  track_->setScale(0.5);
  addChild(track_);
  knob_->setScale(0.5);
  knob_->setPosition(KNOB_X_ON, kKnobY);
  addChild(knob_);
  paintKnob(onColor_);
  addEventListener(velora::TouchEvent::TOUCH, this, &CheckBox::onTouch);
}

CheckBox::~CheckBox() = default;

void CheckBox::paintKnob(std::uint32_t color) {
  knobColor_ = color;
  knob_->clear();
  knob_->beginFill(0x000000, 15.0 / 255.0);
  knob_->drawCircle(0, 0, 18);
  knob_->endFill();
  knob_->beginFill(color);
  knob_->drawCircle(0, 0, 16);
  knob_->endFill();
}

void CheckBox::slideKnobTo(double x) {
  // Without this, a second toggle during the slide would leave two tweens pulling the knob towards
  // opposite ends.
  clock_.removeTweens(knob_.get());
  clock_.tween(knob_, kSlideTime, velora::Transitions::linear)
      ->animate(velora::TweenProperty::X, x);
}

void CheckBox::setOn() {
  on_ = true;
  paintKnob(onColor_);
  slideKnobTo(KNOB_X_ON);
}

void CheckBox::setOff() {
  on_ = false;
  paintKnob(OFF_COLOR);
  slideKnobTo(KNOB_X_OFF);
}

void CheckBox::setOnColor(std::uint32_t color) {
  onColor_ = color & 0xFFFFFF;
  if (on_) paintKnob(onColor_);
}

void CheckBox::onTouch(velora::Event& e) {
  // Any pointer, and no distance test: every touch that ends toggles.
  auto& te = static_cast<velora::TouchEvent&>(e);
  if (!te.getTouch(this, velora::TouchPhase::Ended)) return;
  if (on_)
    setOff();
  else
    setOn();
  if (onClick) onClick();
}

}  // namespace engine::ui
