/*
 * Makes a fixed set of dots once and reuses them for each burst: showLight resets a dot, scatters
 * it over the given area and lets one tween fade, shrink and lift it before it is detached.
 */
#include "gameDisplay/businessesPanel/other/MiniLight.h"

#include "Main.h"
#include "gameDisplay/businessesPanel/PanelItem.h"
#include "gameDisplay/businessesPanel/other/RowPictures.h"
#include "velora/Random.h"
#include "velora/Tween.h"

namespace gameDisplay::businessesPanel::other {

MiniLight::MiniLight(velora::Sprite& container, double width, double height, std::uint32_t color)
    : container_(container), w_(width), h_(height) {
  auto dot = RowPictures::get("iMiniDot");
  for (auto& d : aDots_) {
    d = std::make_shared<velora::Image>(dot);
    if (!dot) d->setSize(6, 6);
    d->setColor(color);
    d->setPivot(d->quadWidth() / 2, d->quadHeight() / 2);
    d->setScale(Main::scaleHDtoCD);
    d->setTouchable(false);
  }
}

void MiniLight::showLight() {
  auto& clock = Main::juggler();
  for (auto& d : aDots_) {
    // A dot may still be in flight; its old tween would keep changing it and detach it during the
    // new burst.
    clock.removeTweens(d.get());
    d->setAlpha(1);
    d->setScale(Main::scaleHDtoCD);
    d->setPosition(velora::Random::next() * w_, velora::Random::next() * h_);
    container_.addChild(d);
    std::weak_ptr<velora::Image> weak = d;
    // The y target is absolute, between 0 and -30, so a dot ends at or above the top edge wherever
    // it started.
    clock.tween(d, TIME, velora::Transitions::easeOut)
        ->fadeTo(0)
        .scaleTo(0)
        .animate(velora::TweenProperty::Y, -RISE * velora::Random::next())
        .onComplete([weak] {
          if (auto dd = weak.lock()) dd->removeFromParent();
        });
  }
}

}  // namespace gameDisplay::businessesPanel::other
