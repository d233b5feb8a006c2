// The crypto exchange: the bid, the deals' pop-ups, notices and sounds, the monitors, the fan,
// the hidden spot and record "n8".
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "../other/WidgetFixture.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/Settings.h"
#include "engine/SoundPlayer.h"
#include "engine/gameFeatures/animations/PopUpText.h"
#include "engine/notificationsCenter/NotificationsCenter.h"
#include "engine/storageSystem/Data.h"
#include "engine/utils/LargeNumbers.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/MiningPanel.h"
#include "gameDisplay/NotificationTypes.h"
#include "gameDisplay/SettingsKeys.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/SoundsNames.h"
#include "platform/SilentAudio.h"
#include "velora/Random.h"

namespace {

using gameDisplay::MiningPanel;
using gameDisplay::miningPanel::CryptoContract;
using gameDisplay::miningPanel::CryptoDisplay;
using platform::StoreList;
using platform::StoreValue;

class MiningPanelTest : public widgettest::WidgetFixture {
 protected:
  // The pop-up layer is built before the panel, which takes it by reference, and joins the stage
  // after it. Sounds are switched on and registered first so that effects() can count them. The
  // fixed seed makes the price walks repeatable.
  MiningPanelTest() {
    settings.setValue(gameDisplay::SettingsKeys::SOUND_ENABLED, 1);
    for (const auto& s : gameDisplay::SoundsNames::ALL) player.add(s.file, s.id);
    popUp = std::make_shared<engine::gameFeatures::animations::PopUpText>(juggler());
    panel = std::make_shared<MiningPanel>(money, board, *popUp, W, H, sounds, notices);
    stage().addChild(panel);
    stage().addChild(popUp);
    velora::Random::seed(11);
  }
  // Takes both objects off the stage while the fixture's members still exist. The stage belongs to
  // the base class and outlives them, so a child left there could still refer to the destroyed
  // money, board or sounds.
  ~MiningPanelTest() override {
    velora::Random::setSource(nullptr);
    panel->removeFromParent();
    popUp->removeFromParent();
  }

  // Uses the restore path, so the price changes without a step: the history stays as it was and no
  // random draw is used up.
  void setPrice(int coin, double p) {
    panel->getCryptocurrency(coin).setDataArray(StoreValue(StoreList{p}));
  }
  // Shown, with the fall-in played out, so taps land where the controls rest.
  void open() {
    panel->show();
    seconds(2);
  }
  // Takes a point in the object's own coordinates and converts it to stage coordinates, so a test
  // keeps working when the object is moved.
  void tapAt(velora::DisplayObject& o, double x, double y) {
    const velora::Point g = o.localToGlobal({x, y});
    tap(g.x, g.y);
  }
  // Aims at the middle of a cell: cell 2 is tapped 2.5 cell widths from the left edge of the bar.
  void tapCell(int cell) {
    tapAt(panel->getPercentsBar(), gameDisplay::miningPanel::PercentsBar::CELL_WIDTH * (cell + 0.5),
          gameDisplay::miningPanel::PercentsBar::BAR_Y + 10);
  }
  void tapContract(int i) { tapAt(panel->getContract(i), 45, 75); }
  // Counts the effects played since the test began, so each check must include the sounds of
  // earlier deals.
  int effects() const { return static_cast<int>(audio->effectPlays().size()); }
  // The newest pop-up text shown.
  const velora::TextField* lastPopUp() const {
    return popUp->pool().empty() ? nullptr : popUp->pool().back().get();
  }

