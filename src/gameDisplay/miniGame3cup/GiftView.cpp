/*
 * Stacks circle, percent and picture in that order, so the picture hides the value until open()
 * lifts it away. open() animates on the shared clock, while pack() puts the picture back without
 * animation.
 */
#include "gameDisplay/miniGame3cup/GiftView.h"

#include <cmath>
#include <string>

#include "AppFonts.h"
#include "Main.h"
#include "velora/PictureCache.h"
#include "velora/Transitions.h"

namespace gameDisplay::miniGame3cup {

namespace {
// The one picture of every gift, made with the first.
std::shared_ptr<velora::Texture> giftPicture() {
  return velora::PictureCache::get("iGift", Main::scaleFHDtoCD, 2);
}
}  // namespace

GiftView::GiftView(velora::Juggler& animClock) : clock_(animClock) {
  circle_ = std::make_shared<velora::Canvas>();
  // The faint disc is 3 wider than the solid one drawn over it, which leaves a thin halo.
  circle_->beginFill(0xFFFFFF, 0.16);
  circle_->drawCircle(RADIUS, RADIUS, RADIUS + 3);
  circle_->endFill();
  circle_->beginFill(0xFFF4D6);
  circle_->drawCircle(RADIUS, RADIUS, RADIUS);
  circle_->endFill();
  addChild(circle_);

  tfPercent_ = std::make_shared<velora::TextField>(2 * RADIUS, 2 * RADIUS, "0%",
                                                   AppFonts::MONEY_AND_STARS_FONT, 24, 0xE0502E);
  tfPercent_->setTouchable(false);
  addChild(tfPercent_);

  gift_ = std::make_shared<velora::Image>(giftPicture());
  // The picture covers the circle, standing on its lower part.
  closedY_ = 2 * RADIUS - gift_->height() + 4;
  gift_->setPosition(RADIUS - gift_->width() / 2, closedY_);
  addChild(gift_);
  // Picture, circle and text all count as the gift.
  setTouchGroup(true);
}

GiftView::~GiftView() { clock_.removeTweens(gift_.get()); }

void GiftView::setValue(double percent) {
  value_ = percent;
  // Only the label is rounded: 29.6 shows as "30%" while getValue() still returns 29.6.
  tfPercent_->setText(std::to_string(static_cast<long long>(std::lround(percent))) + "%");
}

void GiftView::open() {
  opened_ = true;
  clock_.removeTweens(gift_.get());
  clock_.tween(gift_, OPEN_TIME, velora::Transitions::easeOut)
      ->animate(velora::TweenProperty::Y, -gift_->height())
      .fadeTo(0);
}

void GiftView::pack() {
  opened_ = false;
  // A lift still running would go on moving and fading the picture after the reset below.
  clock_.removeTweens(gift_.get());
  gift_->setY(closedY_);
  gift_->setAlpha(1);
}

}  // namespace gameDisplay::miniGame3cup
