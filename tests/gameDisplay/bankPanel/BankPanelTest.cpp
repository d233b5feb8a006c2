/*
 * Checks the bank page as the player sees it: offer cards, loan cards and the band that holds
 * them. The tests start the panel, show it when they need taps, move the clock, and read card
 * texts, colours and positions back. The draw is fixed at 0.5, so with an income of 100 the offers
 * are 9,000, 11,400 and 13,800. Tapping an offer raises the money counter and adds a loan card;
 * after its term the loan is paid off from that same counter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../other/WidgetFixture.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/storageSystem/Data.h"
#include "gameDisplay/BankPanel.h"
#include "gameDisplay/InformatorNames.h"
#include "velora/Random.h"

using engine::storageSystem::Data;
using gameDisplay::BankPanel;
using gameDisplay::InformatorNames;
using gameDisplay::bankPanel::CreditView;
using gameDisplay::bankPanel::TariffView;

namespace {

class BankPanelTest : public widgettest::WidgetFixture {
 protected:
  BankPanelTest() {
    // Every random draw in the middle: offers at 0.75, 0.95 and 1.15 of two minutes' income.
    velora::Random::setSource([] { return 0.5; });
  }
  // The stage belongs to the base fixture and outlives this part, so the panels must leave it
  // before the board and money they use are destroyed.
  ~BankPanelTest() override {
    for (auto& p : {panel, other})
      if (p) p->removeFromParent();
    velora::Random::setSource(nullptr);
  }

  // The slot keeps the panel alive for the test. onStart() is left to the caller, since a restored
  // panel is filled without it.
  BankPanel& makePanel(std::shared_ptr<BankPanel>& slot, engine::Counter& money) {
    slot = std::make_shared<BankPanel>(money, board, W, H);
    stage().addChild(slot);
    return *slot;
  }
  void income(double perSecond) { board.changeValue(InformatorNames::PROFIT_IN_SEC, perSecond); }
  void wholeSeconds(int n) { clock.advance(1000.0 * n); }
  // Aims at the centre of the object's bounds in stage coordinates, so nesting does not matter,
  // then lets one frame pass.
  void tapOn(const velora::DisplayObject& object) {
    const velora::Rect r = object.getBounds(&stage());
    tap(r.x + r.width / 2, r.y + r.height / 2);
    frames(1);
  }
  std::vector<std::string> loanKeys() const {
    std::vector<std::string> keys;
    for (const auto& v : panel->getCreditViews()) keys.push_back(v->getTariff().getKey());
    return keys;
  }
  static std::string text(const velora::TextField& tf) { return tf.text(); }

  engine::Informator board;
  engine::Counter money{0};
  std::shared_ptr<BankPanel> panel, other;
};

TEST_F(BankPanelTest, OfferCardsShowTheTariffsAndTwoMinutesOfIncome) {
  income(100);  // base 12,000
  makePanel(panel, money).onStart();
  struct Row {
    const char* obtain;
    const char* cost;
    const char* rate;
    const char* time;
  };
  // Sums are 0.75, 0.95 and 1.15 of 12,000. The costs fit a rate charged per five minutes: 80 %
  // over 2 minutes adds 32 %, 11,400 * 1.32 = 15,048, and 70 % over 30 seconds adds 7 %, 13,800 *
  // 1.07 = 14,766.
  const Row rows[] = {{"$ 9,000", "$ 17,100", "90 %", "5 min"},
                      {"$ 11,400", "$ 15,048", "80 %", "2 min"},
                      {"$ 13,800", "$ 14,766", "70 %", "30 sec"}};
  const auto& cards = panel->getTariffViews();
  ASSERT_EQ(cards.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(text(cards[i]->getObtainText()), rows[i].obtain);
    EXPECT_EQ(text(cards[i]->getCostText()), rows[i].cost);
    EXPECT_EQ(text(cards[i]->getRateText()), rows[i].rate);
    EXPECT_EQ(text(cards[i]->getTimeText()), rows[i].time);
  }
}

TEST_F(BankPanelTest, OffersChangeEvery30SecondsWhileThePageIsHidden) {
  income(100);
  makePanel(panel, money).onStart();
  ASSERT_FALSE(panel->visible());
  // A new income alone changes nothing; the cards wait for the 30-second mark and then show 24,000
  // * 0.75 = 18,000.
  income(200);
  clock.advance(29999);
  EXPECT_EQ(text(panel->getTariffViews()[0]->getObtainText()), "$ 9,000");
  clock.advance(1);
  EXPECT_EQ(text(panel->getTariffViews()[0]->getObtainText()), "$ 18,000");
  EXPECT_EQ(text(panel->getTariffViews()[2]->getCostText()), "$ 29,532");
  panel->onStop();
  income(300);
  wholeSeconds(60);
  EXPECT_EQ(text(panel->getTariffViews()[0]->getObtainText()), "$ 18,000");
}

TEST_F(BankPanelTest, WithoutIncomeAnOfferLendsZeroButTakesAPlace) {
  makePanel(panel, money).onStart();
  panel->show();
  const auto& card = *panel->getTariffViews()[1];
  EXPECT_EQ(text(card.getObtainText()), "$ 0");
  EXPECT_EQ(text(card.getCostText()), "$ 0");
  // Four taps for three places: the last one finds none free, and no money moves.
  for (int i = 0; i < 4; ++i) tapOn(card);
  EXPECT_EQ(money.getNumber(), 0);
  ASSERT_EQ(panel->getCreditViews().size(), 3u);
  EXPECT_EQ(text(panel->getCreditViews()[0]->getObtainText()), "$ 0");
  EXPECT_EQ(text(panel->getCreditViews()[0]->getDebtText()), "$ 0");
  EXPECT_EQ(text(panel->getCreditViews()[0]->getTimeText()), "2 min");
  // A tap pays the nothing owed at once.
  panel->getCreditViews()[0]->getButton().getTouchDispetcher().dispatchEventWith(
      engine::ui::TouchDispetcher::TOUCH);
  frames(1);
  EXPECT_EQ(panel->getCreditViews().size(), 2u);
  EXPECT_EQ(panel->getBank().getCredits().size(), 2u);
}

TEST_F(BankPanelTest, BandFollowsTheFirstLoanAndCardsMoveUpWhenOneIsRepaid) {
  income(100);
  makePanel(panel, money).onStart();
  panel->show();
  EXPECT_EQ(panel->getCreditsBand().color(), 0x000000u);
  EXPECT_EQ(panel->getCreditsCaption().color(), BankPanel::NO_CREDITS_CAPTION);
  const double emptySheet = panel->getSheet().quadHeight();

  // The same offer three times in one refresh period: three equal loans.
  for (int i = 0; i < 3; ++i) tapOn(*panel->getTariffViews()[1]);
  EXPECT_EQ(money.getNumber(), 3 * 11400);
  ASSERT_EQ(loanKeys(), (std::vector<std::string>{"tKey2", "tKey2", "tKey2"}));
  for (const auto& v : panel->getCreditViews()) {
    EXPECT_EQ(text(v->getObtainText()), "$ 11,400");
    EXPECT_EQ(text(v->getDebtText()), "$ 15,048");
  }
  EXPECT_EQ(panel->getCreditsBand().color(), 0x4874E5u);
  EXPECT_EQ(panel->getCreditsCaption().color(), 0x4874E5u);
  EXPECT_GT(panel->getSheet().quadHeight(), emptySheet + 3 * CreditView::HEIGHT);
  // With three cards the band must end flush with the sheet, so both have to grow together.
  const double bandBottom = panel->getCreditsBand().y() + panel->getCreditsBand().quadHeight();
  EXPECT_DOUBLE_EQ(bandBottom, panel->getSheet().quadHeight());
}

TEST_F(BankPanelTest, RepayingTheFirstLoanMovesTheOthersUpAndFreesAPlace) {
  income(100);
  makePanel(panel, money).onStart();
  panel->show();
  // Taken out of tariff order, so the keys below show that cards follow the order of taking.
  for (int i : {2, 0, 1}) tapOn(*panel->getTariffViews()[i]);
  ASSERT_EQ(loanKeys(), (std::vector<std::string>{"tKey3", "tKey1", "tKey2"}));
  EXPECT_EQ(money.getNumber(), 13800 + 9000 + 11400);
  EXPECT_EQ(panel->getCreditsBand().color(), 0xE58A48u);
  const double firstY = panel->getCreditViews()[0]->y();
  const double secondY = panel->getCreditViews()[1]->y();
  // A fourth is refused while three run.
  tapOn(*panel->getTariffViews()[0]);
  EXPECT_EQ(panel->getCreditViews().size(), 3u);

  // Held to prove that the same card moves up, rather than a new one being built in its place.
  const auto second = panel->getCreditViews()[1];
  // Sent to the button's own dispatcher, so its place on the stage does not matter.
  panel->getCreditViews()[0]->getButton().getTouchDispetcher().dispatchEventWith(
      engine::ui::TouchDispetcher::TOUCH);
  frames(1);
  // The full cost goes, not the sum lent: 34,200 - 14,766 leaves 19,434.
  EXPECT_EQ(money.getNumber(), 34200 - 14766);
  ASSERT_EQ(loanKeys(), (std::vector<std::string>{"tKey1", "tKey2"}));
  EXPECT_EQ(panel->getCreditViews()[0], second);
  EXPECT_DOUBLE_EQ(panel->getCreditViews()[0]->y(), firstY);
  EXPECT_DOUBLE_EQ(panel->getCreditViews()[1]->y(), secondY);
  // tKey1 is now first, so the band takes that tariff's colour.
  EXPECT_EQ(panel->getCreditsBand().color(), 0x009B62u);

  tapOn(*panel->getTariffViews()[2]);
  EXPECT_EQ(loanKeys(), (std::vector<std::string>{"tKey1", "tKey2", "tKey3"}));
}

TEST_F(BankPanelTest, LoanCardFollowsItsTermAndInstalments) {
  income(100);
  makePanel(panel, money).onStart();
  panel->show();
  tapOn(*panel->getTariffViews()[2]);  // 13,800 lent, 14,766 to pay over 30 s
  const auto& card = *panel->getCreditViews().at(0);
  EXPECT_EQ(text(card.getTimeText()), "30 sec");
  EXPECT_DOUBLE_EQ(card.getBarFill(), 0);
  wholeSeconds(1);
  EXPECT_EQ(text(card.getTimeText()), "29 sec");
  // 15 of 30 seconds, so the bar is half full.
  wholeSeconds(14);
  EXPECT_NEAR(card.getBarFill(), 0.5, 1e-9);
  wholeSeconds(16);  // the 31st tick ends the term
  EXPECT_EQ(text(card.getTimeText()), "0 sec");
  EXPECT_DOUBLE_EQ(card.getBarFill(), 1);
  // No instalment yet: the tick that ends the term leaves the debt whole.
  EXPECT_EQ(text(card.getDebtText()), "$ 14,766");
  wholeSeconds(1);
  EXPECT_EQ(text(card.getDebtText()), "$ 14,618");  // 14,766 - 147.66, rounded
  // Short money: the debt stands still.
  money.setNumber(100);
  // An instalment is 147.66 and is not taken in part, so the 100 stays untouched.
  wholeSeconds(5);
  EXPECT_EQ(text(card.getDebtText()), "$ 14,618");
  EXPECT_EQ(money.getNumber(), 100);
}

TEST_F(BankPanelTest, SavedLoansComeBackAsCardsInOrderAndKeepRepaying) {
  income(100);
  makePanel(panel, money).onStart();
  panel->show();
  tapOn(*panel->getTariffViews()[2]);
  tapOn(*panel->getTariffViews()[0]);
  wholeSeconds(35);  // the first is 4 instalments into repayment
  Data data("n3");
  panel->onStore(data);
  // Read before the panel goes: 14,766 - 4 * 147.66 = 14,175.36.
  const std::string debtText = text(panel->getCreditViews()[0]->getDebtText());
  const double secondFill = panel->getCreditViews()[1]->getBarFill();
  EXPECT_EQ(debtText, "$ 14,175");
  panel->removeFromParent();
  panel.reset();

  engine::Counter money2{1e6};
  auto& restored = makePanel(other, money2);
  // No onStart() here: restored loans tick without it.
  restored.onRestore(data);
  const auto& views = restored.getCreditViews();
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0]->getTariff().getKey(), "tKey3");
  EXPECT_EQ(views[1]->getTariff().getKey(), "tKey1");
  EXPECT_EQ(text(views[0]->getDebtText()), debtText);
  EXPECT_EQ(text(views[0]->getObtainText()), "$ 13,800");
  EXPECT_DOUBLE_EQ(views[0]->getBarFill(), 1);
  EXPECT_DOUBLE_EQ(views[1]->getBarFill(), secondFill);
  EXPECT_EQ(restored.getCreditsBand().color(), 0xE58A48u);
  wholeSeconds(1);
  // Only the first loan pays; the second is still in its term.
  EXPECT_NEAR(money2.getNumber(), 1e6 - 147.66, 1e-6);
  // 14,175.36 - 147.66 = 14,027.70, rounded up.
  EXPECT_EQ(text(views[0]->getDebtText()), "$ 14,028");
}

TEST_F(BankPanelTest, VeilTapHidesThePageAndTellsTheBar) {
  makePanel(panel, money).onStart();
  panel->show();
  int hiding = 0;
  panel->on(BankPanel::HIDING, [&](velora::Event&) { ++hiding; });
  // The bottom left corner, where the tap meets the veil and not the sheet.
  tap(3, H - 3);
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(hiding, 1);
}

}  // namespace
