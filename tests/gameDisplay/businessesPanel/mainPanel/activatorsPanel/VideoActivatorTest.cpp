// The video speed boost through the ad director on a scripted network: a minute of triple speed
// per completed video, taps during a boost, failed, closed and unanswered videos.
#include <gtest/gtest.h>

#include "AppStrings.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "gameDisplay/AdMobIds.h"
#include "gameDisplay/AdsDirector.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/InterstitialCap.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/Managers.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/businessesPanel/BusinessStartTables.h"
#include "gameDisplay/businessesPanel/mainPanel/activatorsPanel/VideoActivator.h"
#include "gameDisplay/marketPanel/VideoLoadingPanel.h"
#include "gameDisplay/other/WidgetFixture.h"
#include "platform/ScriptedAdNetwork.h"

namespace {

using gameDisplay::AdMobIds;
using gameDisplay::AdsDirector;
using gameDisplay::Business;
using gameDisplay::businessesPanel::BusinessStartTables;
using gameDisplay::businessesPanel::mainPanel::activatorsPanel::VideoActivator;
using gameDisplay::marketPanel::VideoLoadingPanel;
using platform::ScriptedAdNetwork;
using Kind = platform::AdNetwork::Kind;
using Call = ScriptedAdNetwork::Call;
constexpr Kind kVideo = Kind::RewardedVideo;

// The tests run the whole chain: a tap on the view asks the director, the director asks the
// scripted network, and the answers a test sends come back as a reward. The view then speeds up a
// real business, whose cycle time shows whether the boost acts.
class VideoActivatorTest : public widgettest::WidgetFixture {
 protected:
  VideoActivatorTest() {
    Main::versionType = Main::PLAY_MARKET;
    // The network is created through this factory, and its initialisation answer is copied at that
    // moment. A test that wants a failing service must change the flag before it calls build().
    platform::AdNetwork::setFactory([this] {
      network = std::make_shared<ScriptedAdNetwork>();
      network->initAnswer = initAnswer;
      return network;
    });
    cap = std::make_shared<gameDisplay::InterstitialCap>(W, H);
    cap->hide();
    stage().addChild(cap);
    gameDisplay::GameDisplay::interstitialCap = cap;
    overlay = std::make_shared<VideoLoadingPanel>(W, H);
    overlay->hide();
    const auto& s = BusinessStartTables::get(0);
    // A real business from the first row of the start tables is used, so the boost is measured on
    // an actual cycle time and not on a recorded call.
    burger =
        std::make_unique<Business>(s.id, s.id, money, stars, stock, managers, level, board,
                                   s.costsTypes, s.costs, s.profitType, s.profit, s.upgradeCost,
                                   s.time, false, s.unlockCost, s.unlockStarCost, s.unlockLevel);
    burger->onStart();
  }
  ~VideoActivatorTest() override {
    // The view leaves the stage and is released first, since it works with the director and the
    // business through its links. The shared cap pointer is global and is cleared so that it does
    // not outlast this fixture.
    if (video) video->removeFromParent();
    video.reset();
    director.reset();
    burger.reset();
    gameDisplay::GameDisplay::interstitialCap = nullptr;
  }

  VideoActivator& build() {
    director = std::make_unique<AdsDirector>(false);
    director->onStart();
    video = std::make_shared<VideoActivator>([this] {
      // The links are looked up through a function that reads the members when it is called, so
      // they refer to the director and overlay in place at that time.
      return VideoActivator::Links{director.get(), overlay.get(),
                                   [this](bool on) { burger->superSpeed(on); }};
    });
    video->setPosition(8, 127);
    stage().addChild(video);
    // The overlay is added after the view and therefore lies above it.
    stage().addChild(overlay);
    return *video;
  }
  void tapVideo() {
    const velora::Rect r = video->getBounds(&stage());
    // The tap lands 20 units inside the left edge, at half the height of the view.
    tap(r.x + 20, r.y + r.height / 2);
  }
  // The network shows the loaded video and the player watches it to the end.
  void watchToTheEnd() {
    // The answers come in the order of a real showing. Closing is left out on purpose: the boost
    // has to start with the reward, and tests send the closing separately where they need it.
    network->answerLoaded(kVideo);
    network->answerOpened(kVideo);
    network->answerVideoStarted(kVideo);
    network->answerRewarded(kVideo);
  }
  // Before a network has been made the count is zero, so a test may ask at any time.
  int videoLoads() const { return network ? network->count(Call::Load, kVideo) : 0; }
  double bar() const { return video->getProgressLine().getProgress(); }
  // The cycle time relative to the burger's base time.
  double speedFactor() const { return burger->getBaseTime() / burger->getTime(); }
  // One minute is 240 ticks, so a tick is 250 ms and the bar moves in steps of 1/240.
  void ticks(int n) { clock.advance(VideoActivator::TICK_MS * n); }