  // Members are built in the order they are declared, and the later ones refer to the earlier: the
  // player needs the audio, and the sound controller needs the player and the settings. Keep that
  // order when adding members.
  engine::Counter money{1e6};
  engine::Informator board;
  engine::notificationsCenter::NotificationsCenter notices;
  std::shared_ptr<platform::SilentAudio> audio = std::make_shared<platform::SilentAudio>();
  engine::Settings settings;
  engine::SoundPlayer player{audio};
  gameDisplay::SoundController sounds{player, settings};
  std::shared_ptr<engine::gameFeatures::animations::PopUpText> popUp;
  std::shared_ptr<MiningPanel> panel;
};

TEST_F(MiningPanelTest, BuiltHiddenWithTheThreeCoinsInOrderAndABidOf50K) {
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(panel->getCryptocurrency(0).getName(), "Bytecoins");
  EXPECT_EQ(panel->getCryptocurrency(1).getName(), "Gigacoins");
  EXPECT_EQ(panel->getCryptocurrency(2).getName(), "Teracoins");
  EXPECT_EQ(panel->getCryptocurrency(1).getNameColor(), 0x64D0FFu);
  EXPECT_EQ(panel->getCryptocurrency(2).getColor(), 0x1CBA47u);
  EXPECT_EQ(panel->getBidText().text(), "$ 50 K");
  EXPECT_EQ(panel->getDisplay(0).getRateText().text(), "$ 250");
  EXPECT_LT(panel->getContract(0).x(), panel->getContract(1).x());
  EXPECT_LT(panel->getDisplay(0).y(), panel->getDisplay(1).y());
  // Nothing runs before the start hook.
  clock.advance(10000);
  // The coins step every 2 seconds once started, so these 10 seconds would have changed the price
  // had the clock been running.
  EXPECT_DOUBLE_EQ(panel->getCryptocurrency(0).getCost(), 100);
}

// This test never calls onStart(), so the price stays at 100 while the panel opens, and a bid of
// 50000 buys 50000 / 100 = 500 coins.
TEST_F(MiningPanelTest, BeforeAnyCellIsTouchedABuyUses50000WhateverTheMoney) {
  open();
  money.setNumber(2e6);
  tapContract(0);
  EXPECT_DOUBLE_EQ(panel->getContract(0).getNum(), 500);
  EXPECT_DOUBLE_EQ(money.getNumber(), 2e6 - 50000);

  // One dollar short of the bid: the deal is refused as a whole, with no smaller purchase and no
  // money taken.
  money.setNumber(49999);
  tapContract(1);
  EXPECT_FALSE(panel->getContract(1).isHolding());
  EXPECT_DOUBLE_EQ(money.getNumber(), 49999);
  EXPECT_EQ(effects(), 1) << "a failed buy plays nothing";
}

// 90 percent of 200000 is 180000. The money then goes to 1000000 and down to 500000 without
// touching the bid; only the next tap reads it again, giving 25 percent of 500000 = 125000.
TEST_F(MiningPanelTest, TheBidIsTakenFromTheMoneyOfTheTapAndStaysWhenTheMoneyChanges) {
  open();
  money.setNumber(200000);
  tapCell(2);
  EXPECT_DOUBLE_EQ(panel->getPercentsBar().getLastTouchPercent(), 90);
  EXPECT_DOUBLE_EQ(panel->getBidCounter().getNumber(), 180000);
  EXPECT_EQ(panel->getBidText().text(), "$ 180 K");
  money.addSome(800000);
  money.getSome(500000);
  EXPECT_DOUBLE_EQ(panel->getBidCounter().getNumber(), 180000);
  EXPECT_EQ(panel->getBidText().text(), "$ 180 K");
  tapCell(0);
  EXPECT_DOUBLE_EQ(panel->getBidCounter().getNumber(), 500000 * 0.25);
}

// The buy gives 500 coins at 100. At 80 they bring in 500 * 80 = 40000, and the ratio is 80 / 100
// = 0.8. The pop-up shows the whole sum received, not the loss of 10000.
TEST_F(MiningPanelTest, ASaleAtALossShowsAGreenPlusPopUpAndANoticeWithARatioBelowOne) {
  open();
  tapContract(0);
  EXPECT_EQ(notices.getNumberOfNotifs(), 0) << "a buy posts no notice";
  setPrice(0, 80);
  tapContract(0);
  const velora::TextField* shown = lastPopUp();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->text(), "+$ 40 K");
  EXPECT_EQ(shown->color(), MiningPanel::SALE_COLOR);
  ASSERT_EQ(notices.getNumberOfNotifs(), 1);
  const auto n = notices.getNotification();
  EXPECT_EQ(n->getText(), "Your Bytecoins was sold by $ 40 K (x0.8)");
  EXPECT_EQ(n->getType(), gameDisplay::NotificationTypes::SIMPLE);
  EXPECT_EQ(n->getTargetId(), "");
  // A result of 0 from rfind with start position 0 means that the id begins with "id"; the rest of
  // it is left open.
  EXPECT_EQ(n->getId().rfind("id", 0), 0u);
  EXPECT_EQ(effects(), 2) << "one deal sound for the buy and one for the sale";
}

// Each round buys 500 coins at 100 and sells them at 200 for 100000. The clock is never advanced,
// so no random step comes between setPrice() and the touch.
TEST_F(MiningPanelTest, ARatioOfExactlyTwoIsWrittenWithoutDecimalsAndEverySaleGetsItsOwnNotice) {
  panel->onStart();
  // With every draw equal, an id made from random numbers alone would repeat. Three separate
  // notices show that the id does not depend on the draw alone.
  velora::Random::setSource([] { return 0.5; });
  for (int i = 0; i < 3; ++i) {
    setPrice(2, 100);
    panel->getContract(2).touch();
    setPrice(2, 200);
    panel->getContract(2).touch();
  }
  ASSERT_EQ(notices.getNumberOfNotifs(), 3) << "equal random draws must not merge notices";
  EXPECT_EQ(notices.getNotification()->getText(), "Your Teracoins was sold by $ 100 K (x2)");
}

