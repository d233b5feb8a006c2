/*
 * Imitates an ad network with one slot and one single-shot timer per ad kind. After a successful
 * init, load starts the slot's timer; its completion draws success or failure, and success marks
 * the slot loaded and may show the ad at once. Showing uses up the loaded ad and puts a view on
 * the stage, whose callbacks report the reward and lead to closeView.
 */
#include "platform/SimulatedAdNetwork.h"

#include "platform/TestAdvertisement.h"
#include "velora/Random.h"
#include "velora/Stage.h"
#include "velora/Velora.h"

namespace platform {

SimulatedAdNetwork::SimulatedAdNetwork(Config config) : config_(std::move(config)) {
  for (Kind kind : {Kind::Interstitial, Kind::RewardedVideo}) {
    auto& timer = slots_[index(kind)].loading;
    timer = std::make_unique<velora::Timer>(config_.latencyMs, 1);
    timer->on(velora::Timer::TIMER_COMPLETE, [this, kind](velora::Event&) { finishLoad(kind); });
  }
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  // The view's callbacks point here; it must not outlive the network on the stage.
  if (view_) {
    view_->onReward = nullptr;
    view_->onClose = nullptr;
    view_->removeFromParent();
  }
}

bool SimulatedAdNetwork::init(const std::string&, double, bool, double, bool) {
  initialized_ = config_.initSucceeds;
  return initialized_;
}

void SimulatedAdNetwork::load(Kind kind) {
  if (!initialized_) return;
  Slot& slot = slots_[index(kind)];
  // An earlier loaded ad is given up here, so nothing can be shown until the new load succeeds.
  slot.loaded = false;
  slot.loading->reset();
  slot.loading->start();
}

void SimulatedAdNetwork::finishLoad(Kind kind) {
  // With a failRate of 0.1, a draw of 0.05 fails and 0.1 itself succeeds.
  if (velora::Random::next() < config_.failRate) {
    report(FAILED_TO_LOAD, kind);
    return;
  }
  slots_[index(kind)].loaded = true;
  report(LOADED, kind);
  if (showOnLoad(kind)) show(kind);
}

void SimulatedAdNetwork::show(Kind kind) {
  Slot& slot = slots_[index(kind)];
  velora::Velora* framework = velora::Velora::current();
  // Returning before loaded is cleared keeps the ad for a later show.
  if (!slot.loaded || view_ || !framework) return;
  slot.loaded = false;
  velora::Stage& stage = framework->stage();
  const bool rewarded = kind == Kind::RewardedVideo;
  view_ =
      std::make_shared<TestAdvertisement>(stage.stageWidth(), stage.stageHeight(),
                                          rewarded ? config_.rewardSeconds : 0, config_.fontName);
  showingKind_ = kind;
  view_->onReward = [this] { report(REWARDED, showingKind_); };
  view_->onClose = [this] { closeView(); };
  stage.addChild(view_);
  report(OPENED, kind);
  if (rewarded) report(VIDEO_STARTED, kind);
  // The reports above may already have led to closeView, which empties view_.
  if (view_) view_->start();
}

void SimulatedAdNetwork::closeView() {
  if (!view_) return;
  // Kept alive until the touch that closed it has been delivered.
  std::shared_ptr<TestAdvertisement> view = std::move(view_);
  view->onReward = nullptr;
  view->onClose = nullptr;
  view->removeFromParent();
  // Reported once view_ is empty, so a listener can show another loaded ad straight away.
  report(CLOSED, showingKind_);
}

}  // namespace platform
