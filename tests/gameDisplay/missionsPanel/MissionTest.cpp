/*
 * Checks how missions compare their targets, complete, pay and save, first for the bare
 * comparison, then for staged chains and for one-off missions. The tests put values on the board
 * or into the money; a created mission reacts by completing, queueing a banner and waiting for Ok,
 * which pays the prize and moves a chain to its next stage. Event counters are attached before
 * create() or onStart(), because either call can announce something at once. The saved state is a
 * short list that must be given back before create().
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "AppStrings.h"
#include "MissionWorld.h"
#include "gameDisplay/missionsPanel/ComboMission.h"
#include "gameDisplay/missionsPanel/MissionAssets.h"
#include "gameDisplay/missionsPanel/SimpleMission.h"
#include "gameDisplay/other/ProgressBar.h"
#include "support/CaseName.h"

namespace missiontest {
namespace {

using gameDisplay::missionsPanel::ComboMission;
using gameDisplay::missionsPanel::Mission;
using gameDisplay::missionsPanel::MissionAssets;
using gameDisplay::missionsPanel::SimpleMission;

// One comparison to check. The value always goes into the money counter, but reaches the board
// only when publish is set.
struct TargetCase {
  const char* name;
  const char* comparison;
  double target;
  bool publish;
  double value;
  bool met;
};

// "fanStopped_Equals1_Reads0_999", "playerPlaceInVorbisTop_AtMost5_Unpublished".
std::string targetCaseName(const TargetCase& c) {
  // The operators are spelled out because a test name may hold only letters, digits and
  // underscores. The std::string on the right makes this compare the text rather than two
  // pointers.
  const std::string op = c.comparison == std::string(">=")   ? "AtLeast"
                         : c.comparison == std::string("<=") ? "AtMost"
                         : c.comparison == std::string("==") ? "Equals"
                                                             : "NotEqual";
  // The money is read from its counter without being published, so its name says "Reads" even when
  // publish is false. The names must also differ between cases, or the suite cannot be registered.
  const bool read = c.publish || c.name == std::string(Mission::MONEY_TARGET);
  return std::string(c.name) + "_" + op + testsupport::caseName(c.target) + "_" +
         (read ? "Reads" + testsupport::caseName(c.value) : "Unpublished");
}
// Google Test finds this by the argument's type, so it must stay in the same namespace as
// TargetCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const TargetCase& c, std::ostream* os) { *os << targetCaseName(c); }

class TargetTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(TargetTest, ComparesTheBoardValueOrTheMoney) {
  const auto& c = GetParam();
  engine::Informator board;
  // The counter holds the same number in board cases too; there the target's name makes the
  // comparison ignore it.
  engine::Counter money{c.value};
  if (c.publish) board.changeValue(c.name, c.value);
  EXPECT_EQ(Mission::isTargetMet(c.name, c.target, c.comparison, money, board), c.met);
}

INSTANTIATE_TEST_SUITE_P(
    Missions, TargetTest,
    ::testing::Values(
        // An unpublished value reads 0: "at least" waits, "at most" holds at once.
        TargetCase{"playerPlaceInVorbisTop", ">=", 5, false, 0, false},
        TargetCase{"playerPlaceInVorbisTop", "<=", 5, false, 0, true},
        TargetCase{"playerPlaceInVorbisTop", "<=", 5, true, 6, false},
        TargetCase{"fanStopped", "==", 1, true, 1, true},
        TargetCase{"fanStopped", "==", 1, true, 0.999, false},
        TargetCase{"fanStopped", "!=", 1, true, 0, false},
        TargetCase{"bestFilmScore", ">=", 8.5, true, 8.5, true},
        // Money knows only "at least", whatever comparison is given.
        TargetCase{Mission::MONEY_TARGET, "<=", 1000, false, 1000, true},
        TargetCase{Mission::MONEY_TARGET, ">=", 1000, false, 999, false}),
    [](const auto& info) { return targetCaseName(info.param); });

class ChainTest : public MissionWorld {
 protected:
  // Builds a chain of three stages in which prizes and targets are matched by position: the first
  // stage asks for level 2 and pays 1500, one star and 15 XP. The three lists must stay equally
  // long.
  std::shared_ptr<ComboMission> levelChain(bool withXp = true) {
    auto m = std::make_shared<ComboMission>("mmcr_max_0", 255, money, stars, board, *banners,
                                            *burst, &level);
    m->setTexts(AppStrings::m_maxLevelTitle, AppStrings::m_maxLevelDescription,
                MissionAssets::picture("iMissionLevel"), 0x61CF21);
    if (withXp)
      m->setPrize({1500, 7800, 40560}, 1, std::vector<int>{15, 17, 18});
    else
      m->setPrize({1500, 7800, 40560}, 1);
    m->addTarget("maxBusinessLevel", {2, 3, 4}, ">=");
    return m;
  }
};

TEST_F(ChainTest, AValueMeetingEveryStageCompletesOneStagePerOk) {
  // 10 meets all three targets of 2, 3 and 4 before the mission exists, yet create() may complete
  // only the first stage; the others wait for their Ok.
  board.changeValue("maxBusinessLevel", 10);
  auto m = levelChain();
  Events e;
  count(*m, e);
  m->create();
  show(m);
  EXPECT_EQ(e.complete, 1);
  EXPECT_TRUE(m->isPrizeAwaits());
  EXPECT_EQ(bannerTitles(), std::vector<std::string>{"Good business"});

  const double moneyPrizes[] = {1500, 7800, 40560};
  const int xpPrizes[] = {15, 17, 18};
  double paid = 0;
  int xp = 0;
  // The totals are running sums, so a stage paid twice or skipped fails at its own round. XP goes
  // 15, 32, 50.
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(pressOk(*m)) << k;
    paid += moneyPrizes[k];
    xp += xpPrizes[k];
    EXPECT_DOUBLE_EQ(money.getNumber(), paid);
    EXPECT_DOUBLE_EQ(stars.getNumber(), k + 1.0);
    EXPECT_EQ(level.getXp(), xp);
    EXPECT_EQ(e.prize, k + 1);
  }
  // Stages 2 and 3 completed at once on the Ok before them, each with a banner.
  EXPECT_EQ(e.complete, 3);
  EXPECT_EQ(banners->queueLength(), 3);
  EXPECT_EQ(e.remove, 1);
  EXPECT_TRUE(m->isFullyComplete());
  EXPECT_FALSE(m->isPrizeAwaits());
  const auto saved = m->getDataArray();
  ASSERT_TRUE(saved.list());
  // The saved stage counts from 0, so 3 lies one past the last stage and marks a finished chain.
  EXPECT_TRUE(saved.sameAs(platform::StoreList{3.0, true, true}));
}

TEST_F(ChainTest, EachStageShowsItsNumberTargetAndPrize) {
  auto m = levelChain();
  m->create();
  EXPECT_EQ(m->titleText(), "GOOD BUSINESS 1");
  EXPECT_EQ(m->descriptionText(), "Upgrade any business to 2 level.");
  EXPECT_TRUE(showsText(*m, "$ 1.5 K"));
  EXPECT_TRUE(showsText(*m, "+15 XP"));
  // 2 meets the first target but not the second, so after Ok the chain rests on stage 2 and its
  // texts can be read. The title counts from 1 while getStage() counts from 0.
  board.changeValue("maxBusinessLevel", 2);
  show(m);
  ASSERT_TRUE(pressOk(*m));
  EXPECT_EQ(m->titleText(), "GOOD BUSINESS 2");
  EXPECT_EQ(m->descriptionText(), "Upgrade any business to 3 level.");
  EXPECT_TRUE(showsText(*m, "$ 7.8 K"));
  EXPECT_TRUE(showsText(*m, "+17 XP"));
}

TEST_F(ChainTest, ABarFollowsTheValueAndStaysFullPastTheTarget) {
  auto m =
      std::make_shared<ComboMission>("mmcr_1", 255, money, stars, board, *banners, *burst, &level);
  m->setTexts(AppStrings::m_produceWoodTitle, AppStrings::m_produceWoodDescription, nullptr,
              0x63BD21);
  m->setPrize({400, 5800}, 1);
  m->addTarget("woodForAllTime", {2000, 29000}, ">=");
  m->create();
  board.changeValue("woodForAllTime", 450);
  EXPECT_EQ(m->getProgressBar()->getCaption().text(), "450 / 2K");
  // The caption changes at once but the line grows over time, so its width is read a second later:
  // 42 * 450 / 2000 = 9.45 of a full width of 42.
  seconds(1);
  EXPECT_NEAR(m->getProgressBar()->getLineWidth(), 42 * 450 / 2000.0, 0.01);
  EXPECT_FALSE(m->isCompleted());

  board.changeValue("woodForAllTime", 5000);
  EXPECT_EQ(m->getProgressBar()->getCaption().text(), "5K / 2K");
  seconds(1);
  // Without a limit the line would be 42 * 5000 / 2000 = 105 wide. The caption still shows the
  // true value.
  EXPECT_NEAR(m->getProgressBar()->getLineWidth(), 42, 0.01);
  EXPECT_TRUE(m->isCompleted());
  EXPECT_FALSE(m->getProgressBar()->visible());
  EXPECT_NE(m->getOkButton(), nullptr);
}

// The level object is passed in, so the missing XP comes from the missing prize list and not from
// a missing receiver. With no stars to pay, nothing is added to the burst either.
TEST_F(ChainTest, WithoutXpPrizesNoXpIsShownOrPaidAndZeroPrizesPayNothing) {
  auto m = std::make_shared<ComboMission>("c", 255, money, stars, board, *banners, *burst, &level);
  m->setTexts(AppStrings::m_maxLevelTitle, AppStrings::m_maxLevelDescription, nullptr, 0);
  m->setPrize({0}, 0);
  m->addTarget("maxBusinessLevel", {1}, ">=");
  board.changeValue("maxBusinessLevel", 1);
  m->create();
  show(m);
  for (const char* xpText : {"+0 XP", " XP"}) EXPECT_FALSE(showsText(*m, xpText));
  ASSERT_TRUE(pressOk(*m));
  EXPECT_DOUBLE_EQ(money.getNumber(), 0);
  EXPECT_DOUBLE_EQ(stars.getNumber(), 0);
  EXPECT_EQ(level.getXp(), 0);
  EXPECT_EQ(burst->numChildren(), 0);
  EXPECT_TRUE(m->isFullyComplete());
}

TEST_F(ChainTest, AStarsPrizeFliesFromTheRow) {
  board.changeValue("maxBusinessLevel", 2);
  auto m = levelChain();
  m->create();
  show(m);
  ASSERT_TRUE(pressOk(*m));
  EXPECT_GT(burst->numChildren(), 0);
}

// The launch condition is separate from the stage targets, even though both watch the same value
// here. 6 is too low, 7 announces the mission, and 8 must not announce it again.
TEST_F(ChainTest, ALaunchConditionHoldsBackTheChainUntilItsValueArrives) {
  auto m = levelChain();
  m->setLaunchCondition("maxBusinessLevel", 7, ">=");
  Events e;
  count(*m, e);
  EXPECT_FALSE(m->isCanBeCreated());
  m->onStart();
  board.changeValue("maxBusinessLevel", 6);
  EXPECT_EQ(e.ready, 0);
  board.changeValue("maxBusinessLevel", 7);
  board.changeValue("maxBusinessLevel", 8);
  EXPECT_EQ(e.ready, 1);
  EXPECT_TRUE(m->isCanBeCreated());
  // Being ready does not start the chain: nobody has called create(), so the saved stage is still
  // 0.
  EXPECT_TRUE(m->getDataArray().sameAs(platform::StoreList{0.0, false, true}));
}

TEST_F(ChainTest, ALaunchAlreadyHeldAtStartIsAnnouncedAtOnce) {
  board.changeValue("woodForAllTime", 15);
  auto m = levelChain();
  m->setLaunchCondition("woodForAllTime", 15, ">=");
  Events e;
  count(*m, e);
  // The value arrived before the mission began to listen, so no later change would announce it;
  // onStart() has to check the condition itself.
  m->onStart();
  EXPECT_EQ(e.ready, 1);
}

TEST_F(ChainTest, ASecondCreateFails) {
  auto m = levelChain();
  m->create();
  try {
    m->create();
    // FAIL() returns from the test without throwing, so reaching this line is reported as a
    // failure and is not caught below.
    FAIL() << "no error";
  } catch (const std::logic_error& err) {
    // The message is compared byte for byte, so this source and the one that throws must keep the
    // same text encoding.
    EXPECT_EQ(std::string(err.what()), "create() вызывается дважды. Id: mmcr_max_0");
  }
}

TEST_F(ChainTest, ARestoredStageIsEnteredAndAMissingArrayKeepsTheDefaults) {
  auto m = levelChain();
  // An empty value stands for a save without this mission and leaves the starting state as it is.
  m->setDataArray({});
  EXPECT_TRUE(m->getDataArray().sameAs(platform::StoreList{0.0, false, true}));
  // A list with only the stage is enough: 2 is entered directly, without completing or paying the
  // stages before it, and is shown to the player as number 3.
  m->setDataArray(platform::StoreList{2.0});
  m->create();
  EXPECT_EQ(m->getStage(), 2);
  EXPECT_EQ(m->titleText(), "GOOD BUSINESS 3");
  // A damaged stage never reaches past the chain.
  auto damaged = levelChain();
  // 99 lies past the three stages, so create() treats the chain as finished and asks for its
  // removal instead of looking up a target that does not exist.
  damaged->setDataArray(platform::StoreList{99.0, false, true});
  Events e;
  count(*damaged, e);
  damaged->create();
  EXPECT_TRUE(damaged->isFullyComplete());
  EXPECT_EQ(e.remove, 1);
}

class OneShotTest : public MissionWorld {
 protected:
  // Builds a mission on money without a level object, so it has nothing to pay XP into.
  std::shared_ptr<SimpleMission> moneyMission(double target, double prize, int prizeStars) {
    auto m = std::make_shared<SimpleMission>("em1", 255, money, stars, board, *banners, *burst);
    m->setTexts("Thousander", "Earn one thousand dollars.",
                MissionAssets::picture("iMissionBusinessman1K"), 0x63BD21);
    m->setPrize(prize, prizeStars);
    m->addTarget(Mission::MONEY_TARGET, target, ">=");
    return m;
  }
};

TEST_F(OneShotTest, MoneyReachingTheTargetCompletesAndOkPaysOnce) {
  auto m = moneyMission(1000, 1500, 1);
  Events e;
  count(*m, e);
  m->create();
  show(m);
  // 999 stays one below the target, and the next dollar meets it exactly, as "at least" includes
  // equality.
  money.addSome(999);
  EXPECT_FALSE(m->isCompleted());
  money.addSome(1);
  EXPECT_TRUE(m->isPrizeAwaits());
  EXPECT_EQ(e.complete, 1);
  EXPECT_EQ(bannerTitles(), std::vector<std::string>{"Thousander"});
  // Money keeps coming in while the prize waits. The mission must not complete a second time, and
  // the total after Ok is 1000 + 5000 + 1500 = 7500.
  money.addSome(5000);
  EXPECT_EQ(e.complete, 1);

  ASSERT_TRUE(pressOk(*m));
  EXPECT_DOUBLE_EQ(money.getNumber(), 7500);
  EXPECT_DOUBLE_EQ(stars.getNumber(), 1);
  EXPECT_EQ(e.prize, 1);
  EXPECT_EQ(m->getOkButton(), nullptr);
  EXPECT_TRUE(m->getDataArray().sameAs(platform::StoreList{true, true}));
}

TEST_F(OneShotTest, ARestoredMissionShowsItsSavedState) {
  struct Case {
    bool completed, received, okShown;
  };
  // The Ok button belongs only to a mission completed but not yet paid. Restoring a completed one
  // must not repeat its event or its banner, since the player saw both before saving.
  for (const auto& c :
       {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
    auto m = moneyMission(1000, 1500, 1);
    m->setDataArray(platform::StoreList{c.completed, c.received});
    Events e;
    count(*m, e);
    m->create();
    EXPECT_EQ(m->getOkButton() != nullptr, c.okShown) << c.completed << c.received;
    EXPECT_EQ(m->isPrizeAwaits(), c.completed && !c.received);
    EXPECT_EQ(e.complete, 0);
  }
  EXPECT_EQ(banners->queueLength(), 0);
}

TEST_F(OneShotTest, ABoardTargetMetAtCreationCompletesThere) {
  // The place is published before create(), so no later change arrives and creation itself must
  // compare. An unpublished place would read 0 and satisfy "at most 5" too.
  board.changeValue("playerPlaceInVorbisTop", 3);
  auto m = std::make_shared<SimpleMission>("em5_2", 255, money, stars, board, *banners, *burst);
  m->setTexts("Take a TOP-5", "d", nullptr, 0x49BF3B);
  m->setPrize(4.5e7, 12);
  m->addTarget("playerPlaceInVorbisTop", 5, "<=");
  m->create();
  EXPECT_TRUE(m->isPrizeAwaits());
  EXPECT_EQ(banners->queueLength(), 1);
}

TEST_F(OneShotTest, PrizeMoneyIsWrittenWholeBelowAMillion) {
  struct Case {
    double prize;
    const char* shown;
  };
  for (const auto& c : {Case{48500, "$ 48,500"}, Case{1500000, "$ 1.5 M"}}) {
    // The huge target keeps the mission unfinished, so only the written prize is tested. Unlike a
    // chain, which shows 1500 as "$ 1.5 K", a one-off mission shortens amounts only from a million
    // up.
    auto m = moneyMission(1e12, c.prize, 3);
    m->create();
    EXPECT_TRUE(showsText(*m, c.shown)) << c.shown;
  }
}

TEST_F(OneShotTest, XpIsPaidOnlyWithALevelObject) {
  auto m = std::make_shared<SimpleMission>("x", 255, money, stars, board, *banners, *burst, &level);
  m->setTexts("t", "d", nullptr, 0);
  // Money and stars are zero, so the 30 XP is the only prize and Ok must still pay it.
  m->setPrize(0, 0, 30);
  m->addTarget("flag", 1, "==");
  board.changeValue("flag", 1);
  m->create();
  show(m);
  ASSERT_TRUE(pressOk(*m));
  EXPECT_EQ(level.getXp(), 30);
}

}  // namespace
}  // namespace missiontest
