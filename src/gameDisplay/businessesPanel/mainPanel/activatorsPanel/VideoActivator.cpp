/*
 * Offers a temporary speed boost in return for a rewarded video. A tap looks up the game's
 * services, listens to the ads director and asks for the video, with the loading overlay shown
 * meanwhile. Each of the three outcomes first stops the listening; only a completed video turns
 * super speed on and starts the timer. The timer's ticks drain the bar, and its completion turns
 * the speed off and brings the description back.
 */
#include "gameDisplay/businessesPanel/mainPanel/activatorsPanel/VideoActivator.h"

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "gameDisplay/AdMobIds.h"
#include "gameDisplay/AdsDirector.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/businessesPanel/mainPanel/MainPanelPictures.h"
#include "gameDisplay/marketPanel/VideoLoadingPanel.h"

namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel {

using marketPanel::VideoLoadingPanel;

namespace {

// Collects whatever services exist at the moment of the call; those not there stay null or empty,
// and the callers test for that. The speed call asks for the business panel again each time it
// runs, so a panel gone by then is skipped.
VideoActivator::Links gameLinks() {
  VideoActivator::Links links;
  if (GameDisplay* g = GameDisplay::instance) {
    links.ads = g->getAdsDirector();
    links.overlay = g->getVideoLoadingPanel();
    if (g->getBusinessPanel())
      links.superSpeed = [g](bool on) {
        if (auto* roster = g->getBusinessPanel()) roster->superSpeed(on);
      };
  }
  return links;
}

}  // namespace

// Passes the lookup itself rather than its result, so the view can be built before the game's
// services are.
VideoActivator::VideoActivator() : VideoActivator(gameLinks) {}

VideoActivator::VideoActivator(std::function<Links()> links) : resolveLinks_(std::move(links)) {
  face_ = std::make_shared<velora::Image>(MainPanelPictures::get("iVideoBoostFace"));
  face_->setScale(Main::scaleHDtoCD);
  face_->setColor(FACE_COLOR);
  addChild(face_);

  auto video = std::make_shared<velora::Image>(MainPanelPictures::get("iBoostVideo"));
  video->setScale(Main::scaleFHDtoCD * 0.85);
  video->setColor(INK_COLOR);
  video->setPosition(15, 5);
  video->setTouchable(false);
  addChild(video);
  auto speed = std::make_shared<velora::Image>(MainPanelPictures::get("iBoostSpeed"));
  speed->setScale(Main::scaleFHDtoCD);
  speed->setColor(INK_COLOR);
  speed->setPosition(37, 5);
  speed->setTouchable(false);
  addChild(speed);
  auto x3 = std::make_shared<velora::TextField>(30, 16, "x3", AppFonts::X_FONT, 13, INK_COLOR);
  x3->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  // Placed after the icon has its scale, since both the gap and the vertical centring depend on
  // the scaled size.
  x3->setPosition(speed->x() + speed->width() + 2,
                  speed->y() + speed->height() / 2 - x3->height() / 2);
  x3->setTouchable(false);
  addChild(x3);

  const double w = getFaceWidth();
  mDescrField_ = std::make_shared<velora::TextField>(
      w, 12, AppStrings::videoActivatorDescr.toString(), AppFonts::MAIN_FONT, 9, INK_COLOR);
  // One line on the face: a longer translation gets smaller instead of wrapping out of it.
  mDescrField_->setWordWrap(false);
  mDescrField_->shrinkToWidth(w - 4, 6);
  mDescrField_->setY(19);
  mDescrField_->setTouchable(false);
  addChild(mDescrField_);
  mProgressLine_ = std::make_shared<ProgressLine>();
  mProgressLine_->setPosition((w - ProgressLine::FULL_WIDTH) / 2, 22);
  // The bar and the description share the same place on the face, so one is hidden whenever the
  // other shows.
  mProgressLine_->setVisible(false);
  addChild(mProgressLine_);

  mDeactivationTimer_.addEventListener(velora::Timer::TIMER, this, &VideoActivator::onTick);
  mDeactivationTimer_.addEventListener(velora::Timer::TIMER_COMPLETE, this,
                                       &VideoActivator::onBoostEnd);
  mSimplifier_ = std::make_unique<kel::utils::SimplifyTouchListener>(this);
  mSimplifier_->onTouchEnded = [this] { onTap(); };
}

// Leaves the ads director and the timer first, so neither can call back into a view being torn
// down.
VideoActivator::~VideoActivator() {
  stopListening();
  mDeactivationTimer_.stop();
  mDeactivationTimer_.removeListenersOf(this);
  mSimplifier_.reset();
}

void VideoActivator::onTap() {
  // A tap during a boost is ignored, so a running boost can be neither extended nor restarted.
  if (isBoosting()) return;
  Links links = resolveLinks_ ? resolveLinks_() : Links{};
  // Kept beyond this call because the boost has to be switched off later, in onBoostEnd.
  superSpeed_ = links.superSpeed;
  if (links.ads) {
    // Listening begins before the video is requested, so an answer given during that call is heard
    // too. The director is remembered so that stopListening removes the listeners from the same
    // object.
    listening_ = links.ads;
    links.ads->addEventListener(AdsDirector::FAILED_TO_RECEIVE, this, &VideoActivator::onFailed);
    links.ads->addEventListener(AdsDirector::REWARDED_VIDEO_COMPLETE, this,
                                &VideoActivator::onVideoComplete);
    links.ads->addEventListener(AdsDirector::REWARDED_VIDEO_CLOSED, this,
                                &VideoActivator::onClosed);
    links.ads->showRewardedVideo(AdMobIds::SPEED_BOOST_VIDEO_ID);
  }
  if (links.overlay) {
    links.overlay->setMode(VideoLoadingPanel::LOADING_MODE);
    links.overlay->show();
  }
}

// Can be called with nothing to stop: the pointer is null before the first tap and after every
// outcome.
void VideoActivator::stopListening() {
  if (listening_) listening_->removeListenersOf(this);
  listening_ = nullptr;
}

void VideoActivator::onVideoComplete() {
  // Once the reward has come, the closing of the video no longer reaches onClosed.
  stopListening();
  Links links = resolveLinks_ ? resolveLinks_() : Links{};
  if (links.overlay) links.overlay->hide();
  // A fresh link replaces the one stored at the tap; if the lookup now gives none, the older one
  // is used.
  if (links.superSpeed) superSpeed_ = links.superSpeed;
  if (superSpeed_) superSpeed_(true);
  // Every boost counts its 60 s from zero.
  mDeactivationTimer_.reset();
  mDeactivationTimer_.start();
  mDescrField_->setVisible(false);
  // Refills the bar before showing it, since the last boost left it drained.
  mProgressLine_->changeProgress(1);
  mProgressLine_->setVisible(true);
}

void VideoActivator::onFailed() {
  stopListening();
  // The overlay stays up with its fail text until the player cancels it.
  if (auto* overlay = (resolveLinks_ ? resolveLinks_() : Links{}).overlay)
    overlay->setMode(VideoLoadingPanel::FAIL_MODE);
}

// Closed without a completed video: the overlay goes and no boost starts.
void VideoActivator::onClosed() {
  stopListening();
  if (auto* overlay = (resolveLinks_ ? resolveLinks_() : Links{}).overlay) overlay->hide();
}

void VideoActivator::onTick() {
  // The bar shows the share of ticks still to come: halfway through TICKS it stands at 0.5. The
  // cast keeps the division from being cut to a whole number.
  mProgressLine_->changeProgress(1 -
                                 static_cast<double>(mDeactivationTimer_.currentCount()) / TICKS);
}

void VideoActivator::onBoostEnd() {
  // Uses the stored call that switched the speed on, without looking the services up again.
  if (superSpeed_) superSpeed_(false);
  mDescrField_->setVisible(true);
  mProgressLine_->setVisible(false);
}

}  // namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel
