/*
 * Shows a growing circle for each primary touch that begins on another display object, clipped to
 * a rectangle by a quad mask. A press adds a circle at the finger and grow tweens it to the
 * rectangle's centre at full scale; a release restarts that tween at a faster pace. When the
 * growth completes, fadeOut takes over and removes the circle, and the mask goes with the last
 * one. A release near the point of the press also dispatches TOUCH.
 */
#include "engine/ui/FillLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "velora/TouchEvent.h"
#include "velora/Transitions.h"

namespace engine::ui {

namespace {

constexpr double kUpSpeedUp = 0.25;
constexpr double kFadeTime = 0.4;

}  // namespace

FillLayout::FillLayout(velora::Juggler& animClock, velora::DisplayObject* touchObject,
                       const velora::Rect& size)
    : clock_(animClock),
      touchObject_(touchObject),
      size_(size),
      maskQuad_(std::make_shared<velora::Quad>(size.width, size.height)) {
  maskQuad_->setPosition(size.x, size.y);
  // An object without a self() reference is known by its raw pointer alone, so it must outlive
  // this layer.
  if (auto s = touchObject_->self()) {
    touchObjectRef_ = s;
    touchObjectShared_ = true;
  }
  touchObject_->addEventListener(velora::TouchEvent::TOUCH, this, &FillLayout::onTouch);
}

FillLayout::~FillLayout() {
  if (touchObject_ && (!touchObjectShared_ || !touchObjectRef_.expired()))
    touchObject_->removeEventListener(velora::TouchEvent::TOUCH, this, &FillLayout::onTouch);
  *alive_ = false;
}

int FillLayout::circleSide(const velora::Rect& size) {
  // The diameter is the diagonal, so a full circle at the centre reaches all four corners. Adding
  // 0.49 rounds fractions up: a diagonal of 50 stays 50, one of 50.2 becomes 51.
  const double d = std::hypot(size.width, size.height);
  return static_cast<int>(std::lround(d + 0.49));
}

void FillLayout::makeCircleTexture() {
  const double d = std::hypot(size_.width, size_.height);
  const int side = std::max(1, circleSide(size_));
  const double c = side / 2.0;
  const double r = d / 2;
  const auto alpha =
      static_cast<std::uint32_t>(std::lround(std::clamp(circleAlpha_, 0.0, 1.0) * 255));
  std::vector<std::uint32_t> px(static_cast<std::size_t>(side) * side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // Coverage from the distance of the pixel's centre to the edge: a soft, even rim.
      const double dist = std::hypot(x + 0.5 - c, y + 0.5 - c);
      // With r at 25, a pixel centre 24.5 away is fully covered, one at 25 half and one at 25.5
      // not at all.
      const double cover = std::clamp(r - dist + 0.5, 0.0, 1.0);
      const auto a = static_cast<std::uint32_t>(std::lround(alpha * cover));
      px[static_cast<std::size_t>(y) * side + x] = (circleColor_ << 8) | a;
    }
  circleTexture_ = velora::Texture::fromPixels(side, side, px.data(), 1.0);
}

void FillLayout::changeFillColor(double color, double alpha) {
  if (color == -1 && alpha == -1) return;
  if (color != -1) circleColor_ = static_cast<std::uint32_t>(color) & 0xFFFFFF;
  if (alpha != -1) circleAlpha_ = alpha;
  if (circleTexture_) {
    // A ripple still running shows the old picture; it goes with that ripple instead.
    bool shown = false;
    for (const auto& child : children()) {
      auto* image = dynamic_cast<velora::Image*>(child.get());
      if (image && image->texture() == circleTexture_) shown = true;
    }
    if (!shown) circleTexture_->dispose();
  }
  makeCircleTexture();
}

void FillLayout::onTouch(velora::Event& e) {
  auto& te = static_cast<velora::TouchEvent&>(e);
  const velora::Touch* t = te.getPrimaryTouch(touchObject_);
  if (!t) return;
  if (t->phase == velora::TouchPhase::Began) {
    if (!circleTexture_) makeCircleTexture();
    auto circle = std::make_shared<velora::Image>(circleTexture_);
    circle->setTouchable(false);
    circle->setPivot(circleTexture_->width() / 2, circleTexture_->height() / 2);
    const velora::Point at = t->getLocation(this);
    circle->setPosition(at.x, at.y);
    circle->setScale(0);
    addChild(circle);
    // A release speeds up only the newest circle; an earlier one still growing is left to its own
    // tween.
    circle_ = circle;
    grow(circle, true);
    addChild(maskQuad_);
    setMask(maskQuad_);
    beginGlobal_ = {t->globalX, t->globalY};
  } else if (t->phase == velora::TouchPhase::Ended) {
    if (circle_) grow(circle_, false);
    if (std::hypot(t->globalX - beginGlobal_.x, t->globalY - beginGlobal_.y) < TAP_DISTANCE)
      dispatchEventWith(TOUCH);
  }
}

void FillLayout::grow(const std::shared_ptr<velora::Image>& circle, bool fingerDown) {
  clock_.removeTweens(circle.get());
  // The time shrinks with the scale already reached: with fillTime at 2, a release at scale 0.5
  // leaves 2 * 0.25 * 0.5 = 0.25 seconds.
  const double time = fillTime * (fingerDown ? 1.0 : kUpSpeedUp) * (1 - circle->scaleX());
  std::weak_ptr<velora::Image> weak = circle;
  clock_.tween(circle, std::max(0.0, time), velora::Transitions::easeOut)
      ->moveTo(size_.x + size_.width / 2, size_.y + size_.height / 2)
      .scaleTo(1)
      .onComplete([this, weak, alive = std::weak_ptr<bool>(alive_)] {
        auto c = weak.lock();
        // The clock may run this after the layer is gone, so the flag is tested before any member
        // is used.
        if (!c || alive.expired()) return;
        // Grown in full: a later release has nothing left to speed up.
        if (circle_ == c) circle_.reset();
        fadeOut(c);
      });
}

void FillLayout::fadeOut(const std::shared_ptr<velora::Image>& circle) {
  std::weak_ptr<velora::Image> weak = circle;
  clock_.tween(circle, kFadeTime, velora::Transitions::linear)
      ->fadeTo(0)
      .onComplete([this, weak, alive = std::weak_ptr<bool>(alive_)] {
        auto c = weak.lock();
        if (!c || alive.expired()) return;
        if (circle_ == c) circle_.reset();
        c->removeFromParent();
        c->dispose();
        // Only the mask quad is left, so no other ripple needs the clip; the next press puts it
        // back.
        if (numChildren() == 1 && getChildAt(0) == maskQuad_.get()) {
          maskQuad_->removeFromParent();
          setMask(nullptr);
        }
      });
}

}  // namespace engine::ui
