/*
 * Pulses a centred picture between a bright rest state and a smaller, dim one for as long as
 * playing_ is set. play() tweens down, its completion handler tweens back up, and that tween's
 * handler calls play() again. stop() clears the flag and removes the tweens, but resets neither
 * scale nor alpha.
 */
#include "gameDisplay/businessesPanel/other/UpgradeIcon.h"

#include "Main.h"
#include "gameDisplay/businessesPanel/PanelItem.h"
#include "gameDisplay/businessesPanel/other/RowPictures.h"

namespace gameDisplay::businessesPanel::other {

double UpgradeIcon::restScale() { return Main::scaleFHDtoCD * 0.95; }
double UpgradeIcon::dimScale() { return Main::scaleFHDtoCD * 0.75; }

UpgradeIcon::UpgradeIcon() {
  auto t = RowPictures::get("iUpgradeMark");
  picture_ = std::make_shared<velora::Image>(t);
  if (!t) picture_->setSize(36, 36);
  picture_->setSmoothing(velora::TextureSmoothing::Trilinear);
  picture_->setPivot(picture_->quadWidth() / 2, picture_->quadHeight() / 2);
  picture_->setScale(restScale());
  picture_->setTouchable(false);
  addChild(picture_);
  setTouchable(false);
}

void UpgradeIcon::play() {
  auto& clock = Main::juggler();
  // Without this a second play() would run two chains on one picture.
  clock.removeTweens(picture_.get());
  playing_ = true;
  picture_->setScale(restScale());
  picture_->setAlpha(BRIGHT_ALPHA);
  // Needs a shared_ptr owner already, so play() cannot be called from the constructor.
  auto self = std::static_pointer_cast<UpgradeIcon>(shared_from_this());
  // Held weakly, so a waiting handler does not keep a dropped icon alive.
  std::weak_ptr<UpgradeIcon> weak = self;
  clock.tween(picture_, PULSE_HALF_TIME)->scaleTo(dimScale()).fadeTo(DIM_ALPHA).onComplete([weak] {
    auto me = weak.lock();
    if (!me || !me->playing_) return;
    Main::juggler()
        .tween(me->picture_, PULSE_HALF_TIME, velora::Transitions::easeOut)
        ->scaleTo(restScale())
        .fadeTo(BRIGHT_ALPHA)
        .onComplete([weak] {
          if (auto again = weak.lock(); again && again->playing_) again->play();
        });
  });
}

void UpgradeIcon::stop() {
  playing_ = false;
  Main::juggler().removeTweens(picture_.get());
}

}  // namespace gameDisplay::businessesPanel::other
