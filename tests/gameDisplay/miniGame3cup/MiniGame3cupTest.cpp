// The three-gifts screen: the deal of 30, 40 and 50, the one prize a showing, and leaving
// through the interstitial.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "GiftsWorld.h"
#include "gameDisplay/miniGame3cup/MiniGame3cup.h"

namespace {

// The deal is random, so these tests look a gift up by its percent before they tap it, and rely on
// a fixed place only where the percent does not matter.
class MiniGame3cupTest : public giftstest::GiftsWorld {
 protected:
  std::array<double, 3> values() {
    return {gifts->getGift(0).getValue(), gifts->getGift(1).getValue(),
            gifts->getGift(2).getValue()};
  }
  // The gift holding that percent.
  int giftWith(double percent) {
    for (int i = 0; i < 3; ++i)
      if (gifts->getGift(i).getValue() == percent) return i;
    return -1;
  }
};

// Three values have 3! = 6 orders. If all are equally likely, the chance that one is still absent
// after 200 showings is below one in a hundred million million.
TEST_F(MiniGame3cupTest, EveryShowingDealsThirtyFortyFiftyAndEveryOrderComes) {
  std::set<std::array<double, 3>> orders;
  for (int i = 0; i < 200; ++i) {
    gifts->show();
    auto v = values();
    // Stored before the sorting below, which would turn every deal into the same 30, 40, 50.
    orders.insert(v);
    std::sort(v.begin(), v.end());
    ASSERT_EQ(v, (std::array<double, 3>{30, 40, 50}));
  }
  EXPECT_EQ(orders.size(), 6u);
}

// Half of 1001 is 500.5. The counter receives the full amount and reaches 1501.5, while the text
// leaves the fraction out.
TEST_F(MiniGame3cupTest, TheFiftyPercentGiftOfMoney1001PaysItUnroundedAndShowsDollar500) {
  money.setNumber(1001);
  gifts->show();
  EXPECT_FALSE(gifts->getResultLine().visible());
  const int i = giftWith(50);
  tapGift(i);
  EXPECT_DOUBLE_EQ(money.getNumber(), 1501.5);
  EXPECT_TRUE(gifts->getResultLine().visible());
  EXPECT_EQ(gifts->getAmountText().text(), "$ 500");
  EXPECT_EQ(gifts->getGift(i).getPercentText().text(), "50%");
  EXPECT_TRUE(gifts->isPrizeReceived());
}

// The 30 percent gift is taken first: 1000 + 300 = 1300. Had the 50 percent gift paid as well, the
// money would be higher.
TEST_F(MiniGame3cupTest, OnlyTheFirstGiftTouchedPaysAndOpens) {
  money.setNumber(1000);
  gifts->show();
  const int first = giftWith(30), second = giftWith(50);
  tapGift(first);
  tapGift(second);
  EXPECT_DOUBLE_EQ(money.getNumber(), 1300);
  EXPECT_TRUE(gifts->getGift(first).isOpened());
  EXPECT_FALSE(gifts->getGift(second).isOpened());
  EXPECT_EQ(gifts->getAmountText().text(), "$ 300");

  // A new showing starts afresh: closed gifts, no result, a prize to take.
  seconds(1);
  gifts->show();
  EXPECT_FALSE(gifts->isPrizeReceived());
  EXPECT_FALSE(gifts->getResultLine().visible());
  for (int k = 0; k < 3; ++k) {
    EXPECT_FALSE(gifts->getGift(k).isOpened());
    EXPECT_EQ(gifts->getGift(k).getPicture().alpha(), 1);
    EXPECT_EQ(gifts->getGift(k).getPicture().y(), gifts->getGift(k).getClosedY());
  }
}

// Every percent of nothing is nothing, so whichever gift lies first will do. The result is still
// shown.
TEST_F(MiniGame3cupTest, WithNoMoneyNothingIsPaidAndTheAmountReadsDollarZero) {
  gifts->show();
  tapGift(0);
  EXPECT_EQ(money.getNumber(), 0);
  EXPECT_EQ(gifts->getAmountText().text(), "$ 0");
}

// The picture is still partly visible after 0.15 seconds and gone after 0.35, when it rests one
// picture height above the gift's origin. pack puts it back at once, with no movement.
TEST_F(MiniGame3cupTest, AnOpenedGiftLiftsItsPictureAboveTheCircleAndFadesIt) {
  gifts->show();
  auto& gift = gifts->getGift(1);
  tapGift(1);
  seconds(0.15);
  EXPECT_GT(gift.getPicture().alpha(), 0);
  seconds(0.2);
  EXPECT_EQ(gift.getPicture().alpha(), 0);
  EXPECT_DOUBLE_EQ(gift.getPicture().y(), -gift.getPicture().height());
  gift.pack();
  EXPECT_EQ(gift.getPicture().alpha(), 1);
  EXPECT_EQ(gift.getPicture().y(), gift.getClosedY());
}

// Leaving is tied to the ad's close: neither asking for the ad nor its opening hides the screen.
// No gift was taken, so the money stays at 1000.
TEST_F(MiniGame3cupTest, ExitBeforeAnyGiftShowsTheInterstitialAndClosesWithIt) {
  money.setNumber(1000);
  loadInterstitial();
  gifts->show();
  tapExit();
  EXPECT_EQ(shows(), 1);
  EXPECT_EQ(money.getNumber(), 1000);
  EXPECT_TRUE(gifts->visible());  // until the ad's close
  network->answerOpened(giftstest::Kind::Interstitial);
  EXPECT_TRUE(gifts->visible());
  network->answerClosed(giftstest::Kind::Interstitial);
  EXPECT_FALSE(gifts->visible());
  EXPECT_FALSE(gifts->isWaitingForAd());
}

// Each exit tap asks for the ad again while the answer is outstanding, but a single close must end
// the wait for all three.
TEST_F(MiniGame3cupTest, ExitThreeTimesAsksThriceAndHidesOnceOnTheClose) {
  loadInterstitial();
  gifts->show();
  int hides = 0;
  tapExit();
  tapExit();
  tapExit();
  EXPECT_EQ(shows(), 3);
  EXPECT_TRUE(gifts->visible());
  // A gift can still be opened while the ad is awaited.
  money.setNumber(100);
  tapGift(giftWith(40));
  EXPECT_DOUBLE_EQ(money.getNumber(), 140);
  // This listener joins after the screen has begun to wait, and counts a close at which the screen
  // is already hidden.
  director->on(gameDisplay::AdsDirector::INTERSTITAL_IS_CLOSED, [&](velora::Event&) {
    if (!gifts->visible()) ++hides;
  });
  network->answerClosed(giftstest::Kind::Interstitial);
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(gifts->visible());
  // The screen no longer follows later closes.
  gifts->show();
  loadInterstitial();
  // A second ad closes while the screen is open again and no exit was tapped. If the earlier wait
  // were still in force, the screen would disappear here.
  network->answerClosed(giftstest::Kind::Interstitial);
  EXPECT_TRUE(gifts->visible());
}

// Without a loaded ad no close would ever come, so the exit must not wait for one.
TEST_F(MiniGame3cupTest, WithNoInterstitialToShowExitLeavesAtOnce) {
  gifts->show();
  tapExit();
  EXPECT_EQ(shows(), 0);
  EXPECT_FALSE(gifts->visible());
}

TEST_F(MiniGame3cupTest, TheBackdropTakesEveryTouch) {
  gifts->show();
  // A point in the corner, away from the gifts. The hit belongs to the screen itself, so a touch
  // there doesn't reach what lies beneath.
  auto* hit = stage().hitTest({5, 5});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->parent(), gifts.get());
}

}  // namespace
