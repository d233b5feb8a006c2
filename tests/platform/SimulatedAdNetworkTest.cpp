// The desktop's simulated ad network: latency, failures, the test advertisement on the stage
// and the order of its answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/SimulatedAdNetwork.h"
#include "platform/TestAdvertisement.h"
#include "support/VeloraHarness.h"
#include "velora/Random.h"
#include "velora/TextField.h"

using platform::AdNetwork;
using platform::SimulatedAdNetwork;
using platform::TestAdvertisement;
using Kind = AdNetwork::Kind;

namespace {

// Joins a harness, which supplies the stage and the simulated time, to networks whose answers are
// collected as text in log. Tests compare the whole log, so the order of the answers is checked
// along with their number.
class SimulatedAdNetworkTest : public ::testing::Test {
 protected:
  // The random source is shared by the whole process, so one set by a test must not stay behind
  // for the next.
  ~SimulatedAdNetworkTest() override { velora::Random::setSource(nullptr); }

  // A network with the given config, initialised, that logs every answer as "event:kind".
  std::unique_ptr<SimulatedAdNetwork> make(SimulatedAdNetwork::Config config = {}) {
    // The fixture's failRate replaces the one in the given config, so a test has to set it before
    // calling make.
    config.failRate = failRate;
    auto net = std::make_unique<SimulatedAdNetwork>(config);
    for (const char* type : {AdNetwork::LOADED, AdNetwork::FAILED_TO_LOAD, AdNetwork::OPENED,
                             AdNetwork::CLOSED, AdNetwork::REWARDED, AdNetwork::VIDEO_STARTED})
      net->on(type, [this](velora::Event& e) {
        std::string kind =
            AdNetwork::kindOf(e) == Kind::Interstitial ? "interstitial" : "rewardedVideo";
        // Keeps the event type up to its first underscore. Without one, find returns npos and
        // substr keeps the whole type.
        log.push_back(e.type().substr(0, e.type().find('_')) + ":" + kind);
      });
    EXPECT_TRUE(net->init("pub", 1, false, 1, false));
    return net;
  }
  static SimulatedAdNetwork::Config config(double latencyMs, int rewardSeconds = 5) {
    SimulatedAdNetwork::Config c;
    c.latencyMs = latencyMs;
    c.rewardSeconds = rewardSeconds;
    return c;
  }
  // Null when no advertisement is up. The pointer is good only while that advertisement stays on
  // the stage, so tests ask again after a close.
  TestAdvertisement* onStage() {
    return dynamic_cast<TestAdvertisement*>(h.find(TestAdvertisement::NAME));
  }
  // Needs an advertisement on the stage, as the pointer is used without a check.
  void tapClose() { h.tap(onStage()->closeButton()); }

