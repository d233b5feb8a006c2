/*
 * Sweeps a light picture from left to right across a rectangle while a white flash swells and
 * fades beneath it. playAnim starts one such glint, and the timer simply calls it again at each
 * interval. The moving parts are children only while a glint runs; tweens on the shared clock
 * animate them, and their completion callbacks take them off again.
 */
#include "gameDisplay/other/LightRect.h"

#include "Main.h"
#include "velora/PictureCache.h"
#include "velora/Transitions.h"

namespace gameDisplay::other {

std::shared_ptr<velora::Texture> LightRect::lightTexture() {
  // Drawn for 1280-high screens; a soft picture needs no more pixels than that.
  return velora::PictureCache::get("iLight", Main::scaleHDtoCD, 1 / Main::scaleHDtoCD);
}

LightRect::LightRect(double width, double height)
    : sizeWidth_(width),
      sizeHeight_(height),
      imgLight_(std::make_shared<velora::Image>(lightTexture())),
      maskQ_(std::make_shared<velora::Quad>(width, height)),
      light2_(std::make_shared<velora::Quad>(width, height, 0xFFFFFF)) {
  setTouchable(false);
  imgLight_->setBlendMode(velora::BlendMode::Add);
  imgLight_->setAlpha(LIGHT_ALPHA);
  imgLight_->setHeight(height);
  light2_->setBlendMode(velora::BlendMode::Add);
  light2_->setAlpha(0);
  timer_.addEventListener(velora::Timer::TIMER, this, &LightRect::onTimer);
}

LightRect::~LightRect() { timer_.stop(); }

void LightRect::playCycleAnim(double intervalSeconds) {
  // The timer counts in milliseconds: 0.5 s becomes 500.
  timer_.setDelay(intervalSeconds * 1000);
  timer_.start();
}

void LightRect::stopAnim() { timer_.stop(); }

void LightRect::playAnim() {
  velora::Juggler& clock = *Main::animClock;
  // The callbacks capture this, and the clock may outlive the object, so they test this pointer
  // before touching a member.
  std::weak_ptr<bool> alive = alive_;

  // An earlier glint may still be running; its tweens would compete for the position and its
  // callback would remove the picture in mid-sweep.
  clock.removeTweens(imgLight_.get());
  // Starts fully outside the left edge and ends fully past the right one. A picture 60 wide over a
  // rectangle of 200 goes from -60 to 200, with the mask hiding what lies outside.
  imgLight_->setX(-imgLight_->width());
  imgLight_->setY(0);
  addChild(imgLight_);
  addChild(maskQ_);
  imgLight_->setMask(maskQ_);
  clock.tween(imgLight_, SWEEP_TIME, velora::Transitions::easeOut)
      ->animate(velora::TweenProperty::X, sizeWidth_)
      .onComplete([this, alive] {
        if (alive.expired()) return;
        imgLight_->setMask(nullptr);
        imgLight_->removeFromParent();
        maskQ_->removeFromParent();
      });

  clock.removeTweens(light2_.get());
  light2_->setAlpha(0);
  addChildAt(light2_, 0);
  clock.tween(light2_, FLASH_IN_TIME)->fadeTo(FLASH_ALPHA);
  // Waits for the fade-in to end, so the flash lasts 0.5 + 0.6 = 1.1 s and outlives the 0.7 s
  // sweep.
  clock.tween(light2_, FLASH_OUT_TIME)->fadeTo(0).delay(FLASH_IN_TIME).onComplete([this, alive] {
    if (alive.expired()) return;
    light2_->removeFromParent();
  });
}

void LightRect::changeSize(double width, double height) {
  sizeWidth_ = width;
  sizeHeight_ = height;
  maskQ_->setSize(width, height);
  light2_->setSize(width, height);
  // Back to the natural height first, so the new scale does not build on the old one.
  imgLight_->setScaleY(1);
  imgLight_->setHeight(height);
}

}  // namespace gameDisplay::other
