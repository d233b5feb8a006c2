/*
 * Offers a rewarded video and pays out when the ads director reports it complete. While the card
 * is shown, updateMoney() follows the income and showState() rewrites the offer. A button touch
 * registers for three outcomes and starts the video; whichever arrives first removes all three
 * listeners, so one showing is settled once. The counters and the informator are held by reference
 * and must outlive the card.
 */
#include "gameDisplay/marketPanel/unicalPanel/VideoAd.h"

#include <cmath>

#include "AppStrings.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/storageSystem/SavedNumbers.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/Rounding.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/AdsDirector.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/marketPanel/RewardPanel.h"
#include "gameDisplay/marketPanel/VideoLoadingPanel.h"
#include "velora/PictureCache.h"
#include "velora/Texture.h"

namespace gameDisplay::marketPanel::unicalPanel {

VideoAd::VideoAd(double width, engine::Counter& stars, AdsDirector* adsDirector,
                 RewardPanel* rewardPanel, engine::Informator& informator, engine::Counter& money,
                 VideoLoadingPanel* loadingPanel)
    : UnicalBasis(width, ID),
      starsCounter_(stars),
      adsDirector_(adsDirector),
      rewardPanel_(rewardPanel),
      informator_(informator),
      moneyCounter_(money),
      loadingPanel_(loadingPanel) {
  changeIcon(velora::PictureCache::get("iUnicalVideo", 1.0, 2.0), 0.5);
  changeTitle(engine::utils::Utf8Text::toUpper(AppStrings::videoAdTitle.toString()), 0x08B1E3);
  getButton().changeText(AppStrings::watchVideo.toString());
  showState();
}

// Repeats the removals of destroy(), so a card deleted without that call leaves no listener
// pointing at it.
VideoAd::~VideoAd() {
  stopListening();
  informator_.removeListenersOf(this);
}

void VideoAd::destroy() {
  stopListening();
  informator_.removeListenersOf(this);
  UnicalBasis::destroy();
}

// Looked up at each use, so the card can be built before the game screen exists. The result may be
// null, and callers check it.
VideoLoadingPanel* VideoAd::loadingPanel() const {
  if (loadingPanel_) return loadingPanel_;
  return GameDisplay::instance ? GameDisplay::instance->getVideoLoadingPanel() : nullptr;
}

void VideoAd::onShow() {
  // Income may have changed while the card was hidden and unsubscribed, so the figure is refreshed
  // before listening again.
  updateMoney();
  informator_.addEventListener(InformatorNames::PROFIT_IN_SEC, this, &VideoAd::updateMoney);
}

void VideoAd::onHide() {
  informator_.removeEventListener(InformatorNames::PROFIT_IN_SEC,
                                  velora::ListenerId::of(this, &VideoAd::updateMoney));
}

void VideoAd::updateMoney() {
  const double p = informator_.getNumber(InformatorNames::PROFIT_IN_SEC);
  // In whole hundreds; an income that is no number pays nothing rather than "NaN".
  const double m = 100 * engine::utils::nearest(p * INCOME_SECONDS / 100);
  money_ = std::isfinite(m) && m > 0 ? m : 0;
  showState();
}

void VideoAd::showState() {
  changeCost("+" + std::to_string(stars_), PILL_COLOR, STARS_COST_TYPE);
  changeDescription(AppStrings::videoAdDescription.replace(
      stars_, engine::utils::LargeNumbers::getLargeString(money_, "M")));
}

void VideoAd::onButtonTouch() {
  if (!adsDirector_) return;
  // From here until stopListening() the card counts as waiting for the video's outcome.
  waiting_ = true;
  adsDirector_->addEventListener(AdsDirector::REWARDED_VIDEO_COMPLETE, this, &VideoAd::onComplete);
  adsDirector_->addEventListener(AdsDirector::FAILED_TO_RECEIVE, this, &VideoAd::onFailed);
  adsDirector_->addEventListener(AdsDirector::REWARDED_VIDEO_CLOSED, this, &VideoAd::onClosed);
  adsDirector_->showRewardedVideo();
  if (VideoLoadingPanel* overlay = loadingPanel()) {
    overlay->setMode(VideoLoadingPanel::LOADING_MODE);
    overlay->show();
  }
}

void VideoAd::stopListening() {
  waiting_ = false;
  if (adsDirector_) adsDirector_->removeListenersOf(this);
}

void VideoAd::onComplete() {
  stopListening();
  if (VideoLoadingPanel* overlay = loadingPanel()) overlay->hide();
  if (rewardPanel_) {
    // The panel and both counters get the amounts the card offered; the raise comes after them.
    // The first video pays 20 stars and the next offer is 23.
    rewardPanel_->changeValues(stars_, money_);
    rewardPanel_->show();
  }
  starsCounter_.addSome(stars_);
  moneyCounter_.addSome(money_);
  stars_ += STARS_STEP;
  showState();
}

void VideoAd::onFailed() {
  stopListening();
  if (VideoLoadingPanel* overlay = loadingPanel()) overlay->setMode(VideoLoadingPanel::FAIL_MODE);
}

// Reached when the video closes without having completed, since onComplete() has already dropped
// this listener. Nothing is paid and the star offer stays as it was.
void VideoAd::onClosed() {
  stopListening();
  if (VideoLoadingPanel* overlay = loadingPanel()) overlay->hide();
}

platform::StoreValue VideoAd::getDataArray() const { return platform::StoreList{stars_, money_}; }

// Restores the stars alone; the money is worked out again from the income by updateMoney(). On a
// fresh card offering 20, a saved 26 is taken, 20 changes nothing and 17 is refused.
void VideoAd::setDataArray(const platform::StoreValue& array) {
  const platform::StoreList* a = array.list();
  if (!a || a->empty()) return;
  const double* s = engine::storageSystem::amountAt(*a, 0);
  // The reward only ever rises from the start: one saved below it is damage.
  if (!s || !engine::storageSystem::accepted(*s >= stars_) || !(*s > stars_)) return;
  stars_ = engine::storageSystem::wholeIn(*s, 0, engine::storageSystem::MAX_SAVED_COUNT, stars_);
  showState();
}

}  // namespace gameDisplay::marketPanel::unicalPanel
