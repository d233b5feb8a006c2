// The rewarded-video card through the ad director and a scripted network: the rising star
// reward, the money reward, failures, closing without reward, the reward overlay and the save.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../MarketWorld.h"
#include "TextureStorage.h"
#include "engine/gameFeatures/animations/ExpansionAndMoving.h"
#include "gameDisplay/AdsDirector.h"
#include "gameDisplay/ExpansionTypes.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/marketPanel/RewardPanel.h"
#include "gameDisplay/marketPanel/VideoLoadingPanel.h"
#include "gameDisplay/marketPanel/unicalPanel/VideoAd.h"
#include "platform/ScriptedAdNetwork.h"

using gameDisplay::AdsDirector;
using gameDisplay::InformatorNames;
using gameDisplay::marketPanel::RewardPanel;
using gameDisplay::marketPanel::VideoLoadingPanel;
using gameDisplay::marketPanel::unicalPanel::VideoAd;
using platform::ScriptedAdNetwork;
using Kind = platform::AdNetwork::Kind;

namespace {

// Connects the card to a real ad director whose network answers only when the test tells it to. A
// tap asks for a video and opens the loading overlay; the network's answers reach the card through
// the director, and the card then pays into stars and money and opens the reward panel.
class VideoAdTest : public markettest::MarketWorld {
 protected:
  VideoAdTest() {
    Main::versionType = Main::PLAY_MARKET;
    // The factory is set before the director is created and started, so that the director works
    // with the scripted network. The fixture keeps the same object in order to give the answers.
    platform::AdNetwork::setFactory([this] {
      network = std::make_shared<ScriptedAdNetwork>();
      return network;
    });
    director = std::make_unique<AdsDirector>(false);
    director->onStart();
    // The card receives plain pointers to the director, the reward panel and the overlay. The
    // fixture owns all three and has to keep them alive for as long as the card exists.
    card = std::make_shared<VideoAd>(243, stars, director.get(), reward.get(), board, money,
                                     overlay.get());
    stage().addChild(card);
    stage().addChild(overlay);
    stage().addChild(reward);
    stage().addChild(burst);
    overlay->hide();
    reward->hide();
  }
  // The card goes first, while the director it points to still exists. The factory is cleared as
  // well because it captures this fixture, which is about to disappear.
  ~VideoAdTest() override {
    card->removeFromParent();
    card.reset();
    director.reset();
    platform::AdNetwork::setFactory(nullptr);
  }
  void tapCentre(const velora::DisplayObject& o) {
    const velora::Rect b = o.getBounds(&stage());
    tap(b.x + b.width / 2, b.y + b.height / 2);
  }
  void watch() { tapCentre(card->getButton()); }
  // The full run of a watched video. The reward arrives before the close, so the card is paid by
  // the time the ad closes.
  void videoCompletes() {
    network->answerLoaded(Kind::RewardedVideo);
    network->answerOpened(Kind::RewardedVideo);
    network->answerRewarded(Kind::RewardedVideo);
    network->answerClosed(Kind::RewardedVideo);
  }

  std::shared_ptr<ScriptedAdNetwork> network;
  std::unique_ptr<AdsDirector> director;
  // Must stay above reward: members are initialised in the order of declaration, and reward takes
  // burst.get().
  std::shared_ptr<engine::gameFeatures::animations::ExpansionAndMoving> burst =
      std::make_shared<engine::gameFeatures::animations::ExpansionAndMoving>(juggler());
  std::shared_ptr<VideoLoadingPanel> overlay = std::make_shared<VideoLoadingPanel>(W, H);
  std::shared_ptr<RewardPanel> reward = std::make_shared<RewardPanel>(W, H, burst.get());
  std::shared_ptr<VideoAd> card;
};

}  // namespace

// The star reward grows by three with each paid video: 20, 23, 26, so the running total is 20, 43,
// 69. The money stays at 160 seconds of income, 1000 × 160 = 160,000 each time.
TEST_F(VideoAdTest, EachCompletedVideoPaysItsStarsAndTheNextPaysThreeMore) {
  // The income is on the board before the card is shown, so onShow has to read the present value
  // and not wait for a change.
  board.changeValue(InformatorNames::PROFIT_IN_SEC, 1000.0);
  card->onShow();
  EXPECT_DOUBLE_EQ(card->getMoney(), 160'000);
  EXPECT_EQ(card->getPrice()->getText().text(), "+20");
  EXPECT_EQ(card->getDescription().text(),
            "Watch video and receive:\n+ 20 gold coins,\n+ $ 160,000");

  const int expected[] = {20, 23, 26};
  double paidStars = 0;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    watch();
    EXPECT_TRUE(overlay->visible());
    EXPECT_EQ(overlay->getDescription().text(), "Loading");
    videoCompletes();
    paidStars += expected[i];
    EXPECT_DOUBLE_EQ(stars.getNumber(), paidStars);
    EXPECT_DOUBLE_EQ(money.getNumber(), 160'000.0 * (i + 1));
    EXPECT_FALSE(overlay->visible());
    EXPECT_TRUE(reward->visible());
    EXPECT_EQ(reward->getStars(), expected[i]);
    EXPECT_EQ(reward->getStarsText().text(), "+" + std::to_string(expected[i]));
    EXPECT_EQ(reward->getMoneyText().text(), "+$ 160,000");
    // The card already advertises the next reward: after the first video pays 20, its price reads
    // +23.
    EXPECT_EQ(card->getPrice()->getText().text(), "+" + std::to_string(expected[i] + 3));
    EXPECT_FALSE(card->isWaiting());
    // The reward panel lies above the card and is put away so that the next tap reaches the watch
    // button.
    reward->hide();
  }
}

// The income is multiplied by 160 and rounded to the nearest hundred, halves upward: 0.3 gives 48
// and falls to 0, while 0.3125 gives exactly 50 and rises to 100. An income that is not a number
// counts as none.
TEST_F(VideoAdTest, TheMoneyRewardIsAboutOneHundredSixtySecondsOfIncomeInWholeHundreds) {
  struct Case {
    double income;
    double money;
    const char* shown;
  };
  const Case cases[] = {
      {0, 0, "0"},         {0.3, 0, "0"},         {0.3125, 100, "100"},
      {10, 1600, "1,600"}, {1e6, 1.6e8, "160 M"}, {std::nan(""), 0, "0"},
  };
  card->onShow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.income);
    board.changeValue(InformatorNames::PROFIT_IN_SEC, c.income);  // followed while shown
    EXPECT_DOUBLE_EQ(card->getMoney(), c.money);
    EXPECT_NE(card->getDescription().text().find(std::string("$ ") + c.shown), std::string::npos);
  }
  // The last case left the reward at 0. An income of 10 would make it 1,600 if the card were still
  // listening.
  card->onHide();
  board.changeValue(InformatorNames::PROFIT_IN_SEC, 10.0);
  EXPECT_DOUBLE_EQ(card->getMoney(), 0);  // no longer followed

  // A reward of no money reads +$ 0 and leaves the money alone.
  watch();
  videoCompletes();
  EXPECT_EQ(reward->getMoneyText().text(), "+$ 0");
  EXPECT_DOUBLE_EQ(money.getNumber(), 0);
  EXPECT_DOUBLE_EQ(stars.getNumber(), 20);
}