  bool initAnswer = true;
  std::shared_ptr<ScriptedAdNetwork> network;
  std::shared_ptr<gameDisplay::InterstitialCap> cap;
  std::shared_ptr<VideoLoadingPanel> overlay;
  std::unique_ptr<AdsDirector> director;
  std::shared_ptr<VideoActivator> video;
  engine::Counter money{500};
  engine::Counter stars{0};
  gameDisplay::ResourceStorage stock;
  gameDisplay::LevelAndXp level{gameDisplay::GameValues::getXpForLevels(9)};
  engine::Informator board;
  gameDisplay::Managers managers{money, level};
  // The business is declared last and so would be destroyed before the counters, stock and
  // managers it was built with.
  std::unique_ptr<Business> burger;
};

TEST_F(VideoActivatorTest, EachCompletedVideoGivesAFullMinuteOfTripleSpeedWithAFullBarEachTime) {
  build();
  // The second run catches state left by the first: it must load a new video, show the overlay
  // again and start from a full bar.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    tapVideo();
    EXPECT_EQ(videoLoads(), run + 1);
    EXPECT_EQ(network->last(Call::Load, kVideo)->adUnit, AdMobIds::SPEED_BOOST_VIDEO_ID);
    EXPECT_TRUE(overlay->visible());
    EXPECT_EQ(overlay->getDescription().text(), AppStrings::loading.toString());
    EXPECT_TRUE(video->isWaitingForVideo());

    watchToTheEnd();
    EXPECT_FALSE(overlay->visible());
    EXPECT_FALSE(video->isWaitingForVideo());
    EXPECT_TRUE(video->isBoosting());
    // A factor of 3 means that a cycle takes a third of its base time.
    EXPECT_DOUBLE_EQ(speedFactor(), 3);
    EXPECT_TRUE(video->getProgressLine().visible());
    EXPECT_FALSE(video->getDescription().visible());
    EXPECT_DOUBLE_EQ(bar(), 1);

    ticks(60);
    // 60 of 240 ticks have passed, leaving three quarters. After 239 ticks a single step is left,
    // and the speed is still tripled until the last one.
    EXPECT_DOUBLE_EQ(bar(), 0.75);
    ticks(179);
    EXPECT_NEAR(bar(), 1.0 / 240, 1e-12);
    EXPECT_DOUBLE_EQ(speedFactor(), 3);
    ticks(1);  // the 240th tick: 60 s after the reward
    EXPECT_FALSE(video->isBoosting());
    EXPECT_DOUBLE_EQ(speedFactor(), 1);
    EXPECT_TRUE(video->getDescription().visible());
    EXPECT_FALSE(video->getProgressLine().visible());
    // The video is closed only after the boost has run out, which shows that neither its start nor
    // its end waits for the closing.
    network->answerClosed(kVideo);
  }
}

TEST_F(VideoActivatorTest, ATapDuringTheBoostNeitherAsksForAVideoNorShowsTheOverlay) {
  build();
  tapVideo();
  watchToTheEnd();
  network->answerClosed(kVideo);
  ticks(100);
  tapVideo();
  EXPECT_EQ(videoLoads(), 1);
  EXPECT_FALSE(overlay->visible());
  EXPECT_FALSE(video->isWaitingForVideo());
  // 140 of 240 ticks are left. The tap must neither refill the bar nor lengthen the boost.
  EXPECT_NEAR(bar(), 1 - 100.0 / 240, 1e-12);
}

