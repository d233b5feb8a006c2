/*
 * Starts the ad network once per run, loads ads on request and turns the network's events into the
 * director's own. The launch ad runs beside this: onStart covers the screen and starts a
 * countdown, and opening, closing or failure of the ad moves the process on. isFirstInterProcess
 * marks that process, needCalculateWatchTime its part after the opening, and rwLoadingStarted
 * blocks a second rewarded request. onRestore must come before onStart, which decides on the
 * launch ad from isFirstRun.
 */
#include "gameDisplay/AdsDirector.h"

#include <string_view>

#include "Main.h"
#include "gameDisplay/AdMobIds.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/InterstitialCap.h"

namespace gameDisplay {

namespace {
// Looked up at each use and tested by the callers, so the launch process also works without a
// cover.
InterstitialCap* cap() { return GameDisplay::interstitialCap.get(); }
}  // namespace

AdsDirector::AdsDirector(bool withPersonalization) : withPersonalization(withPersonalization) {
  firstInterTimer.addEventListener(velora::Timer::TIMER, this, &AdsDirector::onLaunchTick);
  firstInterTimer.addEventListener(velora::Timer::TIMER_COMPLETE, this,
                                   &AdsDirector::onLaunchComplete);
}

AdsDirector::~AdsDirector() {
  // The bridge is shared and may outlive the director, so its listeners are removed here.
  if (admob) admob->removeListenersOf(this);
}

void AdsDirector::onStart() {
  // In the debug build admob stays null and isInitialized false, so load requests do nothing.
  if (std::string_view(Main::versionType) == Main::DEBUG) return;
  if (admob) return;  // started once per run
  admob = platform::AdNetwork::create();
  isInitialized = admob->init(AdMobIds::PUBLISHER_ID, 1, false, 1, withPersonalization);
  // A failed start is final for this run: admob is already set, so a second call returns above.
  if (!isInitialized) return;

  using platform::AdNetwork;
  admob->addEventListener(AdNetwork::FAILED_TO_LOAD, this, &AdsDirector::onFailedToLoad);
  admob->addEventListener(AdNetwork::OPENED, this, &AdsDirector::onOpened);
  admob->addEventListener(AdNetwork::CLOSED, this, &AdsDirector::onClosed);
  admob->addEventListener(AdNetwork::LOADED, this, &AdsDirector::onLoaded);
  admob->addEventListener(AdNetwork::REWARDED, this, &AdsDirector::onRewarded);
  admob->addEventListener(AdNetwork::VIDEO_STARTED, this, &AdsDirector::onVideoStarted);

  if (!isFirstRun) {
    // Set before the load is requested, so an answer that comes at once is already treated as part
    // of the launch.
    isFirstInterProcess = true;
    if (cap()) cap()->show();
    firstInterTimer.start();
    loadInterstitial(AdMobIds::INTERSTITIAL_ID, true);
  }
  // Changed only after the test above: the first run shows no launch ad, and the saved false
  // allows one in the next run.
  isFirstRun = false;
}

void AdsDirector::loadInterstitial(const std::string& adUnit, bool showOnLoad) {
  if (!isInitialized) return;
  // The unit and the show-on-load flag are set before the load and on every request, so nothing
  // carries over from an earlier ad.
  admob->setAdUnit(Kind::Interstitial, adUnit.empty() ? AdMobIds::INTERSTITIAL_ID : adUnit);
  admob->setShowOnLoad(Kind::Interstitial, showOnLoad);
  admob->load(Kind::Interstitial);
}

void AdsDirector::showPendingInterstitial() {
  if (admob) admob->show(Kind::Interstitial);
}

void AdsDirector::showRewardedVideo(const std::string& adUnit) {
  if (!isInitialized || rwLoadingStarted) return;
  // Set before the load so that a second tap is ignored; the start, the closing or a failed load
  // clears it.
  rwLoadingStarted = true;
  admob->setShowOnLoad(Kind::RewardedVideo, true);
  admob->setAdUnit(Kind::RewardedVideo, adUnit.empty() ? AdMobIds::REWARDED_VIDEO_ID : adUnit);
  admob->load(Kind::RewardedVideo);
}

void AdsDirector::endLaunchProcess() {
  isFirstInterProcess = false;
  // Stops the countdown as well, so no late tick or completion touches the cover.
  firstInterTimer.reset();
  if (cap()) cap()->hide();
}

void AdsDirector::onFailedToLoad(velora::Event& e) {
  if (platform::AdNetwork::kindOf(e) == Kind::Interstitial) {
    // Without this a failed launch ad would leave the cover up until the countdown ran out.
    if (isFirstInterProcess) endLaunchProcess();
    m_isInterstitialReady = false;
  } else {
    rwLoadingStarted = false;
  }
  dispatchEventWith(FAILED_TO_RECEIVE);
}

void AdsDirector::onOpened() {
  if (!isFirstInterProcess) return;
  // From now on the timer only limits how long the cover may stay: 10 s from the opening.
  firstInterTimer.reset();
  // Makes onLaunchTick ignore the ticks of this second count, so the cover's number stands still
  // behind the open ad.
  needCalculateWatchTime = true;
  firstInterTimer.start();
}

void AdsDirector::onClosed(velora::Event& e) {
  if (platform::AdNetwork::kindOf(e) == Kind::Interstitial) {
    if (isFirstInterProcess) {
      endLaunchProcess();
      needCalculateWatchTime = false;
    }
    // Cleared before the event goes out, so a listener that asks isInterstitialReady gets false
    // and can load the next ad.
    m_isInterstitialReady = false;
    dispatchEventWith(INTERSTITAL_IS_CLOSED);
  } else {
    rwLoadingStarted = false;
    dispatchEventWith(REWARDED_VIDEO_CLOSED);
  }
}

void AdsDirector::onLoaded(velora::Event& e) {
  // A loaded rewarded video shows itself.
  if (platform::AdNetwork::kindOf(e) != Kind::Interstitial) return;
  m_isInterstitialReady = true;
  dispatchEventWith(INTERSTITAL_IS_READY);
}

void AdsDirector::onRewarded() { dispatchEventWith(REWARDED_VIDEO_COMPLETE); }

// The video has left its loading stage, so another request is accepted from here on.
void AdsDirector::onVideoStarted() { rwLoadingStarted = false; }

void AdsDirector::onLaunchTick() {
  if (needCalculateWatchTime) return;
  // After three counted ticks the cover shows 10 - 3 = 7.
  if (cap()) cap()->changeLeftTime(LAUNCH_TICKS - firstInterTimer.currentCount());
}

void AdsDirector::onLaunchComplete() {
  // The process runs on: a launch ad that loads late still shows itself.
  if (cap()) cap()->hide();
}

void AdsDirector::onStore(engine::storageSystem::Data& data) {
  data.putBoolean("isFirstRun", isFirstRun);
}

void AdsDirector::onRestore(const engine::storageSystem::Data& data) {
  isFirstRun = data.getBoolean("isFirstRun");
}

}  // namespace gameDisplay
