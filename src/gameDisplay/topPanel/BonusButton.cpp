/*
 * Cycles through three states: waiting, loading an interstitial and offering. onStart() begins the
 * wait; when it runs out, a ready ad leads straight to offer(), otherwise the button listens for
 * the load to succeed or fail. A failure, a touch and an offer that runs out all lead back to a
 * fresh wait. Visibility is itself the offering state, read by isOffering() and onTouch(). The
 * button shows no ad itself: a touch opens the gifts game.
 */
#include "gameDisplay/topPanel/BonusButton.h"

#include <numbers>

#include "AppFonts.h"
#include "Main.h"
#include "gameDisplay/AdMobIds.h"
#include "gameDisplay/AdsDirector.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/miniGame3cup/MiniGame3cup.h"
#include "velora/PictureCache.h"
#include "velora/Touch.h"
#include "velora/TouchEvent.h"
#include "velora/Transitions.h"

namespace gameDisplay::topPanel {

namespace {
constexpr double kTextWidth = 40;

std::shared_ptr<velora::Texture> iconPicture() {
  return velora::PictureCache::get("iBonusButton", Main::scaleFHDtoCD, 2.5);
}
}  // namespace

BonusButton::BonusButton(AdsDirector& adsDirector, PlaySound playSound,
                         miniGame3cup::MiniGame3cup& gifts)
    : adsDirector_(adsDirector), playSound_(std::move(playSound)), gifts_(gifts) {
  setName("bonusButton");
  icon_ = std::make_shared<velora::Image>(iconPicture());
  // Turns about its centre.
  iconHolder_ = std::make_shared<velora::Sprite>();
  // With the pivot in the middle, the icon's centre lies on the holder's origin, which is placed
  // at x 20, the middle of the 40-unit text.
  icon_->setPivot(icon_->width() / 2, icon_->height() / 2);
  iconHolder_->addChild(icon_);
  iconHolder_->setPosition(kTextWidth / 2, icon_->height() / 2 + 1);
  addChild(iconHolder_);

  tfTime_ = std::make_shared<velora::TextField>(kTextWidth, 12, "0:10", AppFonts::NEW_MAIN_FONT, 10,
                                                0xFFFFFF);
  tfTime_->setY(icon_->height() - 1);
  addChild(tfTime_);
  // The whole button is one target.
  setTouchGroup(true);
  addEventListener(velora::TouchEvent::TOUCH, this, &BonusButton::onTouch);

  waitTimer_.addEventListener(velora::Timer::TIMER, this, &BonusButton::onWaitTimer);
  offerTimer_.addEventListener(velora::Timer::TIMER, this, &BonusButton::onOfferTick);
  offerTimer_.addEventListener(velora::Timer::TIMER_COMPLETE, this, &BonusButton::endOffer);
  // Hidden until the first offer, which also makes isOffering() false from the start.
  setVisible(false);
}

BonusButton::~BonusButton() {
  // The ads director outlives the button, so listeners left on it would point at a destroyed
  // object.
  adsDirector_.removeListenersOf(this);
  if (Main::animClock) Main::animClock->removeTweens(icon_.get());
}

void BonusButton::onStart() { waitTimer_.start(); }

void BonusButton::onWaitTimer() {
  // The wait timer rests during loading and the offer, so the 108 seconds count anew from a
  // failure or from the offer's end.
  waitTimer_.stop();
  waitTimer_.reset();
  if (adsDirector_.isInterstitialReady()) {
    offer();
    return;
  }
  loading_ = true;
  adsDirector_.addEventListener(AdsDirector::INTERSTITAL_IS_READY, this, &BonusButton::onLoaded);
  adsDirector_.addEventListener(AdsDirector::FAILED_TO_RECEIVE, this, &BonusButton::onFailed);
  adsDirector_.loadInterstitial(AdMobIds::INTERSTITIAL_BONUS_ID, false);
}

void BonusButton::stopListeningToAds() {
  // Both listeners go whichever event came, so later ad events outside a request of this button
  // start no offer.
  loading_ = false;
  adsDirector_.removeEventListener(AdsDirector::INTERSTITAL_IS_READY, this, &BonusButton::onLoaded);
  adsDirector_.removeEventListener(AdsDirector::FAILED_TO_RECEIVE, this, &BonusButton::onFailed);
}

void BonusButton::onLoaded() {
  stopListeningToAds();
  offer();
}

void BonusButton::onFailed() {
  stopListeningToAds();
  waitTimer_.start();
}

void BonusButton::offer() {
  setVisible(true);
  if (Main::animClock) {
    // An old spin is removed so that two never run on one icon. The angle returns to 0 because the
    // tween aims at a full turn, not at a turn further on.
    Main::animClock->removeTweens(icon_.get());
    icon_->setRotation(0);
    Main::animClock->tween(icon_, SPIN_TIME, velora::Transitions::easeOut)
        ->rotateTo(2 * std::numbers::pi)
        .delay(SPIN_PAUSE)
        .repeatDelay(SPIN_PAUSE)
        .repeatCount(0);
  }
  offerTimer_.reset();
  offerTimer_.start();
  setTimeLeft(adrenalinTime);
  if (playSound_) playSound_(SoundsNames::BONUS_READY);
}

void BonusButton::setTimeLeft(int seconds) {
  // Fits values from 0 to 59: 10 gives "0:10" and 7 gives "0:07".
  tfTime_->setText("0:" + std::string(seconds < 10 ? "0" : "") + std::to_string(seconds));
}

void BonusButton::onOfferTick() {
  // After three ticks 10 - 3 leaves "0:07". The tenth leaves 0, which is not shown, as the timer's
  // completion ends the offer.
  const int left = adrenalinTime - offerTimer_.currentCount();
  if (left > 0) setTimeLeft(left);
}

void BonusButton::endOffer() {
  setVisible(false);
  if (Main::animClock) Main::animClock->removeTweens(icon_.get());
  waitTimer_.start();
}

void BonusButton::onTouch(velora::Event& e) {
  auto& touch = static_cast<velora::TouchEvent&>(e);
  // Any touch that ends on the button: no tap distance here.
  const velora::Touch* t = touch.getTouch(this, velora::TouchPhase::Ended);
  if (!visible() || !t) return;
  const velora::Point at = t->getLocation(this);
  // Both the point and the bounds are in the button's own coordinates, so a finger lifted outside
  // does not count.
  if (!getBounds(this).contains(at.x, at.y)) return;
  // Stopped first, or the running countdown could end the same offer again later.
  offerTimer_.stop();
  endOffer();
  gifts_.show();
}

}  // namespace gameDisplay::topPanel