TEST_F(VideoActivatorTest, TheSpeedBoostAndTheVideoBoostTogetherDivideTheCycleTimeByNine) {
  build();
  // The bought speed boost is imitated by putting its multiplier on the board, where the business
  // picks it up.
  board.changeValue(gameDisplay::InformatorNames::ACTIVATORS_SPEED_MULT, 3);
  tapVideo();
  watchToTheEnd();
  // The two factors multiply, 3 x 3 = 9, and don't add up to 6. When the video boost ends, only
  // its own factor goes and the cycle stays at a third.
  EXPECT_DOUBLE_EQ(burger->getTime(), burger->getBaseTime() / 9);
  ticks(240);
  EXPECT_DOUBLE_EQ(burger->getTime(), burger->getBaseTime() / 3);
}

TEST_F(VideoActivatorTest, AFailedClosedOrUnansweredVideoStartsNoBoost) {
  struct Case {
    const char* name;
    // The answer is a pointer to the network method to call; null stands for a network that stays
    // silent.
    void (ScriptedAdNetwork::*answer)(Kind);
    bool overlayUp;
    const char* overlayText;
  };
  const std::string loading = AppStrings::loading.toString();
  const std::string failed = AppStrings::failToLoadAd.toString();
  // A failed load keeps the overlay up with its message so that the player sees why nothing
  // happened, while closing the video takes the overlay away.
  const Case cases[] = {
      {"failed to load", &ScriptedAdNetwork::answerFailed, true, failed.c_str()},
      {"closed before its end", &ScriptedAdNetwork::answerClosed, false, nullptr},
      {"no answer yet", nullptr, true, loading.c_str()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    build();
    tapVideo();
    if (c.answer) {
      // A video can be closed only once it has loaded, so this case needs the extra answer first.
      // No reward is sent, and so no boost may follow.
      if (c.answer == &ScriptedAdNetwork::answerClosed) network->answerLoaded(kVideo);
      (network.get()->*c.answer)(kVideo);
      EXPECT_FALSE(video->isWaitingForVideo());
    }
    EXPECT_EQ(overlay->visible(), c.overlayUp);
    if (c.overlayText) {
      EXPECT_EQ(overlay->getDescription().text(), c.overlayText);
    }
    EXPECT_FALSE(video->isBoosting());
    EXPECT_DOUBLE_EQ(speedFactor(), 1);
    EXPECT_TRUE(video->getDescription().visible());
    // The overlay is made once for the fixture and shared by the passes, so it is hidden before
    // the next case begins.
    overlay->hide();
  }
}

TEST_F(VideoActivatorTest, WithoutAnInitialisedAdServiceTheOverlayStaysOnLoadingAndNoBoostStarts) {
  // This has to be set before build(), because the network takes the answer over when it is
  // created.
  initAnswer = false;
  build();
  tapVideo();
  EXPECT_EQ(videoLoads(), 0);
  EXPECT_TRUE(overlay->visible());
  EXPECT_EQ(overlay->getDescription().text(), AppStrings::loading.toString());
  // Two minutes pass, twice the length of a boost, and still nothing may start without a reward.
  clock.advance(120'000);
  EXPECT_FALSE(video->isBoosting());
  EXPECT_DOUBLE_EQ(speedFactor(), 1);
}

TEST_F(VideoActivatorTest, ARequestIgnoredWhileAnotherVideoLoadsIsRewardedWhenThatVideoCompletes) {
  build();
  // The market's card asked first; its video is still loading.
  director->showRewardedVideo(AdMobIds::REWARDED_VIDEO_ID);
  tapVideo();
  // The one load belongs to the market's request; the tap adds none, yet the view goes on waiting.
  EXPECT_EQ(videoLoads(), 1);
  EXPECT_TRUE(video->isWaitingForVideo());
  watchToTheEnd();
  // The reward reaches the waiting view although the video was requested with another ad unit. The
  // view thus reacts to a completed video, not to the one it asked for.
  EXPECT_TRUE(video->isBoosting());
  EXPECT_DOUBLE_EQ(speedFactor(), 3);
}

}  // namespace