TEST_F(MiningPanelTest, TheAutomaticSaleAlsoPostsItsNoticeWhileThePanelIsHidden) {
  panel->onStart();
  panel->getContract(1).touch();
  // The contract sells itself 180 seconds after the purchase. Nothing shows the panel here, so the
  // sale must not depend on its being visible.
  clock.advance(180000);
  EXPECT_FALSE(panel->getContract(1).isHolding());
  EXPECT_EQ(notices.getNumberOfNotifs(), 1);
}

TEST_F(MiningPanelTest, NoDealSoundWhileSoundsAreSwitchedOff) {
  settings.setValue(gameDisplay::SettingsKeys::SOUND_ENABLED, 0);
  sounds.onStart();
  // The first touch buys and the second sells. Muting removes the sounds of both deals but not the
  // notice of the sale.
  panel->getContract(0).touch();
  panel->getContract(0).touch();
  EXPECT_EQ(effects(), 0);
  EXPECT_EQ(notices.getNumberOfNotifs(), 1);
}

// The board receives both values in turn, so a mission that waits for "fanStopped" to equal 1 is
// met by the first tap, before the second writes 0.
TEST_F(MiningPanelTest, TappingTheFanTwiceWrites1Then0AndTheWaitingMissionSeesThe1) {
  open();
  std::vector<double> seen;
  board.on(gameDisplay::InformatorNames::FAN_STOPPED,
           [&](velora::Event&) { seen.push_back(board.getNumber("fanStopped")); });
  EXPECT_TRUE(panel->isFanSpinning());
  const double before = panel->getFan().rotation();
  // A few frames are enough to see movement; the direction and speed of the spin are left open.
  frames(3);
  EXPECT_NE(panel->getFan().rotation(), before);
  tapAt(panel->getFan(), 20, 20);
  EXPECT_TRUE(panel->isFanStopped());
  EXPECT_FALSE(panel->isFanSpinning());
  const double stopped = panel->getFan().rotation();
  frames(3);
  EXPECT_DOUBLE_EQ(panel->getFan().rotation(), stopped);
  tapAt(panel->getFan(), 20, 20);
  EXPECT_EQ(seen, (std::vector<double>{1, 0}));
  EXPECT_TRUE(panel->isFanSpinning());
}

TEST_F(MiningPanelTest, TheFanSpinsOnlyWhileShownAndAStoppedFanStaysStoppedOnOpening) {
  EXPECT_FALSE(panel->isFanSpinning());
  panel->show();
  EXPECT_TRUE(panel->isFanSpinning());
  panel->hide();
  // The second call checks that hiding an already hidden panel changes nothing.
  panel->hide();
  EXPECT_FALSE(panel->isFanSpinning());
  EXPECT_FALSE(panel->visible());
  open();
  tapAt(panel->getFan(), 20, 20);
  // The player's stop is kept apart from the pause that hiding causes: after hide() and show() the
  // fan must not start again by itself.
  panel->hide();
  panel->show();
  EXPECT_FALSE(panel->isFanSpinning());
}

TEST_F(MiningPanelTest, ATouchEndingOnTheHiddenSpotWrites1) {
  open();
  // A value that was never published reads 0, so the 1 below can come only from the touch.
  EXPECT_DOUBLE_EQ(board.getNumber("covfefeTouched"), 0);
  auto& spot = panel->getHiddenSpot();
  tapAt(spot, 12, 21);
  EXPECT_DOUBLE_EQ(board.getNumber("covfefeTouched"), 1);
  EXPECT_TRUE(panel->visible()) << "the spot does not close the panel";
}

TEST_F(MiningPanelTest, TheBackdropAndTheCloseButtonHideThePanel) {
  for (int which = 0; which < 2; ++which) {
    // The panel is opened afresh for each way of closing it, and the fall-in is played out so that
    // the second tap lands on the resting button.
    open();
    ASSERT_TRUE(panel->visible());
    if (which == 0)
      tap(2, H - 2);
    else
      tapAt(panel->getCloseButton(), 12, 12);
    EXPECT_FALSE(panel->visible()) << which;
  }
}

