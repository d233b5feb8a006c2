/*
 * These tests cover the ranking page of the magazine and its single rows. Starting the statistics
 * and then the ranking brings the first update, and moving the clock by 90 seconds brings the
 * next; on each the page reorders its rows, marks gains, falls and changed places, hands out the
 * medals and posts a notice. Rival moves are fixed by the scripted random draws, so the order is
 * known in advance. The second fixture needs no page: it changes one businessman and updates one
 * row by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../VorbisWorld.h"
#include "gameDisplay/topRichestBusinessmans/Businessman.h"
#include "gameDisplay/vorbisPanel/mostRichPage/BusinessmanView.h"
#include "gameDisplay/vorbisPanel/mostRichPage/MostRichPage.h"
#include "velora/Image.h"
#include "velora/TextField.h"

using gameDisplay::topRichestBusinessmans::Businessman;
using gameDisplay::vorbisPanel::mostRichPage::BusinessmanView;
using gameDisplay::vorbisPanel::mostRichPage::MostRichPage;

namespace {

constexpr std::uint32_t GREEN = BusinessmanView::RISE_COLOR;
constexpr std::uint32_t RED = BusinessmanView::FALL_COLOR;

class MostRichPageTest : public vorbistest::VorbisWorld {
 protected:
  MostRichPageTest() {
    // The page is created before start() runs, so it is already there for the first ranking
    // update.
    page = std::make_shared<MostRichPage>(top, notices);
    page->create();
  }
  // The statistics start first because the ranking is built on them and its first update already
  // shows the player's capital.
  void start() {
    stats.onStart();
    top.onStart();
  }
  const BusinessmanView& row(const std::string& id) const {
    // Rows are looked up by id because their order in getViews() changes with the ranking.
    for (const auto& v : page->getViews())
      if (v->getBusinessman().getId() == id) return *v;
    // There is no row to return a reference to, so an unknown id ends the test with that id as the
    // message.
    throw std::out_of_range(id);
  }
  static bool hasMedal(const BusinessmanView& v, const std::shared_ptr<velora::Image>& m) {
    // Each medal is a single image that moves from row to row, so its parent tells who holds it.
    return m->parent() == &v;
  }

  std::shared_ptr<MostRichPage> page;
};

TEST_F(MostRichPageTest, FirstUpdateOfANewGameRanksThePlayerEighth) {
  start();
  // Views are in rank order from index 0, so index 7 is place 8.
  const auto& me = *page->getViews()[7];
  ASSERT_TRUE(me.getBusinessman().isPlayer());
  EXPECT_EQ(me.getPlace(), 8);
  EXPECT_EQ(me.getPosText().text(), "8");
  EXPECT_EQ(me.getCapitalText().text(), "$ 500");
  EXPECT_EQ(me.getNameText().color(), BusinessmanView::lightColor);
  EXPECT_TRUE(me.getIncrementText().visible());
  // The capital of $ 500 is 400 above the earlier 100, and 400 / 100 gives the +400 % below.
  EXPECT_EQ(me.getIncrementText().text(), "+400");
  EXPECT_EQ(me.getIncrementText().color(), GREEN);
  EXPECT_EQ(me.getIncrementPercentText().text(), "+400 %");
  EXPECT_EQ(me.getIncrementPercentText().color(), GREEN);
  // The roster order is the rank order here: nobody moved.
  for (const auto& v : page->getViews()) EXPECT_FALSE(v->getChangePosLayout().visible());

  ASSERT_EQ(notices.getNumberOfNotifs(), 1);
  const auto n = notices.getNotification();
  EXPECT_EQ(n->getId(), "topUpdated");
  EXPECT_EQ(n->getType(), "simpleNotification");
  EXPECT_EQ(n->getTargetId(), "vorbisPanelId");
  EXPECT_EQ(n->getText(), "A list of the richest businessmen updated! You took 8 place.");
}

TEST_F(MostRichPageTest, ChangesAreHiddenUntilTheFirstUpdate) {
  for (const auto& v : page->getViews()) {
    EXPECT_FALSE(v->getIncrementText().visible());
    EXPECT_FALSE(v->getIncrementPercentText().visible());
  }
}

TEST_F(MostRichPageTest, ARivalPassingAnotherMarksBothAndMovesTheMedal) {
  start();
  EXPECT_TRUE(hasMedal(row("id0"), page->getMedal1()));
  EXPECT_TRUE(hasMedal(row("id1"), page->getMedal2()));
  EXPECT_FALSE(row("id0").getPosText().visible());

  // id0 takes two zero rises; id1 two falls of 24.75 % (below id2), id2 two zero rises.
  script = {0, 0, 0, 0, 0.99, 0.99, 0.99, 0.99};
  // A step uses two draws, so the first four go to id0 and the last four to id1. The script is
  // then empty and id2 onward draw the fallback 0. Two falls of 24.75 % leave id1 about 0.7525 x
  // 0.7525 = 56.6 % of its capital, which puts it below id2 but not below id3.
  clock.advance(90000);

  const auto& winner = row("id2");
  const auto& loser = row("id1");
  EXPECT_EQ(winner.getPlace(), 2);
  EXPECT_EQ(loser.getPlace(), 3);
  EXPECT_TRUE(winner.getChangePosLayout().visible());
  // The figure is the old place minus the new one: 3 - 2 = +1 for the winner and 2 - 3 = -1 for
  // the loser.
  EXPECT_EQ(winner.getChangePosText().text(), "+1");
  EXPECT_EQ(winner.getChangePosText().color(), GREEN);
  EXPECT_TRUE(winner.isArrowUp());
  EXPECT_EQ(loser.getChangePosText().text(), "-1");
  EXPECT_EQ(loser.getChangePosText().color(), RED);
  EXPECT_FALSE(loser.isArrowUp());
  for (const char* id : {"id0", "id3", "id4", "id5", "id6", "id-1"})
    EXPECT_FALSE(row(id).getChangePosLayout().visible()) << id;

  EXPECT_TRUE(hasMedal(winner, page->getMedal2()));
  // A medal stands in for the place number, so the number hides on gaining one and returns on
  // losing it.
  EXPECT_FALSE(winner.getPosText().visible());
  EXPECT_TRUE(loser.getPosText().visible());
  EXPECT_EQ(loser.getPosText().text(), "3");
  EXPECT_EQ(page->getViews()[1].get(), &winner);
  // Rows are moved as well as re-sorted: place 2 lies one row height below the first row, and
  // place 3 lies two.
  EXPECT_DOUBLE_EQ(winner.y(), MostRichPage::FIRST_ROW_Y + BusinessmanView::HEIGHT);
  EXPECT_DOUBLE_EQ(loser.y(), MostRichPage::FIRST_ROW_Y + 2 * BusinessmanView::HEIGHT);
  EXPECT_EQ(loser.getIncrementText().color(), RED);
}

TEST_F(MostRichPageTest, ANoticeWaitingToBeShownDropsTheNextOne) {
  start();
  clock.advance(90000);
  EXPECT_EQ(notices.getNumberOfNotifs(), 1);
  // While a notice with this id waits, a new one is dropped, so the count stayed at one. Removing
  // it clears the way, and the one counted at the end comes from the next update.
  notices.removeNotification("topUpdated");
  clock.advance(90000);
  EXPECT_EQ(notices.getNumberOfNotifs(), 1);
}

TEST_F(MostRichPageTest, RenamingThePlayerRewritesTheRowAtOnce) {
  start();
  const auto& me = row("id-1");
  // The clock does not move here: the row follows the player's data directly and does not wait for
  // the next ranking update.
  playerInfo.changeName("Ann");
  playerInfo.changeCompanyName("Ann & Sons");
  EXPECT_EQ(me.getNameText().text(), "Ann");
  EXPECT_EQ(me.getCompanyText().text(), "Ann & Sons");
  EXPECT_EQ(notices.getNumberOfNotifs(), 1);
}

TEST_F(MostRichPageTest, ThePlayersLongNamesShareTheirLineWithoutMeeting) {
  start();
  const auto& me = row("id-1");
  // Both names are 40 characters long, so they would collide if the row did not fit them to the
  // line.
  playerInfo.changeName("Playerabcdefghijklmnopqrstuvwxyzabcdefgh");
  playerInfo.changeCompanyName("Burger shopabcdefghijklmnopqrstuvwxyzabc");
  const velora::TextField& name = me.getNameText();
  const velora::TextField& company = me.getCompanyText();
  const double nameEnd = name.x() + name.width();
  // The company's text may begin inside its field, so the offset of the text is scaled and added
  // to the field's x to find where the letters really start.
  const double companyStart = company.x() + company.textBounds().x * company.scaleX();
  EXPECT_LT(nameEnd, companyStart);
  EXPECT_LE(company.x() + company.textBounds().right() * company.scaleX(),
            BusinessmanView::WIDTH + 0.5);
}

class BusinessmanViewTest : public vorbistest::VorbisWorld {
 protected:
  std::shared_ptr<velora::Image> m1 = std::make_shared<velora::Image>();
  std::shared_ptr<velora::Image> m2 = std::make_shared<velora::Image>();
};

TEST_F(BusinessmanViewTest, CapitalIsWrittenInFullBelowATrillion) {
  struct Case {
    double capital;
    std::string text;
  };
  // The limit is exactly 1e12: just below it all digits are written and the .4 is dropped, while
  // from there on a letter is used, so 1.2345e15 becomes 1.23 Q.
  const Case cases[] = {
      {999999999999.4, "$ 999,999,999,999"},
      {1e12, "$ 1 T"},
      {1.2345e15, "$ 1.23 Q"},
  };
  for (const auto& c : cases) {
    Businessman b("id0", "A", "B", 1, 0, 0, 0);
    BusinessmanView v(b, m1, m2);
    // Changing the businessman does not redraw a lone row here, so update() is called after it, as
    // in the next test.
    b.updateCapitalByNewValue(c.capital);
    v.update();
    EXPECT_EQ(v.getCapitalText().text(), c.text);
  }
}

TEST_F(BusinessmanViewTest, AFallIsRedWithItsOwnMinusSigns) {
  Businessman b("id-1", "P", "C", 50000, 0, 0, 0, true);
  BusinessmanView v(b, m1, m2);
  // From 50,000 to 48,500 is a fall of 1,500, and 1,500 / 50,000 is 3 %. The minus is part of both
  // texts, and the colour is set on both.
  b.updateCapitalByNewValue(48500);
  v.update();
  EXPECT_EQ(v.getIncrementText().text(), "-1,500");
  EXPECT_EQ(v.getIncrementText().color(), RED);
  EXPECT_EQ(v.getIncrementPercentText().text(), "-3 %");
  EXPECT_EQ(v.getIncrementPercentText().color(), RED);
}

}  // namespace
