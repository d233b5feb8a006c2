/*
 * Runs a glow made of a rising band and a full-size flash, both blended additively. One endless
 * tween on the shared clock drives it: every step calls showAt, which works out both positions and
 * alphas from the time within the cycle alone. The parts are created once, attached by play and
 * detached by stop, so the glow can be started again at will.
 */
#include "gameDisplay/other/LightAnim.h"

#include <algorithm>

#include "Main.h"
#include "velora/Transitions.h"

namespace gameDisplay::other {

LightAnim::LightAnim(double width, double height, bool withMask)
    : sizeWidth_(width),
      sizeHeight_(height),
      object1_(std::make_shared<velora::Sprite>()),
      object2_(std::make_shared<velora::Quad>(width, height, COLOR)) {
  setTouchable(false);
  setVisible(false);
  if (withMask) rectMask_ = std::make_shared<velora::Quad>(width, height);
  // Two halves, each opaque along the band's middle line and clear at its outer edge.
  const double half = height / 8;
  auto upper = std::make_shared<velora::Quad>(width, half, COLOR);
  upper->setVertexAlpha(0, 0);
  upper->setVertexAlpha(1, 0);
  auto lower = std::make_shared<velora::Quad>(width, half, COLOR);
  lower->setVertexAlpha(2, 0);
  lower->setVertexAlpha(3, 0);
  lower->setY(half);
  for (auto& q : {upper, lower}) {
    q->setBlendMode(velora::BlendMode::Add);
    object1_->addChild(q);
  }
  object2_->setBlendMode(velora::BlendMode::Add);
}

// The juggler may hold the tween a little longer; cancelled, it calls nothing more.
LightAnim::~LightAnim() {
  if (loop_) loop_->cancel();
}

void LightAnim::play() {
  // Otherwise a second play would leave two tweens moving the same parts.
  if (loop_) loop_->cancel();
  startCycle();
  // Sets the first frame now, so nothing left from an earlier run shows before the clock's next
  // step.
  showAt(0);
  loop_ = std::make_shared<velora::Tween>(this, CYCLE_TIME);
  loop_->animate([] { return 0.0; }, [this](double t) { showAt(t * CYCLE_TIME); }, 1)
      .repeatCount(0)
      .onRepeat([this] { startCycle(); });
  Main::animClock->add(loop_);
}

void LightAnim::startCycle() {
  setVisible(true);
  if (rectMask_) {
    addChild(rectMask_);
    setMask(rectMask_);
  }
  // The flash goes beneath the band. This runs on every repeat, so parts already attached are left
  // in place.
  if (!object2_->parent()) addChildAt(object2_, 0);
  if (!object1_->parent()) addChild(object1_);
}

void LightAnim::showAt(double seconds) {
  // The rise takes only the first 0.3 s, and the band stays clear for the rest of the cycle. For a
  // height of 80 it moves from 80 to -20; at 0.15 s it is at 30 with alpha 0.5.
  const double rise = std::min(seconds / RISE_TIME, 1.0);
  // From just below the bottom edge to just above the top one, fading out.
  object1_->setY(sizeHeight_ + (-sizeHeight_ / 4 - sizeHeight_) * rise);
  object1_->setAlpha(1 - rise);
  if (seconds < FLASH_IN_TIME) {
    object2_->setAlpha(FLASH_ALPHA * seconds / FLASH_IN_TIME);
  } else {
    // The fade starts at 0.2 s and lasts 0.8 s, so it reaches zero just as the one-second cycle
    // ends and the next begins without a jump. Changing one of these times means adjusting the
    // others.
    const double out = std::min((seconds - FLASH_IN_TIME) / FLASH_OUT_TIME, 1.0);
    object2_->setAlpha(FLASH_ALPHA * (1 - velora::Transitions::easeOut(out)));
  }
}

void LightAnim::stop() {
  if (loop_) {
    loop_->cancel();
    // isPlaying goes by this pointer, so cancelling alone would not be enough.
    loop_.reset();
  }
  object1_->removeFromParent();
  object2_->removeFromParent();
  if (rectMask_) {
    setMask(nullptr);
    rectMask_->removeFromParent();
  }
  setVisible(false);
}

}  // namespace gameDisplay::other
