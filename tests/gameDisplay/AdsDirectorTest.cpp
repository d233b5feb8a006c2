// The ad director through a scripted network: the launch ad and its countdown cover, one
// rewarded video at a time, the five events, record "n14" and the build kinds.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "AppStrings.h"
#include "Main.h"
#include "engine/storageSystem/Storage.h"
#include "gameDisplay/AdMobIds.h"
#include "gameDisplay/AdsDirector.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/InterstitialCap.h"
#include "gameDisplay/marketPanel/VideoLoadingPanel.h"
#include "other/WidgetFixture.h"
#include "platform/MemoryStore.h"
#include "platform/ScriptedAdNetwork.h"

using engine::storageSystem::Data;
using gameDisplay::AdMobIds;
using gameDisplay::AdsDirector;
using gameDisplay::GameDisplay;
using gameDisplay::InterstitialCap;
using gameDisplay::marketPanel::VideoLoadingPanel;
using platform::ScriptedAdNetwork;
using Kind = platform::AdNetwork::Kind;
using Call = ScriptedAdNetwork::Call;

namespace {

constexpr Kind kInter = Kind::Interstitial;
constexpr Kind kVideo = Kind::RewardedVideo;

// A rewarded-video button as the market's card and the speed boost are written.
struct VideoButton {
  AdsDirector& director;
  VideoLoadingPanel& overlay;
  int rewards = 0;

  // The listeners go on before the request, so they are in place for whatever it leads to. The
  // overlay then waits in loading mode until one of the three handlers changes or hides it.
  void tap() {
    director.addEventListener(AdsDirector::REWARDED_VIDEO_COMPLETE, this, &VideoButton::onComplete);
    director.addEventListener(AdsDirector::FAILED_TO_RECEIVE, this, &VideoButton::onFailed);
    director.addEventListener(AdsDirector::REWARDED_VIDEO_CLOSED, this, &VideoButton::onClosed);
    director.showRewardedVideo(AdMobIds::SPEED_BOOST_VIDEO_ID);
    overlay.setMode(VideoLoadingPanel::LOADING_MODE);
    overlay.show();
  }
  // Asking about one of the three events is enough, since tap() adds them together and
  // stopListening() drops them together.
  bool listening() const {
    return director.hasEventListener(AdsDirector::REWARDED_VIDEO_COMPLETE,
                                     velora::ListenerId::of(this, &VideoButton::onComplete));
  }
  // Removes this button's listeners for all three events at once, so the first answer heard is
  // also the last until the next tap.
  void stopListening() { director.removeListenersOf(this); }
  // Stops listening before it pays, so the close that follows a reward does not reach this button
  // again.
  void onComplete() {
    stopListening();
    overlay.hide();
    ++rewards;
  }
  // Leaves the overlay up with the fail text. The button no longer listens, so a reward arriving
  // later pays nothing.
  void onFailed() {
    stopListening();
    overlay.setMode(VideoLoadingPanel::FAIL_MODE);
  }
  // Reached when the video closes with no reward heard before it: the overlay goes and rewards
  // stays as it was.
  void onClosed() {
    stopListening();
    overlay.hide();
  }
};

// Plays whole runs of the game one after another. The store and the cover last for the test, while
// startRun() replaces the director, its storage and its network, so a run learns of an earlier one
// only through what save() wrote.
class AdsDirectorTest : public widgettest::WidgetFixture {
 protected:
  AdsDirectorTest() {
    Main::versionType = Main::PLAY_MARKET;
    // The director gets its network through this factory, and keeping the same pointer here lets a
    // test give the network's answers. initAnswer is copied when the network is made, so it has to
    // be set before startRun().
    platform::AdNetwork::setFactory([this] {
      network = std::make_shared<ScriptedAdNetwork>();
      network->initAnswer = initAnswer;
      return network;
    });
    cap = std::make_shared<InterstitialCap>(W, H);
    cap->hide();
    stage().addChild(cap);
    // The cover reaches the director through this static pointer, so it must be set before a run
    // starts.
    GameDisplay::interstitialCap = cap;
  }
  ~AdsDirectorTest() override {
    // The director goes first, while the cover it works with is still in place.
    director.reset();
    GameDisplay::interstitialCap = nullptr;
  }

