// The bonus offer: the 108 s wait, the bonus interstitial it makes sure of, the ten-second
// countdown and the touch that opens the gifts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../miniGame3cup/GiftsWorld.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/TopPanel.h"
#include "gameDisplay/topPanel/BonusButton.h"
#include "support/GameHarness.h"

using gameDisplay::topPanel::BonusButton;

namespace {

class BonusButtonTest : public giftstest::GiftsWorld {
 protected:
  BonusButtonTest() {
    button = std::make_shared<BonusButton>(
        *director, [this](const std::string& name) { sounds.push_back(name); }, *gifts);
    button->setPosition(150, 10);
    stage().addChild(button);
    button->onStart();
  }
  ~BonusButtonTest() override {
    button->removeFromParent();
    button.reset();
  }
  void advance(double ms) { clock.advance(ms); }
  std::string time() const { return button->getTimeText().text(); }
  void tapButton() { tap(button->x() + 10, button->y() + 10); }

  std::shared_ptr<BonusButton> button;
  std::vector<std::string> sounds;
};

TEST_F(BonusButtonTest, WithAnInterstitialReadyTheOfferComesAt108sCountsDownAndComesAgain) {
  loadInterstitial();
  EXPECT_FALSE(button->visible());
  advance(107'999);
  EXPECT_FALSE(button->visible());
  advance(1);
  ASSERT_TRUE(button->visible());
  EXPECT_EQ(time(), "0:10");
  EXPECT_EQ(loads(), 1);  // the ready one was used, no new load
  EXPECT_EQ(sounds, std::vector<std::string>{gameDisplay::SoundsNames::BONUS_READY});
  for (int left = 9; left >= 1; --left) {
    advance(1000);
    EXPECT_EQ(time(), "0:0" + std::to_string(left));
    EXPECT_TRUE(button->visible());
  }
  advance(1000);
  EXPECT_FALSE(button->visible());
  EXPECT_EQ(time(), "0:01");  // "0:00" is never seen
  EXPECT_FALSE(gifts->visible());

  // The unshown interstitial stays ready: the next offer needs no load.
  advance(107'999);
  EXPECT_FALSE(button->visible());
  advance(1);
  EXPECT_TRUE(button->visible());
  EXPECT_EQ(time(), "0:10");
  EXPECT_EQ(loads(), 1);
}

TEST_F(BonusButtonTest, ATouchAtFourSecondsLeftOpensTheGiftsAndTheNextOfferIs108sLater) {
  loadInterstitial();
  advance(108'000 + 6000);
  ASSERT_EQ(time(), "0:04");
  tapButton();
  EXPECT_FALSE(button->visible());
  EXPECT_TRUE(gifts->visible());
  // The game stays open; the countdown does not go on behind it.
  advance(107'999);
  EXPECT_FALSE(button->visible());
  advance(1);
  EXPECT_TRUE(button->visible());
  EXPECT_EQ(time(), "0:10");
}

TEST_F(BonusButtonTest, WithoutAReadyAdItLoadsTheBonusUnitAndOffersWhenItArrives) {
  advance(108'000);
  EXPECT_TRUE(button->isLoading());
  ASSERT_EQ(loads(), 1);
  const giftstest::Call* load = network->last(giftstest::Call::Load, giftstest::Kind::Interstitial);
  EXPECT_EQ(load->adUnit, gameDisplay::AdMobIds::INTERSTITIAL_BONUS_ID);
  EXPECT_FALSE(load->showOnLoad);
  advance(200'000);  // the wait is stopped while loading
  EXPECT_EQ(loads(), 1);
  EXPECT_FALSE(button->visible());
  network->answerLoaded(giftstest::Kind::Interstitial);
  EXPECT_FALSE(button->isLoading());
  EXPECT_TRUE(button->visible());
  EXPECT_EQ(time(), "0:10");
}

TEST_F(BonusButtonTest, AFailedLoadOfAnyKindBringsTheNextTry108sLater) {
  advance(108'000);
  ASSERT_EQ(loads(), 1);
  network->answerFailed(giftstest::Kind::RewardedVideo);  // a video's failure counts too
  EXPECT_FALSE(button->isLoading());
  EXPECT_FALSE(button->visible());
  advance(107'999);
  EXPECT_EQ(loads(), 1);
  advance(1);
  EXPECT_EQ(loads(), 2);
  // Once stopped listening, a late answer makes no offer.
  network->answerFailed(giftstest::Kind::Interstitial);
  network->answerLoaded(giftstest::Kind::Interstitial);
  EXPECT_FALSE(button->visible());
}

TEST_F(BonusButtonTest, ATouchOnTheHiddenButtonOpensNothing) {
  tapButton();
  EXPECT_FALSE(gifts->visible());
}

// The whole game: the button exists in the store build only.
TEST(BonusButtonInGame, OnlyTheStoreBuildHasIt) {
  for (const char* kind : {Main::PLAY_MARKET, Main::PLAY_MARKET_TEST_AD, Main::DEBUG}) {
    testsupport::GameHarness game;
    Main::versionType = kind;
    game.bootToGame();
    const bool store = std::string(kind) == Main::PLAY_MARKET;
    EXPECT_EQ(game.game()->getBonusButton() != nullptr, store) << kind;
    EXPECT_EQ(game.ui().find("bonusButton") != nullptr, store) << kind;
  }
}

}  // namespace
