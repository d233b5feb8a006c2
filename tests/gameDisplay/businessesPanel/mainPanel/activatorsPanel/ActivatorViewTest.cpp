// The boost views of the main panel on the real boosts: buying, starting, the seconds and the bar
// through the active phase and the cool-down, a restored cool-down, and the row's layout.
#include <gtest/gtest.h>

#include "AppStrings.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/storageSystem/Data.h"
#include "gameDisplay/ActivatorIds.h"
#include "gameDisplay/ActivatorStates.h"
#include "gameDisplay/Activators.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/businessesPanel/mainPanel/activatorsPanel/ActivatorView.h"
#include "gameDisplay/businessesPanel/mainPanel/activatorsPanel/ActivatorsPanel.h"
#include "gameDisplay/other/WidgetFixture.h"

namespace {

using gameDisplay::ActivatorIds;
using gameDisplay::ActivatorStates;
using gameDisplay::SoundsNames;
using gameDisplay::businessesPanel::mainPanel::activatorsPanel::ActivatorsPanel;
using gameDisplay::businessesPanel::mainPanel::activatorsPanel::ActivatorView;
using gameDisplay::businessesPanel::mainPanel::activatorsPanel::VideoActivator;

// The row is driven by real boosts, which share the star counter and the mocked clock with the
// tests. Tests tap the views, advance the clock and compare what a view shows with the state of
// the boost behind it.
class ActivatorViewTest : public widgettest::WidgetFixture {
 protected:
  ~ActivatorViewTest() override {
    // The stage shares ownership of the row, and the row was given a plain pointer to the boosts
    // and a callback into this fixture. Taking it off the stage lets it die here, before they do.
    if (row) row->removeFromParent();
    row.reset();
  }
  ActivatorsPanel& build(double width = 287) {
    // The video boost gets empty links, since these tests don't play a video. The row takes the
    // boosts as they are at this moment, so a test that replaces them has to do so before calling
    // this.
    row = std::make_shared<ActivatorsPanel>(
        width, boosts.get(), [this](const std::string& s) { sounds.push_back(s); },
        std::make_shared<VideoActivator>([] { return VideoActivator::Links{}; }));
    row->setPosition(8, 127);
    stage().addChild(row);
    return *row;
  }
  ActivatorView& view(int i) const { return *row->getActivatorsViews()[i]; }
  void tapView(int i) {
    // The bounds are taken in stage coordinates, because the row itself is offset and taps are
    // sent to the stage.
    const velora::Rect r = view(i).getBounds(&stage());
    tap(r.x + r.width / 2, r.y + r.height / 2);
  }
  std::string time(int i) const { return view(i).getTimeField().text(); }
  std::string secs(int n) const { return std::to_string(n) + "\n" + AppStrings::sec.toString(); }
  double bar(int i) const { return view(i).getProgressLine().getProgress(); }
  // One second of the boosts' timers.
  void tick(int n = 1) { clock.advance(1000.0 * n); }