  // One run of the game: a fresh director restored from the saved game and started.
  AdsDirector& startRun(bool personalized = false) {
    // Cleared so that a run which makes no network leaves null here instead of the previous run's
    // network.
    network = nullptr;
    heard.clear();
    director = std::make_unique<AdsDirector>(personalized);
    // Listening starts before restore() and onStart(), so events sent during the start are counted
    // too.
    for (const char* type : {AdsDirector::REWARDED_VIDEO_COMPLETE,
                             AdsDirector::REWARDED_VIDEO_CLOSED, AdsDirector::FAILED_TO_RECEIVE,
                             AdsDirector::INTERSTITAL_IS_READY, AdsDirector::INTERSTITAL_IS_CLOSED})
      director->on(type, [this](velora::Event& e) { ++heard[e.type()]; });
    storage = std::make_unique<engine::storageSystem::Storage>("game", store);
    storage->add("n14", *director);
    // The record must be read before onStart(), because the first-run flag in it decides whether
    // the launch ad starts.
    storage->restore();
    director->onStart();
    return *director;
  }
  // A failed assertion here leaves save() alone; the calling test goes on.
  void save() { ASSERT_TRUE(storage->store()); }
  // A first run that saved once, then the run after it.
  AdsDirector& secondRun() {
    // The first start turns the first-run flag off and the save keeps that, so the second start
    // brings the launch ad and its cover.
    startRun();
    save();
    return startRun();
  }
  void advance(double ms) { clock.advance(ms); }
  std::string capTime() const { return cap->getTimeField().text(); }
  // Counts the current run's calls alone, as each network is new. With no network the answer is 0,
  // so debug runs can ask as well.
  int loads(Kind k) const { return network ? network->count(Call::Load, k) : 0; }
  int shows(Kind k) const { return network ? network->count(Call::Show, k) : 0; }

  platform::MemoryStore store;
  bool initAnswer = true;
  std::shared_ptr<ScriptedAdNetwork> network;
  std::shared_ptr<InterstitialCap> cap;
  std::unique_ptr<AdsDirector> director;
  std::unique_ptr<engine::storageSystem::Storage> storage;
  // Reading a missing type with [] adds it with a count of 0, so heard.empty() has to be checked
  // before any such read.
  std::map<std::string, int> heard;
};

}  // namespace