// The card waits for a rewarded video, yet the failure of an interstitial ends the wait too. The
// overlay stays open to show the message, and the offer remains at 20.
TEST_F(VideoAdTest, AFailureOfAnyAdKindEndsTheWaitAndALaterRewardPaysNothing) {
  watch();
  network->answerFailed(Kind::Interstitial);
  EXPECT_TRUE(overlay->visible());
  EXPECT_EQ(overlay->getDescription().text(), "The video could not be downloaded. Try later.");
  EXPECT_FALSE(card->isWaiting());
  // The answers of the abandoned video still arrive. The card no longer waits, so the reward is
  // ignored.
  network->answerLoaded(Kind::RewardedVideo);
  network->answerRewarded(Kind::RewardedVideo);
  network->answerClosed(Kind::RewardedVideo);
  EXPECT_DOUBLE_EQ(stars.getNumber(), 0);
  EXPECT_FALSE(reward->visible());
  EXPECT_EQ(card->getStars(), 20);
}

// Two ways to leave early that differ in one point: a close without a reward ends the wait, while
// Cancel only hides the overlay and leaves the card waiting.
TEST_F(VideoAdTest, ClosingWithoutRewardHidesTheOverlayAndCancelStillLetsALateRewardPay) {
  watch();
  network->answerLoaded(Kind::RewardedVideo);
  network->answerClosed(Kind::RewardedVideo);
  EXPECT_FALSE(overlay->visible());
  EXPECT_DOUBLE_EQ(stars.getNumber(), 0);
  EXPECT_EQ(card->getStars(), 20);

  watch();
  overlay->hide();  // the player's Cancel
  EXPECT_TRUE(card->isWaiting());
  videoCompletes();
  // The second video pays 20, not 23, because the unrewarded first one did not raise the reward.
  EXPECT_DOUBLE_EQ(stars.getNumber(), 20);
  EXPECT_TRUE(reward->visible());
}

TEST_F(VideoAdTest, OkSendsAsManyStarsAsWerePaidAndHidesTheOverlay) {
  // The flying stars need a texture registered under their type before OK sends them off.
  burst->addTexture(TextureStorage::tStar(), gameDisplay::ExpansionTypes::STARS);
  watch();
  videoCompletes();
  // Counted after the reward panel has opened, so that the difference holds only what the OK
  // button adds: one child for each of the 20 stars paid.
  const int before = static_cast<int>(burst->numChildren());
  tapCentre(reward->getOkButton());
  EXPECT_FALSE(reward->visible());
  EXPECT_EQ(static_cast<int>(burst->numChildren()) - before, 20);
  EXPECT_DOUBLE_EQ(stars.getNumber(), 20);  // the flight pays nothing more
}

// The array holds the stars and then the money. Saved stars of 11 or 20 leave the starting 20, and
// 29 replaces it. The money is worked out from the income when the card is shown, so the stored
// figure has no effect.
TEST_F(VideoAdTest, ASavedRewardIsAdoptedOnlyAboveTwenty) {
  struct Case {
    platform::StoreValue array;
    int stars;
  };
  const Case cases[] = {{platform::StoreValue(), 20},
                        {platform::StoreList{11, 5000}, 20},
                        {platform::StoreList{20, 0}, 20},
                        {platform::StoreList{29, 99999}, 29}};
  for (const Case& c : cases) {
    auto fresh = std::make_shared<VideoAd>(243, stars, director.get(), reward.get(), board, money,
                                           overlay.get());
    fresh->setDataArray(c.array);
    EXPECT_EQ(fresh->getStars(), c.stars);
    EXPECT_DOUBLE_EQ(fresh->getMoney(), 0);  // the saved money is not read back
    EXPECT_EQ(fresh->getPrice()->getText().text(), "+" + std::to_string(c.stars));
  }
  board.changeValue(InformatorNames::PROFIT_IN_SEC, 10.0);
  card->onShow();
  // Saving writes the current offer: 20 stars and 10 × 160 = 1,600 money.
  EXPECT_TRUE(card->getDataArray().sameAs(platform::StoreValue(platform::StoreList{20, 1600})));
}