TEST_F(MiningPanelTest, TheMonitorsKeepDrawingWhileHiddenAndShowTheLastTwentyPrices) {
  panel->onStart();
  clock.advance(2000);
  // One price in each history: the bars stay inside the monitor.
  auto& m = panel->getDisplay(0);
  // With one price the lowest and highest are equal, so the scaling by their difference used
  // further down cannot apply. The test asks only for a height between 10 and 90 percent, and for
  // an empty second bar.
  const double h = m.getGraphHeight();
  EXPECT_GE(m.getBarHeight(0), 0.1 * h);
  EXPECT_LE(m.getBarHeight(0), 0.9 * h);
  EXPECT_DOUBLE_EQ(m.getBarHeight(1), 0);
  // Makes 30 steps in all, so ten prices have already dropped out of the history when the bars are
  // compared.
  clock.advance(2000 * 29);
  const auto& costs = panel->getCryptocurrency(0).getCosts();
  ASSERT_EQ(costs.size(), 20u);
  panel->show();
  // The bars are scaled to the prices now in the history: the lowest stands at 10 percent of the
  // graph height, the highest at 90, and a price halfway between at 50.
  double lo = costs[0], hi = costs[0];
  for (double c : costs) lo = std::min(lo, c), hi = std::max(hi, c);
  // Bar k is paired with costs[k], oldest first, so BARS must not exceed the 20 prices asserted
  // above.
  for (int k = 0; k < CryptoDisplay::BARS; ++k)
    EXPECT_NEAR(m.getBarHeight(k), (0.1 + (costs[k] - lo) / (hi - lo) * 0.8) * h, 1e-9) << k;
  EXPECT_EQ(m.getRateText().text(),
            "$ " + engine::utils::LargeNumbers::getLargeString(costs.back()));
}

// The line changes only when the coin steps, not on the touch itself. That is why each touch is
// followed by a check that nothing has changed yet, and then by one step of 2 seconds.
TEST_F(MiningPanelTest, TheBuyLineShowsFromTheFirstStepAfterABuyToTheFirstStepAfterTheSale) {
  panel->onStart();
  auto& m = panel->getDisplay(1);
  panel->getContract(1).touch();
  EXPECT_FALSE(m.isBuyLineVisible());
  clock.advance(2000);
  EXPECT_TRUE(m.isBuyLineVisible());
  EXPECT_GE(m.getBuyLineHeight(), 0.1 * m.getGraphHeight() - 1e-9);
  EXPECT_LE(m.getBuyLineHeight(), 0.9 * m.getGraphHeight() + 1e-9);
  panel->getContract(1).touch();
  EXPECT_TRUE(m.isBuyLineVisible());
  clock.advance(2000);
  EXPECT_FALSE(m.isBuyLineVisible());
}

// Only whole coins are bought: 50000 / 60.5 is about 826.4, so the contract holds 826. Coin 1 is
// left alone and must come back at its starting price of 100.
TEST_F(MiningPanelTest, RecordN8SavesThePricesThenTheContractsAndRestoresThem) {
  setPrice(0, 140);
  setPrice(2, 60.5);
  panel->getContract(2).touch();
  engine::storageSystem::Data data("n8");
  panel->onStore(data);
  // The order of the keys is checked as well as their names, so reordering the writes in onStore()
  // fails here.
  EXPECT_EQ(data.getKeys(),
            (std::vector<std::string>{"idCurrency0", "idCurrency1", "idCurrency2", "idContract0",
                                      "idContract1", "idContract2"}));

  // The second panel has its own empty money and its own notices, so whatever it holds can come
  // only from the record. It is restored before it is started, as the contract's timer needs the
  // restored contract.
  engine::Counter money2{0};
  engine::notificationsCenter::NotificationsCenter notices2;
  auto again = std::make_shared<MiningPanel>(money2, board, *popUp, W, H, sounds, notices2);
  again->onRestore(data);
  again->onStart();
  EXPECT_DOUBLE_EQ(again->getCryptocurrency(0).getCost(), 140);
  EXPECT_DOUBLE_EQ(again->getCryptocurrency(1).getCost(), 100);
  EXPECT_DOUBLE_EQ(again->getContract(2).getNum(), 826);
  EXPECT_DOUBLE_EQ(again->getContract(2).getBuyCost(), 60.5);
  EXPECT_FALSE(again->getContract(0).isHolding());
  EXPECT_DOUBLE_EQ(again->getBidCounter().getNumber(), 50000);
  EXPECT_TRUE(again->getCryptocurrency(2).getCosts().empty());
  // The profit is the present worth of the coins less what was paid for them: 826 times the price,
  // minus 826 * 60.5 = 49973. A coin without a contract gives 0.
  EXPECT_DOUBLE_EQ(again->getTeracoinPotencialProfit(),
                   826 * again->getCryptocurrency(2).getCost() - 826 * 60.5);
  EXPECT_DOUBLE_EQ(again->getBytecoinPotencialProfit(), 0);
  // The restored contract sells 180 s after the start.
  clock.advance(180000);
  EXPECT_FALSE(again->getContract(2).isHolding());
  EXPECT_EQ(notices2.getNumberOfNotifs(), 1);
}

}  // namespace