TEST_F(AdsDirectorTest, ANewGameShowsNoLaunchAdAndTheRunAfterASaveCountsDownTenSeconds) {
  startRun();
  EXPECT_FALSE(cap->visible());
  EXPECT_EQ(loads(kInter), 0);
  // The flag is already off in memory after the start, but it is not in the store until save() is
  // called.
  EXPECT_FALSE(director->getIsFirstRun());
  advance(20'000);
  EXPECT_FALSE(cap->visible());

  startRun();  // no save in between: still a first run
  EXPECT_FALSE(cap->visible());
  EXPECT_EQ(loads(kInter), 0);

  save();
  startRun();
  EXPECT_TRUE(cap->visible());
  EXPECT_EQ(capTime(), "0:10");
  EXPECT_TRUE(director->isLaunchProcessRunning());
  const Call* launch = network->last(Call::Load, kInter);
  ASSERT_NE(launch, nullptr);
  EXPECT_EQ(launch->adUnit, AdMobIds::INTERSTITIAL_ID);
  // The launch ad is asked to show itself once loaded, so nobody has to call
  // showPendingInterstitial() for it.
  EXPECT_TRUE(launch->showOnLoad);

  for (int left = 9; left >= 1; --left) {
    advance(1000);
    EXPECT_EQ(capTime(), "0:0" + std::to_string(left));
    EXPECT_TRUE(cap->visible());
  }
  // Nine full seconds have passed; 999 ms more keep the cover up and the last one, at 10,000 ms,
  // lifts it.
  advance(999);
  EXPECT_TRUE(cap->visible());
  advance(1);
  EXPECT_EQ(capTime(), "0:00");
  EXPECT_FALSE(cap->visible());
  // The end of the countdown lifts the cover but does not end the launch process: the ad request
  // is still unanswered.
  EXPECT_TRUE(director->isLaunchProcessRunning());
}

TEST_F(AdsDirectorTest, ALaunchAdLoadedAfterFourSecondsStopsTheCountdownAndTakesTheCapAway) {
  secondRun();
  advance(4000);
  EXPECT_EQ(capTime(), "0:06");
  network->answerLoaded(kInter);
  EXPECT_EQ(shows(kInter), 1);  // shows itself
  EXPECT_EQ(heard[AdsDirector::INTERSTITAL_IS_READY], 1);
  EXPECT_TRUE(director->isInterstitialReady());
  network->answerOpened(kInter);

  // Five seconds would bring a running countdown from 0:06 to 0:01, and they stay under the ten
  // seconds after which an open ad loses its cover.
  advance(5000);
  EXPECT_EQ(capTime(), "0:06");  // the countdown stopped at the opening
  EXPECT_TRUE(cap->visible());   // under the ad
  network->answerClosed(kInter);
  EXPECT_FALSE(cap->visible());
  EXPECT_FALSE(director->isLaunchProcessRunning());
  EXPECT_FALSE(director->isInterstitialReady());
  EXPECT_EQ(heard[AdsDirector::INTERSTITAL_IS_CLOSED], 1);
  advance(20'000);
  EXPECT_FALSE(cap->visible());
}

TEST_F(AdsDirectorTest, ALaunchAdLeftOpenLiftsTheCapTenSecondsAfterItOpened) {
  secondRun();
  advance(4000);
  network->answerLoaded(kInter);
  network->answerOpened(kInter);
  // The limit counts from the opening, not from the start of the run: 4 s + 10 s puts the lift at
  // 14 s.
  advance(9999);
  EXPECT_TRUE(cap->visible());
  advance(1);
  EXPECT_FALSE(cap->visible());
  EXPECT_EQ(capTime(), "0:06");
  EXPECT_TRUE(director->isLaunchProcessRunning());  // until the ad closes
}

TEST_F(AdsDirectorTest, ALaunchAdFailingDuringTheCountdownTakesTheCapAwayAtOnce) {
  secondRun();
  advance(3000);
  network->answerFailed(kInter);
  EXPECT_FALSE(cap->visible());
  EXPECT_FALSE(director->isLaunchProcessRunning());
  EXPECT_EQ(heard[AdsDirector::FAILED_TO_RECEIVE], 1);
  // A countdown still running would have reached 0:00 by now; the text held at 0:07 shows that the
  // failure stopped it as well as hiding the cover.
  advance(20'000);
  EXPECT_EQ(capTime(), "0:07");
  EXPECT_FALSE(cap->visible());
}

TEST_F(AdsDirectorTest, ALaunchAdLoadingAfterTheCountdownStillShowsAndEndsTheProcessOnClose) {
  secondRun();
  // The whole countdown passes with no answer. The request outlives it, so the ad that loads next
  // is still shown.
  advance(10'000);
  EXPECT_FALSE(cap->visible());
  network->answerLoaded(kInter);
  EXPECT_EQ(shows(kInter), 1);
  network->answerOpened(kInter);
  advance(3000);
  EXPECT_FALSE(cap->visible());  // watch mode only limits the cover, it never shows it again
  network->answerClosed(kInter);
  EXPECT_FALSE(director->isLaunchProcessRunning());
}

TEST_F(AdsDirectorTest, ARunWhoseNetworkFailsToStartKeepsTheSavedFirstRunFlag) {
  // The flag that a failed start must leave alone. With no earlier save it stays true, so the run
  // after is still a first run without a cover; with one it stays false, so the run after shows
  // the cover.
  struct Case {
    bool savedRunBefore;
    bool capInTheRunAfter;
  };
  for (Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.savedRunBefore);
    // An empty store for each case, so the first case's save does not reach the second.
    store = platform::MemoryStore();
    initAnswer = true;
    if (c.savedRunBefore) {
      startRun();
      save();
    }
    initAnswer = false;
    startRun();
    EXPECT_FALSE(director->getIsInitialized());
    EXPECT_EQ(director->getIsFirstRun(), !c.savedRunBefore);
    EXPECT_FALSE(cap->visible());
    // Every request is ignored and nothing is ever heard.
    director->loadInterstitial();
    director->showRewardedVideo();
    EXPECT_TRUE(network->calls.empty());
    // Saving after the failed start is the point of the test: it writes the flag back as that run
    // left it.
    save();

    initAnswer = true;
    startRun();
    EXPECT_EQ(cap->visible(), c.capInTheRunAfter);
    // The cover belongs to the fixture and not to the run, so it is put away by hand.
    cap->hide();
  }
}

TEST_F(AdsDirectorTest, TheNetworkStartsWithThePublisherIdAndThePersonalisationFlag) {
  for (bool personalized : {false, true}) {
    startRun(personalized);
    ASSERT_TRUE(network->initCall.has_value());
    EXPECT_EQ(network->initCall->publisherId, AdMobIds::PUBLISHER_ID);
    EXPECT_EQ(network->initCall->volume, 1);
    EXPECT_FALSE(network->initCall->muted);
    EXPECT_EQ(network->initCall->scale, 1);
    EXPECT_EQ(network->initCall->personalized, personalized);
  }
}

TEST_F(AdsDirectorTest, ASecondRewardedVideoRequestIsIgnoredUntilTheFirstStartsClosesOrFails) {
  // One way for a video request to stop blocking the next: the network's answer, given as a
  // pointer to member, and the event expected from it.
  struct Case {
    const char* end;
    void (ScriptedAdNetwork::*answer)(Kind);
    const char* event;  // what the director says of it, or ""
  };
  for (Case c :
       {Case{"started", &ScriptedAdNetwork::answerVideoStarted, ""},
        Case{"closed", &ScriptedAdNetwork::answerClosed, AdsDirector::REWARDED_VIDEO_CLOSED},
        Case{"failed", &ScriptedAdNetwork::answerFailed, AdsDirector::FAILED_TO_RECEIVE}}) {
    SCOPED_TRACE(c.end);
    startRun();
    director->showRewardedVideo();
    const Call* first = network->last(Call::Load, kVideo);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->adUnit, AdMobIds::REWARDED_VIDEO_ID);
    EXPECT_TRUE(first->showOnLoad);

    // Another unit is asked for so that a request wrongly let through would show up both in the
    // count and in the unit of the last load.
    director->showRewardedVideo("other-unit");
    network->answerLoaded(kVideo);  // loaded is not yet started: still one at a time
    director->showRewardedVideo("other-unit");
    EXPECT_EQ(loads(kVideo), 1);
    EXPECT_EQ(shows(kVideo), 1);
    EXPECT_TRUE(heard.empty());

    (network.get()->*c.answer)(kVideo);
    // An empty string means that no event is expected, as for a video that starts.
    if (*c.event) {
      EXPECT_EQ(heard[c.event], 1);
    }
    director->showRewardedVideo("other-unit");
    // The answer has freed the director: this request becomes the second load and carries its own
    // unit.
    EXPECT_EQ(loads(kVideo), 2);
    EXPECT_EQ(network->last(Call::Load, kVideo)->adUnit, "other-unit");
  }
}

TEST_F(AdsDirectorTest, InterstitialsLoadOnTheGivenUnitAndTheReadyFlagFollowsTheirAnswers) {
  // A first run starts no launch ad, so the interstitial loads counted below are the test's own
  // two.
  startRun();
  director->loadInterstitial();
  EXPECT_EQ(network->last(Call::Load, kInter)->adUnit, AdMobIds::INTERSTITIAL_ID);
  // Unlike the launch ad, this one waits when loaded: it sets the ready flag and is shown by
  // showPendingInterstitial().
  EXPECT_FALSE(network->last(Call::Load, kInter)->showOnLoad);
  // A second load while one runs goes to the network unchanged.
  director->loadInterstitial(AdMobIds::INTERSTITIAL_BONUS_ID);
  EXPECT_EQ(loads(kInter), 2);
  EXPECT_EQ(network->last(Call::Load, kInter)->adUnit, AdMobIds::INTERSTITIAL_BONUS_ID);

  network->answerLoaded(kInter);
  EXPECT_TRUE(director->isInterstitialReady());
  EXPECT_EQ(shows(kInter), 0);
  director->showPendingInterstitial();
  EXPECT_EQ(shows(kInter), 1);
  network->answerFailed(kInter);
  EXPECT_FALSE(director->isInterstitialReady());

  // The reward and the video's start count whatever kind the network names.
  network->answerRewarded(kInter);
  EXPECT_EQ(heard[AdsDirector::REWARDED_VIDEO_COMPLETE], 1);
  director->showRewardedVideo();
  network->answerVideoStarted(kInter);
  EXPECT_FALSE(director->isRewardedVideoLoading());
}

// Adds the loading overlay to the stage, hidden as the cover is, for tests that press a
// VideoButton.
class AdsDirectorButtonTest : public AdsDirectorTest {
 protected:
  AdsDirectorButtonTest() {
    overlay = std::make_shared<VideoLoadingPanel>(W, H);
    overlay->hide();
    stage().addChild(overlay);
  }
  std::shared_ptr<VideoLoadingPanel> overlay;
};

TEST_F(AdsDirectorButtonTest, AFailedBonusInterstitialTurnsAWaitingVideoButtonToItsFailText) {
  startRun();
  VideoButton button{*director, *overlay};
  button.tap();
  EXPECT_EQ(network->last(Call::Load, kVideo)->adUnit, AdMobIds::SPEED_BOOST_VIDEO_ID);
  EXPECT_TRUE(overlay->visible());
  EXPECT_EQ(overlay->getDescription().text(), AppStrings::loading.toString());

  // The failure event is the same for both kinds of ad and the button's handler gets no kind, so
  // an interstitial's failure ends its wait.
  director->loadInterstitial(AdMobIds::INTERSTITIAL_BONUS_ID);
  network->answerFailed(kInter);
  EXPECT_EQ(overlay->getDescription().text(), AppStrings::failToLoadAd.toString());
  EXPECT_TRUE(overlay->visible());
  EXPECT_FALSE(button.listening());

  // The video request runs on and still shows itself.
  EXPECT_TRUE(director->isRewardedVideoLoading());
  network->answerLoaded(kVideo);
  EXPECT_EQ(shows(kVideo), 1);
  network->answerRewarded(kVideo);
  // The reward event is sent, but the button stopped listening when it turned to the fail text.
  EXPECT_EQ(button.rewards, 0);
}

TEST_F(AdsDirectorButtonTest, CancelOnlyHidesTheOverlayAndALateVideoStillPays) {
  startRun();
  VideoButton button{*director, *overlay};
  button.tap();
  button.tap();  // a second tap registers nothing twice and asks nothing more
  EXPECT_EQ(loads(kVideo), 1);

  // The bounds are taken in stage coordinates, because the fixture's tap() presses a point on the
  // stage; here it is the button's centre.
  velora::Rect b = overlay->getCancelButton().getBounds(&stage());
  tap(b.x + b.width / 2, b.y + b.height / 2);
  EXPECT_FALSE(overlay->visible());
  EXPECT_TRUE(button.listening());
  EXPECT_TRUE(director->isRewardedVideoLoading());

  // Half a minute of waiting drops neither the request nor the listeners.
  advance(30'000);
  network->answerLoaded(kVideo);
  EXPECT_EQ(shows(kVideo), 1);
  network->answerOpened(kVideo);
  network->answerVideoStarted(kVideo);
  network->answerRewarded(kVideo);
  EXPECT_EQ(button.rewards, 1);
  network->answerClosed(kVideo);
  // The close comes after the reward, when the button no longer listens, so the count stays at
  // one.
  EXPECT_EQ(button.rewards, 1);
  EXPECT_FALSE(overlay->visible());
}

TEST_F(AdsDirectorTest, TheDebugBuildStartsNoAdServiceAtAll) {
  for (bool savedRunBefore : {false, true}) {
    SCOPED_TRACE(savedRunBefore);
    store = platform::MemoryStore();
    // The earlier run uses the store build, since a debug run leaves the first-run flag as it was
    // and could not prepare this case.
    if (savedRunBefore) {
      startRun();
      save();
    }
    Main::versionType = Main::DEBUG;
    startRun();
    EXPECT_EQ(network, nullptr);  // the bridge is never made
    EXPECT_EQ(director->getAdmob(), nullptr);
    EXPECT_FALSE(cap->visible());
    EXPECT_EQ(director->getIsFirstRun(), !savedRunBefore);
    director->loadInterstitial();
    director->showPendingInterstitial();
    director->showRewardedVideo();
    advance(20'000);
    EXPECT_TRUE(heard.empty());
    // The build kind is static, so it is set back before the next pass makes its own earlier run.
    Main::versionType = Main::PLAY_MARKET;
  }
}

TEST_F(AdsDirectorTest, TheTestAdBuildStartsTheLaunchAdLikeTheStoreBuild) {
  startRun();
  save();
  // Switched after the first run is saved, so the launch ad is started by a test-ad run from an
  // ordinary saved game.
  Main::versionType = Main::PLAY_MARKET_TEST_AD;
  startRun();
  EXPECT_TRUE(cap->visible());
  EXPECT_EQ(loads(kInter), 1);
}

TEST_F(AdsDirectorTest, RecordN14HoldsTheFirstRunFlag) {
  // "none" means that onRestore() is not called, which leaves the default of true. A record
  // lacking the key is different: it reads as false.
  struct Case {
    const char* record;
    bool isFirstRun;
  };
  for (Case c : {Case{"none", true}, Case{"without the key", false}, Case{"true", true},
                 Case{"false", false}}) {
    SCOPED_TRACE(c.record);
    AdsDirector d(false);
    const std::string r = c.record;
    if (r != "none") {
      Data data("n14");
      if (r != "without the key") data.putBoolean("isFirstRun", r == "true");
      d.onRestore(data);
    }
    EXPECT_EQ(d.getIsFirstRun(), c.isFirstRun);
    // Whatever was restored, the record written back has this one key and the same flag.
    Data out("n14");
    d.onStore(out);
    ASSERT_EQ(out.getKeys(), std::vector<std::string>{"isFirstRun"});
    EXPECT_EQ(out.getBoolean("isFirstRun"), c.isFirstRun);
  }
}
