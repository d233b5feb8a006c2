/*
 * Plays one glare image with two tweens queued together: it shrinks and fades in at the middle,
 * then leaves to the left. Visibility doubles as the playing flag, set by animate and cleared by
 * finish.
 */
#include "gameDisplay/businessesPanel/other/UpgradeAnim.h"

#include "Main.h"
#include "gameDisplay/businessesPanel/PanelItem.h"
#include "gameDisplay/businessesPanel/other/RowPictures.h"
#include "velora/Tween.h"

namespace gameDisplay::businessesPanel::other {

double UpgradeAnim::restScale() { return Main::scaleFHDtoCD; }

UpgradeAnim::UpgradeAnim(double width, double height)
    : w_(width), h_(height), maskRect_(std::make_shared<velora::Quad>(width, height)) {
  auto t = RowPictures::get("iUpgradeGlare");
  glare_ = std::make_shared<velora::Image>(t);
  if (!t) glare_->setSize(180, 340);
  glare_->setSmoothing(velora::TextureSmoothing::Trilinear);
  glare_->setPivot(glare_->quadWidth() / 2, glare_->quadHeight() / 2);
  glare_->setTouchable(false);
  setTouchable(false);
  setVisible(false);
}

void UpgradeAnim::animate() {
  ++plays_;
  auto& clock = Main::juggler();
  // Without this, the completion of the previous play would hide a glare that has just been
  // restarted.
  clock.removeTweens(glare_.get());
  setVisible(true);
  setMask(maskRect_);
  if (glare_->parent() != this) addChild(glare_);
  glare_->setPosition(w_ / 2, h_ / 2);
  glare_->setAlpha(0);
  glare_->setScale(2 * restScale());
  clock.tween(glare_, APPEAR_TIME, velora::Transitions::easeOutBack)
      ->fadeTo(GLARE_ALPHA)
      .scaleTo(restScale());
  // shared_from_this needs the object to be owned by a shared_ptr already. The weak copy keeps a
  // pending tween from extending its life.
  std::weak_ptr<UpgradeAnim> weak = std::static_pointer_cast<UpgradeAnim>(shared_from_this());
  // The pivot is in the middle, so an x of minus half the drawn width puts the right edge at 0,
  // just outside the mask.
  const double halfWidth = glare_->quadWidth() * restScale() / 2;
  clock.tween(glare_, LEAVE_TIME)
      ->delay(LEAVE_DELAY)
      .fadeTo(0)
      .animate(velora::TweenProperty::X, -halfWidth)
      .onComplete([weak] {
        if (auto me = weak.lock()) me->finish();
      });
}

void UpgradeAnim::finish() {
  setVisible(false);
  setMask(nullptr);
}

}  // namespace gameDisplay::businessesPanel::other
