/*
 * The magazine panel is driven here by a virtual clock and by taps. Running minutes add up to a
 * release every five, each raising the journal version, and the version picks the cover, the
 * number of open tiles on the grid and whether a notice is posted. Page 0 is the current cover,
 * page 1 the ranking and page 2 the grid of all covers. The tests follow releases while the panel
 * is open or closed on different pages, then navigation, saving and the look of single issues.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "VorbisWorld.h"
#include "engine/storageSystem/Data.h"
#include "engine/ui/AnimButton.h"
#include "gameDisplay/VorbisPanel.h"
#include "gameDisplay/vorbisPanel/Cover.h"
#include "gameDisplay/vorbisPanel/allCoversPage/AllCoversPage.h"
#include "gameDisplay/vorbisPanel/allCoversPage/MiniCover.h"
#include "gameDisplay/vorbisPanel/mostRichPage/MostRichPage.h"

using engine::storageSystem::Data;
using gameDisplay::VorbisPanel;

namespace {

class VorbisPanelTest : public vorbistest::VorbisWorld {
 protected:
  VorbisPanelTest() {
    panel = std::make_shared<VorbisPanel>(W, H, top, notices, sounds);
    stage().addChild(panel);
    // The bottom bar hides its pages when it takes them.
    panel->hide();
    // Listening starts after the hide above, so that first hiding is not counted and hidings
    // begins at 0.
    panel->addEventListener(gameDisplay::bottomPanel::Panel::HIDING, this,
                            &VorbisPanelTest::onHiding);
  }
  // The stage still holds the panel until the base destructor empties it, and by then this
  // object's part is gone, so the listener has to be removed here.
  ~VorbisPanelTest() override { panel->removeListenersOf(this); }
  void onHiding() { ++hidings; }

  // Loads a hand-made saved record. Tests call it before onStart, as a game resuming from a save
  // would.
  void restore(double version, double time) {
    Data d("n5");
    d.putNumber("journalVersion", version);
    d.putNumber("curTime", time);
    panel->onRestore(d);
  }
  // The issue held as page 0, 0-based.
  int coverIssue() const {
    // Covers are matched by address, so the answer is the very object in use; -1 means the current
    // cover is not one of the listed issues.
    for (int i = 0; i < VorbisPanel::ISSUES; ++i)
      if (panel->getCovers()[i].get() == &panel->getCurrentCover()) return i;
    return -1;
  }
  int tilesShown() const {
    int n = 0;
    for (const auto& t : panel->getAllCoversPage().getMiniCovers()) n += t->isCoverShown();
    return n;
  }
  int vorbisNotices() const {
    // Counts by type and target, so notices meant for other panels stay out of the number.
    return notices.getNumberOfNotifs("simpleNotification", "vorbisPanelId");
  }
  // The bottom bar pops each notice as it comes.
  void popNotices() {
    while (auto n = notices.getNotification()) notices.removeNotification(n->getId());
  }
  const velora::DisplayObject& tile(int i) const {
    return *panel->getAllCoversPage().getMiniCovers()[i];
  }

  std::shared_ptr<VorbisPanel> panel;
  int hidings = 0;
};

TEST_F(VorbisPanelTest, NewGameReleasesIssueTwoAfterFiveMinutesWithOneNotice) {
  panel->onStart();
  EXPECT_EQ(coverIssue(), 0);
  EXPECT_EQ(panel->getCurPageIndex(), 0);
  EXPECT_EQ(tilesShown(), 1);
  EXPECT_TRUE(panel->getAllCoversPage().getMiniCovers()[0]->isCoverShown());

  // One millisecond short of five minutes: 299,999 ms must release nothing, and the next single
  // millisecond must.
  clock.advance(5 * 60000 - 1);
  EXPECT_EQ(vorbisNotices(), 0);
  EXPECT_EQ(panel->getJournalVersion(), 0);
  clock.advance(1);
  EXPECT_EQ(panel->getJournalVersion(), 1);
  EXPECT_EQ(coverIssue(), 1);
  EXPECT_EQ(tilesShown(), 2);
  ASSERT_EQ(vorbisNotices(), 1);
  const auto n = notices.getNotification();
  EXPECT_EQ(n->getId(), "vorbisUpdated");
  EXPECT_EQ(n->getText(), "Vorbis has been updated.");
  // The minute count starts again from zero after a release.
  EXPECT_DOUBLE_EQ(panel->getCurTime(), 0);
}

TEST_F(VorbisPanelTest, IssuesComeEveryFiveMinutesAndFiveNoticesInAll) {
  panel->onStart();
  int posted = 0;
  for (int minute = 1; minute <= 40; ++minute) {
    // Notices are counted and removed every minute, so each one is added to the total once and
    // none is still waiting when the next issue comes out.
    minutes(1);
    posted += vorbisNotices();
    popNotices();
  }
  // Forty minutes give 40 / 5 = 8 releases, but only the first five bring a new issue. Versions 6
  // to 8 keep the sixth cover and post nothing.
  EXPECT_EQ(posted, 5);
  EXPECT_EQ(panel->getJournalVersion(), 8);
  EXPECT_EQ(coverIssue(), 5);
  EXPECT_EQ(tilesShown(), 6);
}

TEST_F(VorbisPanelTest, RestoredMinutesCountTowardTheNextIssue) {
  restore(0, 3);
  panel->onStart();
  // Three saved minutes plus one make four, still too few; the next minute completes five.
  minutes(1);
  EXPECT_EQ(panel->getJournalVersion(), 0);
  minutes(1);
  EXPECT_EQ(panel->getJournalVersion(), 1);
  EXPECT_EQ(coverIssue(), 1);
  EXPECT_EQ(vorbisNotices(), 1);
}

TEST_F(VorbisPanelTest, RestoredVersionPastTheLastIssueOpensIssueSixAndPostsNothing) {
  restore(9, 0);
  panel->onStart();
  EXPECT_EQ(coverIssue(), 5);
  EXPECT_EQ(tilesShown(), 6);
  minutes(30);
  EXPECT_EQ(vorbisNotices(), 0);
  // The version goes on counting past the last issue: 9 + 30 / 5 = 15, while the cover stays at
  // index 5.
  EXPECT_EQ(panel->getJournalVersion(), 15);
  EXPECT_EQ(coverIssue(), 5);
}

TEST_F(VorbisPanelTest, ReleaseWhileReadingTheRankingKeepsThePage) {
  panel->onStart();
  panel->show();
  panel->goToPage(1);
  minutes(5);
  EXPECT_EQ(panel->getCurPageIndex(), 1);
  EXPECT_EQ(panel->getShownPage(), &panel->getMostRichPage());
  EXPECT_EQ(coverIssue(), 1);
  EXPECT_EQ(tilesShown(), 2);
  // The new cover is already the current one but is not on the display list, since the ranking is
  // what the reader sees.
  EXPECT_EQ(panel->getCurrentCover().parent(), nullptr);
}

TEST_F(VorbisPanelTest, ReleaseWhileOnTheCoverSwapsTheCoverOnScreen) {
  panel->onStart();
  panel->show();
  minutes(5);
  EXPECT_EQ(panel->getShownPage(), &panel->getCurrentCover());
  EXPECT_EQ(panel->getCurrentCover().parent(), panel.get());
  // The replaced cover has been taken apart, not merely covered by the new one.
  EXPECT_FALSE(panel->getCovers()[0]->isCreated());
}

TEST_F(VorbisPanelTest, ReleaseWhileClosedOnTheGridOpensOnTheNewCover) {
  panel->onStart();
  // The page can be changed while the panel is hidden. Unlike the open ranking above, a grid left
  // behind a closed panel gives way to the new cover.
  panel->goToPage(2);
  minutes(5);
  EXPECT_EQ(panel->getCurPageIndex(), 0);
  panel->show();
  EXPECT_EQ(panel->getShownPage(), &panel->getCurrentCover());
  EXPECT_EQ(coverIssue(), 1);
}

TEST_F(VorbisPanelTest, GridTapsOpenOnlyIssuesThatAreOut) {
  // Version 2 means tiles 0 to 2 are open and cover 2 is current, so picking tile 1 is a visible
  // change.
  restore(2, 0);
  panel->onStart();
  panel->show();

  panel->goToPage(2);
  tapOn(tile(4));  // issue 5 is not out
  EXPECT_EQ(panel->getCurPageIndex(), 2);

  tapOn(tile(1));
  EXPECT_EQ(panel->getCurPageIndex(), 0);
  EXPECT_EQ(coverIssue(), 1);

  // Between two tiles of the top row: the cover page with the cover it held.
  panel->goToPage(2);
  const auto a = tile(0).getBounds(nullptr);
  // Three units right of the first tile and halfway down it. The tap still leads to page 0, but
  // the cover remains the one picked earlier.
  tap(a.x + a.width + 3, a.y + a.height / 2);
  EXPECT_EQ(panel->getCurPageIndex(), 0);
  EXPECT_EQ(coverIssue(), 1);
}

TEST_F(VorbisPanelTest, NavigationStopsAtTheEndsButAlwaysSounds) {
  panel->onStart();
  panel->show();
  auto& all = panel->getNavButton(0);
  auto& prev = panel->getNavButton(1);
  auto& next = panel->getNavButton(2);

  tapOn(prev);
  EXPECT_EQ(panel->getCurPageIndex(), 0);
  tapOn(next);
  EXPECT_EQ(panel->getCurPageIndex(), 1);
  tapOn(all);
  EXPECT_EQ(panel->getCurPageIndex(), 2);
  tapOn(next);
  EXPECT_EQ(panel->getCurPageIndex(), 2);
  tapOn(prev);
  EXPECT_EQ(panel->getCurPageIndex(), 1);
  // Five taps, five sounds, including the two at the ends that did not turn a page.
  EXPECT_EQ(audio->effectPlays().size(), 5u);
}

TEST_F(VorbisPanelTest, TapOnTheCoverClosesTheMagazineButTheRankingTakesTaps) {
  panel->onStart();
  panel->show();
  panel->goToPage(1);
  tapOn(panel->getMostRichPage());
  EXPECT_TRUE(panel->visible());
  EXPECT_EQ(hidings, 0);

  panel->goToPage(0);
  tapOn(panel->getCurrentCover());
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(hidings, 1);
  // Hidden, it still opens where it was left.
  EXPECT_EQ(panel->getCurPageIndex(), 0);
}

TEST_F(VorbisPanelTest, RecordKeepsVersionAndMinutes) {
  restore(3, 2);
  Data d("n5");
  panel->onStore(d);
  EXPECT_DOUBLE_EQ(d.getNumber("journalVersion"), 3);
  EXPECT_DOUBLE_EQ(d.getNumber("curTime"), 2);

  // A fractional version is rounded to the nearest whole one, 2.6 to 3.
  restore(2.6, 4);
  EXPECT_EQ(panel->getJournalVersion(), 3);
  // A record without these entries resets both values to zero instead of keeping the ones restored
  // before.
  panel->onRestore(Data("n5"));
  EXPECT_EQ(panel->getJournalVersion(), 0);
  EXPECT_DOUBLE_EQ(panel->getCurTime(), 0);
}

TEST_F(VorbisPanelTest, IssuesDifferInRankingLineCupAndNewsLabel) {
  struct Row {
    int issue;
    int topN;
    bool cup;
    std::string news;
    std::string title;
  };
  const Row rows[] = {
      {0, 10, true, "News 24", ""},
      {1, 10, true, "News", ""},
      {2, 9, false, "News", ""},
      {4, 10, true, "News", "fiveBigVorbis"},
  };
  for (const auto& r : rows) {
    // Each cover is created directly, without starting the panel, so its content depends on the
    // issue alone and not on the version.
    auto& c = *panel->getCovers()[r.issue];
    c.create();
    SCOPED_TRACE(r.issue);
    EXPECT_EQ(c.getTopN(), r.topN);
    EXPECT_EQ(c.hasCup(), r.cup);
    EXPECT_EQ(c.getNewsLabel(), r.news);
    EXPECT_EQ(c.getBigVorbisType(), r.title);
    EXPECT_EQ(c.getTopLine(),
              "TOP - " + std::to_string(r.topN) + "\nthe richest businessmen\nin the world");
  }
}

}  // namespace
