/*
 * Presses a five-button bar on a test stage and checks which page is open, which sounds play, and
 * how notices and the star bonus react. Four fake pages write their calls into one shared log, so
 * the order of hiding and showing across pages can be compared. Notices go in through the
 * notification centre and come out as a bubble over a button or a light on it. The same button
 * taps also feed the bonus, whose claim is carried through a saved record. Time moves by frames,
 * so fades and bubbles are checked after a known number of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Counter.h"
#include "engine/notificationsCenter/NotificationsCenter.h"
#include "engine/storageSystem/Storage.h"
#include "engine/ui/TouchDispetcher.h"
#include "gameDisplay/BottomPanel.h"
#include "gameDisplay/GameIds.h"
#include "gameDisplay/NotificationTypes.h"
#include "gameDisplay/bottomPanel/FanBonusMaster.h"
#include "gameDisplay/bottomPanel/ImageButton.h"
#include "gameDisplay/bottomPanel/Panel.h"
#include "other/WidgetFixture.h"
#include "platform/MemoryStore.h"
#include "velora/Quad.h"
#include "velora/Random.h"

namespace {

using engine::notificationsCenter::Notification;
using gameDisplay::BottomPanel;
using gameDisplay::GameIds;
using gameDisplay::NotificationTypes;
using gameDisplay::bottomPanel::FanBonusMaster;
using gameDisplay::bottomPanel::ImageButton;
using gameDisplay::bottomPanel::Panel;

// What the pages did, in order, and whether the business list is frozen behind them.
struct PageLog {
  std::vector<std::string> calls;
  bool blurred = false;
};

// A page that keeps the page contract: the base's veil closes it, a freeze while shown.
class FakePage : public Panel {
 public:
  // The log is held by reference and shared by all pages, so it has to outlive them.
  FakePage(std::string name, PageLog& log, double w, double h) : name_(std::move(name)), log_(log) {
    addVeil(w, h);
  }
  // Both show() and hide() write the same blurred flag, so the last call wins: when pages change,
  // the old one must hide before the new one shows.
  void show() override {
    setVisible(true);
    log_.blurred = true;
    log_.calls.push_back(name_ + ".show");
  }
  void hide() override {
    setVisible(false);
    log_.blurred = false;
    log_.calls.push_back(name_ + ".hide");
  }

 private:
  std::string name_;
  PageLog& log_;
};

// Builds the bar over the fake pages with a fixed random source. The bar stands on the bottom edge
// of the stage, and button 0 is home while buttons 1 to 4 open pages[0] to pages[3].
class BottomPanelTest : public widgettest::WidgetFixture {
 protected:
  static constexpr double BUTTON_W = W / 5;

  BottomPanelTest() {
    // Set before the bar is made, so the lights' random part is known: half of its range.
    velora::Random::setSource([] { return 0.5; });
    for (const char* name : {"bank", "market", "vorbis", "missions"}) {
      auto page = std::make_shared<FakePage>(name, log, W, H);
      stage().addChild(page);
      pages.push_back(page);
    }
    // Added after the pages, so the bar lies above them and an open page's veil does not take its
    // taps.
    bar = makeBar();
    bar->setY(H);
    stage().addChild(bar);
  }
  ~BottomPanelTest() override {
    // The source is global, so it is put back for the tests that follow.
    velora::Random::setSource(nullptr);
    // The stage outlives this fixture's centre and counter.
    stage().removeChildren();
  }

  // The market's id can be changed so that a test can give two buttons the same one. Each bar made
  // here uses the same pages, counter and centre.
  std::shared_ptr<BottomPanel> makeBar(const std::string& marketId = GameIds::MARKET_PANEL) {
    return std::make_shared<BottomPanel>(
        W, stars, [this](const std::string& s) { sounds.push_back(s); }, centre, pages[0], "id1",
        pages[1], marketId, pages[2], GameIds::VORBIS_PANEL, pages[3], GameIds::MISSIONS_PANEL);
  }

  ImageButton& button(int i) { return static_cast<ImageButton&>(*bar->getButtons()[i]); }
  // Presses the middle of button i, 20 above the bottom edge where the bar stands.
  void tapButton(int i) { tap(BUTTON_W * i + BUTTON_W / 2, H - 20); }
  // A point on the page well away from the bar, where the veil takes the tap.
  void tapVeil() { tap(150, 250); }
  void post(const std::string& text, const std::string& id, const std::string& type,
            const std::string& target) {
    centre.addNotification(Notification(text, id, type, target));
  }
  // Frames played until another bubble (or none) is on screen; at most 10 s.
  int framesUntilTheBubbleChanges() {
    // Held, so a new bubble can never take the old one's address.
    const std::shared_ptr<gameDisplay::bottomPanel::CloudNotifView> shown = bar->getCloud();
    // Gives up after 600 frames, which is 10 s at 60 frames a second, so a result of 600 means
    // that the bubble did not change.
    int n = 0;
    while (bar->getCloud() == shown && n < 600) {
      frames(1);
      ++n;
    }
    return n;
  }
  std::string cloudText() const {
    return bar->getCloud() ? bar->getCloud()->getText().text() : std::string("(none)");
  }

  PageLog log;
  engine::Counter stars{0};
  engine::notificationsCenter::NotificationsCenter centre;
  std::vector<std::shared_ptr<FakePage>> pages;
  std::vector<std::string> sounds;
  // Declared last and so destroyed first, before the pages, centre and counter it was built on.
  std::shared_ptr<BottomPanel> bar;
};

TEST_F(BottomPanelTest, StartsAtHomeWithEveryPageHiddenAndNothingFrozen) {
  EXPECT_EQ(bar->getCurrentSelectedButton(), 0);
  // The bar hides its pages while it is being built, in the order they were passed in; that also
  // leaves the list unfrozen whatever state it was in.
  EXPECT_EQ(log.calls,
            (std::vector<std::string>{"bank.hide", "market.hide", "vorbis.hide", "missions.hide"}));
  EXPECT_FALSE(log.blurred);
  for (const auto& page : pages) EXPECT_FALSE(page->visible());
  EXPECT_TRUE(button(0).hasShade());
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(button(i).hasShade()) << i;
  // Home has no page, and its id is "-1"; the others follow in button order.
  EXPECT_EQ(bar->getPanelIds(), (std::vector<std::string>{"-1", "id1", "marketPanelId",
                                                          "vorbisPanelId", "missionsPanelId"}));
  EXPECT_TRUE(sounds.empty());
}

TEST_F(BottomPanelTest, BarSitsOnItsBottomEdgeWithFiveEqualButtons) {
  for (int i = 0; i < 5; ++i) {
    // Measured in the bar's own space: its zero line is the bottom edge and the buttons rise from
    // it to negative y.
    const velora::Rect r = button(i).getBounds(bar.get());
    EXPECT_NEAR(r.x, BUTTON_W * i, 1e-6) << i;
    EXPECT_NEAR(r.bottom(), 0, 1e-6) << i;
    EXPECT_NEAR(r.height, BottomPanel::BUTTON_HEIGHT, 1e-6) << i;
    EXPECT_NEAR(r.width, BUTTON_W, 1e-6) << i;
  }
}

TEST_F(BottomPanelTest, MarketButtonOpensThePageAndASecondTapGoesHome) {
  log.calls.clear();
  tapButton(2);
  EXPECT_EQ(bar->getCurrentSelectedButton(), 2);
  EXPECT_TRUE(pages[1]->visible());
  EXPECT_TRUE(log.blurred);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"market.show"}));

  tapButton(2);
  EXPECT_EQ(bar->getCurrentSelectedButton(), 0);
  EXPECT_FALSE(pages[1]->visible());
  EXPECT_FALSE(log.blurred);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"market.show", "market.hide"}));
  EXPECT_EQ(sounds, (std::vector<std::string>{"click1SoundsNames", "click1SoundsNames"}));
  // Long enough for the market's shade to fade out and be removed.
  seconds(0.25);
  EXPECT_TRUE(button(0).hasShade());
  EXPECT_FALSE(button(2).hasShade());
}

TEST_F(BottomPanelTest, AnotherPageHidesTheOpenOneFirstAndTheListStaysFrozen) {
  tapButton(2);
  log.calls.clear();
  tapButton(1);
  // The order is what keeps the list frozen: showing the bank first and then hiding the market
  // would end with blurred false.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"market.hide", "bank.show"}));
  EXPECT_TRUE(log.blurred);
  EXPECT_EQ(bar->getCurrentSelectedButton(), 1);
  EXPECT_TRUE(pages[0]->visible());
  EXPECT_FALSE(pages[1]->visible());
}

TEST_F(BottomPanelTest, VeilTapClosesThePageWithTheBarSoundAndSelectsHome) {
  tapButton(3);
  sounds.clear();
  log.calls.clear();
  // The page hides itself and announces it; the bar answers by selecting home, which hides that
  // page once more. A page's hide() must therefore bear being called twice.
  tapVeil();
  EXPECT_EQ(bar->getCurrentSelectedButton(), 0);
  EXPECT_FALSE(pages[2]->visible());
  EXPECT_FALSE(log.blurred);
  // The page's own hide, then the bar's repeat of it.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"vorbis.hide", "vorbis.hide"}));
  EXPECT_EQ(sounds, (std::vector<std::string>{"click1SoundsNames"}));
  seconds(0.25);
  EXPECT_TRUE(button(0).hasShade());
  EXPECT_FALSE(button(3).hasShade());
}

TEST_F(BottomPanelTest, HidingWhileHomeIsSelectedChangesNothing) {
  // The event is sent by hand, without a tap. With home already selected the bar has nothing to
  // close, so it plays no sound either.
  pages[1]->dispatchEventWith(Panel::HIDING);
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(bar->getCurrentSelectedButton(), 0);
}

TEST_F(BottomPanelTest, HomeTapAtHomePlaysTheSoundAndFadesTheShadeInAgain) {
  // The shade of the first selection has to finish fading in, or the drop to nearly zero below
  // would prove nothing.
  seconds(0.3);
  ASSERT_NEAR(button(0).getShade().alpha(), ImageButton::SHADE_ALPHA, 1e-9);
  log.calls.clear();
  tapButton(0);
  EXPECT_EQ(sounds, (std::vector<std::string>{"click1SoundsNames"}));
  EXPECT_EQ(bar->getCurrentSelectedButton(), 0);
  EXPECT_TRUE(log.calls.empty());
  EXPECT_LT(button(0).getShade().alpha(), 0.01);
  // A third of the way through the wait the shade is between its two ends; at 0.3 s in all it is
  // back at full strength.
  seconds(0.1);
  EXPECT_GT(button(0).getShade().alpha(), 0.02);
  EXPECT_LT(button(0).getShade().alpha(), ImageButton::SHADE_ALPHA);
  seconds(0.2);
  EXPECT_TRUE(button(0).hasShade());
  EXPECT_NEAR(button(0).getShade().alpha(), ImageButton::SHADE_ALPHA, 1e-9);
}

TEST_F(BottomPanelTest, SelectionBackBeforeTheFadeEndsKeepsTheShade) {
  tapButton(2);
  seconds(0.1);
  // The order of taps puts a fade-out under way when the market is chosen again. If its ending
  // still took the shade off, the selected button would be left without one.
  tapButton(2);  // home; the market shade starts to fade out
  seconds(0.05);
  tapButton(2);  // market again before the fade ended
  seconds(0.5);
  EXPECT_TRUE(button(2).hasShade());
  EXPECT_NEAR(button(2).getShade().alpha(), ImageButton::SHADE_ALPHA, 1e-9);
}

TEST_F(BottomPanelTest, DuplicateIdsAreRefusedAndLeaveThePagesUsable) {
  try {
    // The bank already has "id1", so this bar has two buttons with one id and its constructor
    // throws.
    makeBar("id1");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    // The whole text is compared, so a change of wording in the bar has to be made here too.
    EXPECT_STREQ(e.what(), "BottomPanel: у кнопок есть одинаковые id");
  }
  // The failed bar left no listener behind on the pages.
  tapButton(1);
  // The veil makes the bank page announce its hiding; a listener left by the failed bar would be
  // called here for an object that no longer exists.
  tapVeil();
  EXPECT_EQ(bar->getCurrentSelectedButton(), 0);
}

TEST_F(BottomPanelTest, RestoreWithoutTheRecordOrTheKeyLeavesTheBonusUnclaimed) {
  auto memory = std::make_shared<platform::MemoryStore>();
  {
    // A store holding some other record only.
    engine::storageSystem::Storage other("kd9_hfaoqjymefh_6", *memory);
    engine::Counter money(5);
    struct Other : engine::storageSystem::IStoreObject {
      void onStore(engine::storageSystem::Data& d) override { d.putNumber("x", 1); }
      void onRestore(const engine::storageSystem::Data&) override {}
    } o;
    other.add("n1", o);
    ASSERT_TRUE(other.store());
  }
  // Both storages use the same name and store, so this one finds a saved game that has "n1" but no
  // "n16".
  engine::storageSystem::Storage game("kd9_hfaoqjymefh_6", *memory);
  game.add("n16", *bar);
  EXPECT_NO_THROW(game.restore());
  EXPECT_FALSE(bar->getFanBonus().isBonusReceived());

  // The other half of the case: the record is there but holds no keys.
  engine::storageSystem::Data empty("n16");
  EXPECT_NO_THROW(bar->onRestore(empty));
  EXPECT_FALSE(bar->getFanBonus().isBonusReceived());
}

// --- notices ---

TEST_F(BottomPanelTest, SimpleNoticesBubbleOneAfterAnotherOverTheirButtons) {
  post("first", "a", NotificationTypes::SIMPLE, GameIds::MARKET_PANEL);
  post("second", "b", NotificationTypes::SIMPLE, GameIds::VORBIS_PANEL);
  post("third", "c", NotificationTypes::SIMPLE, GameIds::MARKET_PANEL);
  // The first bubble appears within the post itself, with no frame played.
  ASSERT_TRUE(bar->isNotifVisible());
  EXPECT_EQ(cloudText(), "first");
  // The record left the centre as its bubble appeared; the others wait.
  EXPECT_EQ(centre.getNumberOfNotifs(), 2);
  // The bubble stands over the middle of its button: the market is button 2, so x is 2.5 button
  // widths.
  EXPECT_NEAR(bar->getCloud()->x(), BUTTON_W * 2.5, 1e-9);
  EXPECT_NEAR(bar->getCloud()->y(), -BottomPanel::BUTTON_HEIGHT + 5, 1e-9);
  EXPECT_EQ(bar->getCloud()->alpha(), 0);

  // During the entrance the bubble rises by 10 and becomes opaque; 0.7 s is also 42 frames, which
  // are added back to the count below.
  seconds(0.7);
  EXPECT_NEAR(bar->getCloud()->y(), -BottomPanel::BUTTON_HEIGHT + 5 - 10, 1e-9);
  EXPECT_NEAR(bar->getCloud()->alpha(), 1, 1e-9);
  // 2.0 s per bubble, to the frame.
  EXPECT_NEAR(framesUntilTheBubbleChanges() + 42, 120, 1);
  EXPECT_EQ(cloudText(), "second");
  EXPECT_NEAR(bar->getCloud()->x(), BUTTON_W * 3.5, 1e-9);
  EXPECT_EQ(centre.getNumberOfNotifs(), 1);
  EXPECT_NEAR(framesUntilTheBubbleChanges(), 120, 1);
  // Bubbles follow the order of posting and are not grouped by button: the second market notice
  // waits behind the one for vorbis.
  EXPECT_EQ(cloudText(), "third");
  EXPECT_NEAR(bar->getCloud()->x(), BUTTON_W * 2.5, 1e-9);
  EXPECT_NEAR(framesUntilTheBubbleChanges(), 120, 1);
  EXPECT_EQ(cloudText(), "(none)");
  EXPECT_FALSE(bar->isNotifVisible());
  EXPECT_EQ(centre.getNumberOfNotifs(), 0);
}

TEST_F(BottomPanelTest, SameIdPostedAgainDuringItsBubbleGivesASecondBubble) {
  post("issue", "vorbisUpdated", NotificationTypes::SIMPLE, GameIds::VORBIS_PANEL);
  seconds(1);
  // The first record left the centre when its bubble appeared, so the same id now makes a new
  // record instead of replacing one.
  post("issue again", "vorbisUpdated", NotificationTypes::SIMPLE, GameIds::VORBIS_PANEL);
  EXPECT_EQ(cloudText(), "issue");
  EXPECT_EQ(centre.getNumberOfNotifs(), 1);
  // One second of the bubble's two is already gone, so 60 frames are left; posting again does not
  // extend it.
  EXPECT_NEAR(framesUntilTheBubbleChanges(), 60, 1);
  EXPECT_EQ(cloudText(), "issue again");
  EXPECT_NEAR(framesUntilTheBubbleChanges(), 120, 1);
  EXPECT_EQ(cloudText(), "(none)");
}

TEST_F(BottomPanelTest, PermanentNoticeLightsItsButtonWhilePresent) {
  post("done", "missionCompleted", NotificationTypes::PERMANENT, GameIds::MISSIONS_PANEL);
  EXPECT_TRUE(button(4).isLightActivated());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(button(i).isLightActivated()) << i;
  // Period 1.8 s plus the random part drawn once (0.5 of 0.4 s here).
  EXPECT_TRUE(button(4).getLight().getTimer().running());
  EXPECT_DOUBLE_EQ(button(4).getLight().getTimer().delay(), 2000);

  // A new draw would now give 1800 ms. The delay staying at 2000 shows that posting the same
  // notice again does not restart the light.
  velora::Random::setSource([] { return 0.0; });
  post("done", "missionCompleted", NotificationTypes::PERMANENT, GameIds::MISSIONS_PANEL);
  EXPECT_EQ(centre.getNumberOfNotifs(), 1);
  EXPECT_DOUBLE_EQ(button(4).getLight().getTimer().delay(), 2000);

  // The first sweep comes one period after the start; removing mid-sweep lets it finish.
  seconds(2.1);
  ASSERT_NE(button(4).getLight().getLight().parent(), nullptr);
  centre.removeNotification("missionCompleted");
  EXPECT_FALSE(button(4).isLightActivated());
  // Removal stops the timer at once but leaves the sweep on the button until it has run to its
  // end.
  EXPECT_FALSE(button(4).getLight().getTimer().running());
  EXPECT_NE(button(4).getLight().getLight().parent(), nullptr);
  seconds(0.7);
  EXPECT_EQ(button(4).getLight().getLight().parent(), nullptr);
  // More than two periods pass, enough to show that no further sweep is started.
  seconds(5);
  EXPECT_EQ(button(4).getLight().getLight().parent(), nullptr);
}

TEST_F(BottomPanelTest, PermanentNoticesNeverBubbleAndSimpleOnesNeverGlow) {
  post("done", "missionCompleted", NotificationTypes::PERMANENT, GameIds::MISSIONS_PANEL);
  EXPECT_FALSE(bar->isNotifVisible());
  EXPECT_EQ(bar->getCloud(), nullptr);
  EXPECT_EQ(centre.getNumberOfNotifs(), 1);

  post("offers", "offersUpdated", NotificationTypes::SIMPLE, GameIds::MARKET_PANEL);
  EXPECT_FALSE(button(2).isLightActivated());
  EXPECT_EQ(cloudText(), "offers");
  // Longer than a bubble lasts, so the simple notice is finished and has still lit nothing, while
  // the mission button stays lit.
  seconds(3);
  EXPECT_FALSE(button(2).isLightActivated());
  EXPECT_TRUE(button(4).isLightActivated());
  EXPECT_EQ(bar->getCloud(), nullptr);
}

// --- fan bonus ---

class FanBonusTapTest : public BottomPanelTest {
 protected:
  // Looks the button up by id, so the sequence does not depend on button positions. An id that is
  // not found gives the number of ids, which is no valid button.
  int indexOf(const std::string& id) {
    const auto& ids = bar->getPanelIds();
    return static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin());
  }
  void tapSequence() {
    for (const char* id : FanBonusMaster::SEQUENCE) tapButton(indexOf(id));
  }
};

TEST_F(FanBonusTapTest, TheSequencePaysOnceEvenAfterARestart) {
  stars.setNumber(7);
  tapButton(1);
  tapButton(0);
  tapButton(4);  // earlier taps do not matter
  tapSequence();
  // 7 + 100: the bonus is added to the stars already held.
  EXPECT_EQ(stars.getNumber(), 107);
  EXPECT_TRUE(bar->getFanBonus().isBonusReceived());
  tapSequence();
  EXPECT_EQ(stars.getNumber(), 107);

  // Stands in for a restart: the claim goes into a record, a new bar takes the old one's place on
  // the stage, and restoring gives it the claim before the sequence is tapped again.
  engine::storageSystem::Data saved("n16");
  bar->onStore(saved);
  // Taken off the stage so that the taps below reach the new bar alone.
  stage().removeChild(bar.get());
  bar = makeBar();
  bar->setY(H);
  stage().addChild(bar);
  bar->onRestore(saved);
  tapSequence();
  EXPECT_EQ(stars.getNumber(), 107);
}

TEST_F(FanBonusTapTest, VeilClosingsRecordNothing) {
  // The sequence starts with a page button; a veil closing between its taps is no tap.
  tapButton(indexOf(FanBonusMaster::SEQUENCE[0]));
  tapVeil();
  for (std::size_t i = 1; i < FanBonusMaster::SEQUENCE.size(); ++i) {
    tapButton(indexOf(FanBonusMaster::SEQUENCE[i]));
  }
  // Had the veil closing been recorded as a return home, an extra id would stand inside the last
  // five and nothing would be paid.
  EXPECT_EQ(stars.getNumber(), 100);
}

TEST(FanBonusMasterTest, OnlyTheLastFiveIdsCountAndTheWindowStaysFive) {
  engine::Counter stars(0);
  FanBonusMaster fan(stars);
  for (int i = 0; i < 7; ++i) fan.addTouchedButtonId("-1");
  // Seven ids were added and the two oldest dropped out.
  EXPECT_EQ(fan.getTouchedButtonsIds().size(), 5u);
  // Four of the five, then a wrong one: no pay.
  for (std::size_t i = 0; i < 4; ++i) fan.addTouchedButtonId(FanBonusMaster::SEQUENCE[i]);
  fan.addTouchedButtonId("id1");
  EXPECT_EQ(stars.getNumber(), 0);
  // The five right ids push the wrong one out of the window, so a mistake costs no more than
  // tapping the sequence again.
  for (const char* id : FanBonusMaster::SEQUENCE) fan.addTouchedButtonId(id);
  EXPECT_EQ(stars.getNumber(), 100);
  EXPECT_TRUE(fan.isBonusReceived());
}

TEST(FanBonusMasterTest, DataArrayKeepsTheClaim) {
  using platform::StoreList;
  using platform::StoreValue;
  // The claim before the read, the value read, and the claim expected after it.
  struct Case {
    const char* name;
    StoreValue array;
    bool before;
    bool after;
  };
  // A real flag replaces the claim in either direction. A missing value or an empty list leaves a
  // claim as it was, and an element that is no flag does not grant one.
  const Case cases[] = {
      {"claimed", StoreValue(StoreList{StoreValue(true)}), false, true},
      {"unclaimed", StoreValue(StoreList{StoreValue(false)}), true, false},
      {"missing", StoreValue(), true, true},
      {"empty", StoreValue(StoreList{}), true, true},
      {"not a flag", StoreValue(StoreList{StoreValue("yes")}), false, false},
  };
  for (const Case& c : cases) {
    engine::Counter stars(0);
    FanBonusMaster fan(stars);
    // The earlier claim is set through the same call, so no stars need to be earned for it.
    if (c.before) fan.setDataArray(StoreValue(StoreList{StoreValue(true)}));
    fan.setDataArray(c.array);
    EXPECT_EQ(fan.isBonusReceived(), c.after) << c.name;
    const StoreValue saved = fan.getDataArray();
    const StoreList* out = saved.list();
    ASSERT_NE(out, nullptr) << c.name;
    // Whatever was read, one flag is written, even when the value read was missing or empty.
    ASSERT_EQ(out->size(), 1u) << c.name;
    EXPECT_EQ(*(*out)[0].boolean(), c.after) << c.name;
  }
}

}  // namespace