  // The counter and the board come before the boosts, whose initialiser uses them; members are
  // built in the order of declaration.
  engine::Counter stars{0};
  engine::Informator board;
  std::unique_ptr<gameDisplay::Activators> boosts =
      std::make_unique<gameDisplay::Activators>(board, stars);
  std::vector<std::string> sounds;
  std::shared_ptr<ActivatorsPanel> row;
};

TEST_F(ActivatorViewTest, TheRowHoldsTheVideoBoostAtTheLeftAndProfitThenSpeedAtTheRight) {
  build(287).onStart();
  ASSERT_EQ(row->getActivatorsViews().size(), 2u);
  EXPECT_EQ(view(0).getActivator().getId(), ActivatorIds::PROFIT_ACTIVATOR);
  EXPECT_EQ(view(1).getActivator().getId(), ActivatorIds::SPEED_ACTIVATOR);
  // The two boosts are placed from the right end of the row: at width 287 speed stands at 215 and
  // profit at 137, while the video boost stays at 0.
  EXPECT_DOUBLE_EQ(view(1).x(), 287 - 72);
  EXPECT_DOUBLE_EQ(view(0).x(), 287 - 150);
  EXPECT_DOUBLE_EQ(row->getVideoActivator().x(), 0);
  // Locked: the content faint under the cover, the price from the boost.
  EXPECT_NE(view(0).getLockLayout(), nullptr);
  EXPECT_DOUBLE_EQ(view(0).getUnlockLayout().alpha(), ActivatorView::LOCKED_CONTENT_ALPHA);
  EXPECT_EQ(time(0), "GO");
}

TEST_F(ActivatorViewTest, ALockedBoostWithExactlyItsPriceIsBoughtByOneTapAndStartedByTheNext) {
  build().onStart();
  // One star short of the price of 35: the tap must change neither the boost nor the counter, and
  // no sound is played.
  stars.setNumber(34);
  tapView(0);
  EXPECT_FALSE(view(0).getActivator().isUnlocked());
  EXPECT_EQ(stars.getNumber(), 34);
  EXPECT_TRUE(sounds.empty());

  stars.setNumber(35);
  tapView(0);
  EXPECT_TRUE(view(0).getActivator().isUnlocked());
  EXPECT_EQ(stars.getNumber(), 0);
  EXPECT_EQ(view(0).getLockLayout(), nullptr);
  EXPECT_DOUBLE_EQ(view(0).getUnlockLayout().alpha(), 1);
  EXPECT_EQ(sounds, std::vector<std::string>{SoundsNames::BOOSTER_UNLOCK});
  // Buying leaves the boost ready but not running, so the player chooses when its 15 seconds
  // begin.
  EXPECT_EQ(view(0).getActivator().getState(), ActivatorStates::READY_TO_ACTIVATE);

  tapView(0);
  EXPECT_EQ(view(0).getActivator().getState(), ActivatorStates::ACTIVATED);
  EXPECT_EQ(sounds.back(), SoundsNames::BOOSTER_ACTIVATE);
  // The view shows the full time and a full bar straight after the tap, before the first tick.
  // Starting a bought boost costs no stars.
  EXPECT_EQ(time(0), secs(15));
  EXPECT_DOUBLE_EQ(bar(0), 1);
  EXPECT_TRUE(view(0).getLight().isPlaying());
  EXPECT_EQ(stars.getNumber(), 0);
}

TEST_F(ActivatorViewTest, TheViewFollowsTheBoostThroughItsPhasesAndReadsGoWheneverItIsReady) {
  stars.setNumber(50);
  build().onStart();
  tapView(1);
  tapView(1);
  ASSERT_EQ(view(1).getActivator().getState(), ActivatorStates::ACTIVATED);
  tick(5);
  EXPECT_EQ(time(1), secs(10));
  // In the active phase the bar empties: 5 of 15 seconds are gone, so two thirds are left.
  EXPECT_NEAR(bar(1), 1 - 5.0 / 15, 1e-9);
  // Taps while it acts or cools down change nothing.
  tapView(1);
  // The two sounds are the purchase and the start; a third would mean that the tap on the running
  // boost was accepted.
  EXPECT_EQ(sounds.size(), 2u);

  tick(11);  // the 16th tick ends the active phase
  EXPECT_EQ(view(1).getActivator().getState(), ActivatorStates::LOADING);
  EXPECT_FALSE(view(1).getLight().isPlaying());
  tick(60);
  EXPECT_EQ(time(1), secs(180));
  // In the cool-down the bar fills instead: 60 of 240 seconds have passed, which gives a quarter,
  // with 180 seconds still to show.
  EXPECT_NEAR(bar(1), 0.25, 1e-9);
  tapView(1);
  EXPECT_EQ(view(1).getActivator().getState(), ActivatorStates::LOADING);

  tick(180);
  EXPECT_EQ(time(1), secs(0));  // a rounding step short: the 241st tick ends it
  tick(1);
  EXPECT_EQ(view(1).getActivator().getState(), ActivatorStates::READY_TO_ACTIVATE);
  EXPECT_EQ(time(1), "GO");
  // The view must stop following the boost once it is ready. The three extra ticks then check that
  // no late update writes seconds over the GO text.
  EXPECT_FALSE(view(1).isFollowingProgress());
  tick(3);
  EXPECT_EQ(time(1), "GO");

  // And again, all the way round.
  tapView(1);
  EXPECT_EQ(time(1), secs(15));
  // A whole round takes 16 ticks of the active phase and 241 of the cool-down. The second round
  // must match the first, so nothing may be left over from it.
  tick(16 + 241);
  EXPECT_EQ(time(1), "GO");
}

TEST_F(ActivatorViewTest, ABoostRestoredInItsCoolDownShowsItsBarAndSecondsAtOnceWithoutGlow) {
  // Saved ten ticks into its active phase: it comes back as a cool-down.
  stars.setNumber(35);
  // The boost is bought and started directly, without a view, because the row is built only after
  // the restore.
  boosts->getActivator(ActivatorIds::PROFIT_ACTIVATOR)->tryUnlock();
  boosts->getActivator(ActivatorIds::PROFIT_ACTIVATOR)->activate();
  tick(10);
  engine::storageSystem::Data saved("n9");
  boosts->onStore(saved);
  // The new boosts start from nothing but the saved data. They must be in place before the row is
  // built, or its views would point at the destroyed ones.
  boosts = std::make_unique<gameDisplay::Activators>(board, stars);
  boosts->onRestore(saved);

  build();
  // The boosts start before the row, so that the views find the restored cool-down already
  // running.
  boosts->onStart();
  row->onStart();
  EXPECT_EQ(view(0).getActivator().getState(), ActivatorStates::LOADING);
  EXPECT_EQ(view(0).getLockLayout(), nullptr);
  EXPECT_FALSE(view(0).getLight().isPlaying());
  // The ten seconds already used count towards the 180-second cool-down: 170 are left and the bar
  // stands at 10/180. Both must be right before the first tick.
  EXPECT_EQ(time(0), secs(170));
  EXPECT_NEAR(bar(0), 10.0 / 180, 1e-9);
  tick(1);
  EXPECT_EQ(time(0), secs(169));
  // With the tick above this makes 171, one more than the 170 seconds shown, as in the
  // uninterrupted cool-down.
  tick(170);
  EXPECT_EQ(time(0), "GO");
  // The other boost was never bought and stays covered.
  EXPECT_NE(view(1).getLockLayout(), nullptr);
}

}  // namespace