  testsupport::VeloraHarness h{303, 540, 303, 540};
  double failRate = 0;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(SimulatedAdNetworkTest, InitAnswersAsConfiguredAndNothingLoadsBeforeATrueAnswer) {
  SimulatedAdNetwork::Config refuse;
  refuse.initSucceeds = false;
  SimulatedAdNetwork refusing(refuse);
  EXPECT_FALSE(refusing.init("pub", 1, false, 1, true));
  refusing.on(AdNetwork::LOADED, [this](velora::Event&) { log.push_back("loaded"); });
  refusing.load(Kind::Interstitial);
  // A simulated minute gives a load that wrongly started plenty of time to answer.
  h.advance(60'000);
  EXPECT_TRUE(log.empty());

  SimulatedAdNetwork fresh;  // never initialised
  fresh.on(AdNetwork::LOADED, [this](velora::Event&) { log.push_back("loaded"); });
  fresh.load(Kind::RewardedVideo);
  h.advance(60'000);
  EXPECT_TRUE(log.empty());
}

TEST_F(SimulatedAdNetworkTest, ALoadIsAnsweredAfterTheLatencyFailingAtTheConfiguredRate) {
  struct Case {
    double failRate;
    double draw;
    const char* answer;
  };
  // A load fails when the draw is below the rate: 0.3 < 0.4 fails and 0.5 does not. A draw of 0 at
  // rate 0 must still load, so the comparison has to be strict, and at rate 1 even 0.999 fails.
  for (Case c : {Case{0, 0, "loaded"}, Case{0.4, 0.5, "loaded"}, Case{0.4, 0.3, "failedToLoad"},
                 Case{1, 0.999, "failedToLoad"}}) {
    SCOPED_TRACE(c.failRate);
    log.clear();
    failRate = c.failRate;
    velora::Random::setSource([d = c.draw] { return d; });
    auto net = make(config(800));
    net->load(Kind::Interstitial);
    // Stopping at 799 ms and then adding 1 pins the answer to exactly 800 ms, neither early nor
    // late.
    h.advance(799);
    EXPECT_TRUE(log.empty());
    h.advance(1);
    EXPECT_EQ(log, std::vector<std::string>{std::string(c.answer) + ":interstitial"});
    EXPECT_EQ(net->isLoaded(Kind::Interstitial), std::string(c.answer) == "loaded");
  }
}

TEST_F(SimulatedAdNetworkTest, AnInterstitialShowsACardOnTopOfTheStageUntilItsCloseIsTapped) {
  auto net = make(config(500));
  net->show(Kind::Interstitial);  // nothing loaded yet
  EXPECT_EQ(onStage(), nullptr);

  net->load(Kind::Interstitial);
  h.advance(500);
  net->show(Kind::Interstitial);
  TestAdvertisement* ad = onStage();
  ASSERT_NE(ad, nullptr);
  // The last child is drawn above its siblings, so this is what puts the card in front of the
  // game.
  EXPECT_EQ(h.stage().getChildAt(h.stage().numChildren() - 1), ad);
  EXPECT_NE(h.findText(TestAdvertisement::TITLE), nullptr);
  EXPECT_TRUE(ad->isClosable());
  EXPECT_FALSE(net->isLoaded(Kind::Interstitial));  // one show per load

  // The card covers the game: a tap beside it lands on the advertisement.
  velora::DisplayObject* hit = h.stage().hitTest({5, 5});
  // The hit may be the advertisement itself or one of its parts, and either one shields the game.
  EXPECT_TRUE(hit == ad || ad->contains(hit));

  tapClose();
  EXPECT_EQ(onStage(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"loaded:interstitial", "opened:interstitial",
                                           "closed:interstitial"}));

  net->show(Kind::Interstitial);  // shown once, gone
  EXPECT_EQ(onStage(), nullptr);
}

TEST_F(SimulatedAdNetworkTest, ShowOnLoadPutsTheAdUpAsSoonAsItHasLoaded) {
  auto net = make(config(1000));
  // Set before the load, because nothing here calls show: the answer alone has to bring the ad up.
  net->setShowOnLoad(Kind::Interstitial, true);
  net->load(Kind::Interstitial);
  h.advance(1000);
  EXPECT_NE(onStage(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"loaded:interstitial", "opened:interstitial"}));
}

TEST_F(SimulatedAdNetworkTest, ARewardedVideoCountsDownThenRewardsAndOnlyThenCloses) {
  auto net = make(config(300, 5));
  net->setShowOnLoad(Kind::RewardedVideo, true);
  net->load(Kind::RewardedVideo);
  h.advance(300);
  TestAdvertisement* ad = onStage();
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(ad->message().text(), "Reward in 5 s");
  EXPECT_FALSE(ad->isClosable());

  // The countdown starts when the ad goes up at 300 ms, so 4 s later 5 - 4 = 1 second is left.
  h.advance(4000);
  EXPECT_EQ(ad->message().text(), "Reward in 1 s");
  tapClose();  // too early: nothing happens
  EXPECT_EQ(onStage(), ad);

  // The fifth second ends the countdown, which earns the reward and makes the ad closable at the
  // same moment.
  h.advance(1000);
  EXPECT_EQ(ad->message().text(), "Reward earned");
  EXPECT_TRUE(ad->isClosable());
  tapClose();
  EXPECT_EQ(onStage(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"loaded:rewardedVideo", "opened:rewardedVideo",
                                           "videoStarted:rewardedVideo", "rewarded:rewardedVideo",
                                           "closed:rewardedVideo"}));
}

TEST_F(SimulatedAdNetworkTest, OneAdAtATimeAndNoneLeftOnTheStageWhenTheNetworkGoes) {
  auto net = make(config(100));
  net->load(Kind::Interstitial);
  net->load(Kind::RewardedVideo);
  // The two kinds load side by side, so a single latency of 100 ms answers both.
  h.advance(100);
  net->show(Kind::RewardedVideo);
  net->show(Kind::Interstitial);  // ignored: the video is on screen
  EXPECT_EQ(log.back(), "videoStarted:rewardedVideo");
  // The ignored show must not use up the loaded interstitial.
  EXPECT_TRUE(net->isLoaded(Kind::Interstitial));
  ASSERT_NE(onStage(), nullptr);

  net.reset();
  EXPECT_EQ(onStage(), nullptr);
  h.advance(10'000);  // the countdown of the removed view never calls back
}

TEST_F(SimulatedAdNetworkTest, ALoadStartedFromALoadAnswerRunsAgain) {
  auto net = make(config(200));
  int answers = 0;
  net->on(AdNetwork::LOADED, [&](velora::Event&) {
    // This load is requested while the first answer is still being delivered, so the network must
    // not wipe the new request when it finishes with the old one. The count stops the second
    // answer from starting a third load.
    if (++answers == 1) net->load(Kind::Interstitial);
  });
  net->load(Kind::Interstitial);
  h.advance(200);
  EXPECT_EQ(answers, 1);
  // The second load waits its own full latency, so its answer comes at 400 ms.
  h.advance(200);
  EXPECT_EQ(answers, 2);
}
