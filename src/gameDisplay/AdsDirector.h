#pragma once
// The game's one link to the ad network: loads and shows interstitials and rewarded videos,
// turns the network's answers into five plain events, and runs the launch ad with its
// countdown cover. Saved in record "n14".
#include <memory>
#include <string>

#include "engine/storageSystem/IStoreObject.h"
#include "platform/AdNetwork.h"
#include "velora/Event.h"
#include "velora/Timer.h"

namespace gameDisplay {

class AdsDirector : public velora::EventDispatcher, public engine::storageSystem::IStoreObject {
 public:
  static constexpr const char* REWARDED_VIDEO_COMPLETE = "rewardedVideoComplete";
  static constexpr const char* REWARDED_VIDEO_CLOSED = "rewardedVideoClosed";
  // A failed load of either kind of ad.
  static constexpr const char* FAILED_TO_RECEIVE = "failedToReceive";
  static constexpr const char* INTERSTITAL_IS_READY = "interstitialIsReady";
  static constexpr const char* INTERSTITAL_IS_CLOSED = "interstitialIsClosed";

  static constexpr double LAUNCH_TICK_MS = 1000;
  static constexpr int LAUNCH_TICKS = 10;

  explicit AdsDirector(bool withPersonalization);
  ~AdsDirector() override;

  // Once, after the restore: starts the network and, in a run after a saved run, the launch ad.
  void onStart();
  void onStop() {}

  // Ignored until the network is initialised; "" loads the main interstitial.
  void loadInterstitial(const std::string& adUnit = "", bool showOnLoad = false);
  void showPendingInterstitial();
  bool isInterstitialReady() const { return m_isInterstitialReady; }
  // Ignored until the network is initialised and while a rewarded video loads; "" asks for
  // the market's unit. The video shows itself once loaded.
  void showRewardedVideo(const std::string& adUnit = "");

  void onStore(engine::storageSystem::Data& data) override;
  void onRestore(const engine::storageSystem::Data& data) override;

  bool getIsFirstRun() const { return isFirstRun; }
  bool getIsInitialized() const { return isInitialized; }
  bool isLaunchProcessRunning() const { return isFirstInterProcess; }
  bool isRewardedVideoLoading() const { return rwLoadingStarted; }
  // The bridge, null before onStart and in the debug build.
  platform::AdNetwork* getAdmob() const { return admob.get(); }

 private:
  using Kind = platform::AdNetwork::Kind;

  void onFailedToLoad(velora::Event& e);
  void onOpened();
  void onClosed(velora::Event& e);
  void onLoaded(velora::Event& e);
  void onRewarded();
  void onVideoStarted();
  void onLaunchTick();
  void onLaunchComplete();
  void endLaunchProcess();

  std::shared_ptr<platform::AdNetwork> admob;
  bool isInitialized = false;
  bool m_isInterstitialReady = false;
  bool isFirstRun = true;
  bool withPersonalization;
  bool isFirstInterProcess = false;
  velora::Timer firstInterTimer{LAUNCH_TICK_MS, LAUNCH_TICKS};
  bool needCalculateWatchTime = false;
  bool rwLoadingStarted = false;
};

}  // namespace gameDisplay
