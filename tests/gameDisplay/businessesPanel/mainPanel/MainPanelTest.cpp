// The main panel: buying and opening the venture cards, the 10 s rotation of their statistics,
// the strip, the background that follows the list, and the saved lock flags.
#include <gtest/gtest.h>

#include "AppStrings.h"
#include "engine/utils/LargeNumbers.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/businessesPanel/mainPanel/MainPanel.h"
#include "gameDisplay/businessesPanel/mainPanel/MainPanelFixture.h"
#include "gameDisplay/businessesPanel/mainPanel/miniGameCard/MiningCard.h"
#include "gameDisplay/businessesPanel/mainPanel/miniGameCard/PyramidCard.h"

namespace mainPanelTest {
namespace {

using gameDisplay::SoundsNames;
using gameDisplay::businessesPanel::mainPanel::miniGameCard::MiningCard;
using gameDisplay::businessesPanel::mainPanel::miniGameCard::PyramidCard;
using platform::StoreList;
using platform::StoreValue;

// Card purchases go through the shared star counter, while openings and sounds are recorded in
// lists. A test can therefore tell a tap that bought a card from one that opened it.
class MainPanelTest : public MainPanelFixture {};

// The saved lock flags: 1 locked, 0 bought, -1 for an entry that is no [Boolean].
std::vector<int> flags(const StoreValue& saved) {
  // The result keeps one number per saved entry, in list order. A value that is no list gives an
  // empty vector, so it can't be mistaken for three locked cards.
  std::vector<int> out;
  if (const auto* l = saved.list())
    for (const auto& e : *l) {
      const auto* entry = e.list();
      // The entry must be a list of exactly one Boolean. An empty list, a longer one or a number
      // leaves the pointer null and yields -1, so comparing with 0 and 1 also checks the saved
      // shape.
      const bool* b = entry && entry->size() == 1 ? (*entry)[0].boolean() : nullptr;
      out.push_back(b ? *b : -1);
    }
  return out;
}

TEST_F(MainPanelTest, ANewGameShowsTheThreeCardsLockedAtTheirPricesWithTheRotationUnderTheCovers) {
  build().onStart();
  // The prices follow the card order of the panel; the card at index 1 is the mining card, which
  // the next test buys for 45.
  const int prices[] = {35, 45, 65};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto& c = *panel->getCards()[i];
    EXPECT_TRUE(c.isLocked());
    ASSERT_NE(c.getLockLayout(), nullptr);
    EXPECT_EQ(c.getPriceField()->text(), std::to_string(prices[i]));
  }
  // The first statistic is already on the plank under the cover.
  seconds(1);
  EXPECT_EQ(plankTitle(PYRAMID), AppStrings::wins.toString());
  EXPECT_EQ(plankTitle(MINING), AppStrings::cryptoName1.toString());
  EXPECT_EQ(plankTitle(FILMS), AppStrings::filmCardPlankDefTitle.toString());
  EXPECT_EQ(plankValue(FILMS), "365");
  // An untouched panel already saves three well-formed entries, so a save made before the first
  // purchase restores to the same state.
  EXPECT_EQ(flags(panel->getDataArray()), (std::vector<int>{1, 1, 1}));
}

TEST_F(MainPanelTest, ExactlyTheCryptoPriceBuysTheCardWithoutOpeningItAndTheNextTapOpensIt) {
  build().onStart();
  // One star short of 45: the refused tap must leave the lock, the counter and the sound list as
  // they were.
  stars.setNumber(44);
  tapCard(MINING);
  EXPECT_TRUE(card(MINING).isLocked());
  EXPECT_EQ(stars.getNumber(), 44);
  EXPECT_TRUE(sounds.empty());

  stars.setNumber(45);
  // The exact price is enough and brings the counter to 0. The list of openings stays empty,
  // because the tap that buys must not also count as the tap that opens.
  tapCard(MINING);
  EXPECT_FALSE(card(MINING).isLocked());
  EXPECT_EQ(card(MINING).getLockLayout(), nullptr);
  EXPECT_EQ(stars.getNumber(), 0);
  EXPECT_EQ(sounds, std::vector<std::string>{SoundsNames::MINIGAME_UNLOCK});
  EXPECT_TRUE(opened.empty());

  tapCard(MINING);
  EXPECT_EQ(opened, std::vector<std::string>{"mining"});
  EXPECT_EQ(stars.getNumber(), 0);
  // Still one sound after two successful taps: it came from the purchase, and opening the card
  // adds none to the list.
  EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(MainPanelTest, ThePyramidCardCyclesItsThreeStatisticsEveryTenSecondsFromTheStart) {
  build().onStart();
  // Each change takes half a second to slide in: look one second after it began.
  seconds(1);
  EXPECT_EQ(plankTitle(PYRAMID), AppStrings::wins.toString());
  EXPECT_EQ(plankValue(PYRAMID), "0 %");
  // The checks run one second behind the changes. The changes begin at 0, 10, 20, 30 s and so on,
  // and the looks fall at 1, 11, 21 and 31 s, when the half-second slide is over.
  seconds(10);
  EXPECT_EQ(plankTitle(PYRAMID), AppStrings::averageBid.toString());
  EXPECT_EQ(plankValue(PYRAMID), "0 %");
  seconds(10);
  EXPECT_EQ(plankTitle(PYRAMID), AppStrings::averageMult.toString());
  EXPECT_EQ(plankValue(PYRAMID), "x0");
  // A played game shows at the next round.
  stats["wins"] = 66.5;
  stats["bid"] = 24.49;
  seconds(10);
  EXPECT_EQ(plankTitle(PYRAMID), AppStrings::wins.toString());
  // The new numbers were set at 21 s and are read when their own statistic comes round, at 30 and
  // 40 s. Percentages are rounded to whole numbers: 66.5 gives 67 and 24.49 gives 24.
  EXPECT_EQ(plankValue(PYRAMID), "67 %");
  seconds(10);
  EXPECT_EQ(plankValue(PYRAMID), "24 %");
  // Just short of the next rotation nothing has changed.
  seconds(8.9);
  EXPECT_EQ(plankTitle(PYRAMID), AppStrings::averageBid.toString());
  // The clock stood at 49.9 s, just before the change due at 50 s. It now reaches 50.5 s, when the
  // slide has run its half second and the third title can be read.
  seconds(0.6);
  EXPECT_EQ(plankTitle(PYRAMID), AppStrings::averageMult.toString());
}

TEST_F(MainPanelTest, TheCryptoCardShowsGainsWithAPlusLossesWithAMinusAndAnEmptyContractAsZero) {
  stats["giga"] = 1500;
  stats["tera"] = -2'000'000;
  build().onStart();
  seconds(1);
  // No value was set for the first contract, so it reads as a plain zero without a sign.
  EXPECT_EQ(plankValue(MINING), "0");
  seconds(10);
  EXPECT_EQ(plankTitle(MINING), AppStrings::cryptoName2.toString());
  // The formatter writes no plus of its own, so the card puts one before a gain. For the loss
  // below, the minus comes with the formatted number and nothing is added.
  EXPECT_EQ(plankValue(MINING), "+" + engine::utils::LargeNumbers::getLargeString(1500));
  seconds(10);
  EXPECT_EQ(plankTitle(MINING), AppStrings::cryptoName3.toString());
  EXPECT_EQ(plankValue(MINING).front(), '-');
  EXPECT_EQ(plankValue(MINING), engine::utils::LargeNumbers::getLargeString(-2'000'000));
  seconds(10);
  EXPECT_EQ(plankTitle(MINING), AppStrings::cryptoName1.toString());
}

TEST_F(MainPanelTest, APlankChangeSlidesTheNewValueInOverHalfASecond) {
  stats["byte"] = 7;
  build().onStart();
  // Mid-way the old plank is leaving and the new one arriving from the right.
  seconds(0.25);
  // At 0.25 s the slide is half done and no value can be read yet. At 0.75 s it has ended, and the
  // current plank must be fully opaque.
  EXPECT_EQ(plankValue(MINING), "");
  seconds(0.5);
  EXPECT_EQ(plankValue(MINING), "+7");
  EXPECT_DOUBLE_EQ(card(MINING).getCurPlank().alpha(), 1);
}

TEST(PyramidCardText, TheMultiplierIsWrittenToOneDecimalInItsShortestForm) {
  // Halves round up and a trailing zero is dropped: 1.25 gives 1.3, while 3.96 rounds to 4.0 and
  // is written as 4. The value 1.25 is exact in binary, so a formatter that rounds ties to even
  // would give x1.2 and fail here.
  const std::pair<double, const char*> cases[] = {{0, "x0"},      {2, "x2"},    {1.25, "x1.3"},
                                                  {1.24, "x1.2"}, {3.96, "x4"}, {10.05, "x10.1"}};
  for (const auto& [m, text] : cases) EXPECT_EQ(PyramidCard::multiplierText(m), text) << m;
}

TEST_F(MainPanelTest, ADragAcrossTheStripMovesItWithoutOpeningACardAndStopsAtBothEnds) {
  build().onStart();
  // The card is bought first because a locked card would not open anyway, and the empty list of
  // openings would then prove nothing about the drag.
  stars.setNumber(200);
  tapCard(MINING);
  ASSERT_FALSE(card(MINING).isLocked());
  auto& layer = panel->getStrip().getItemLayer();
  const double start = layer.x();
  // The strip starts centred, with half of its overhang hidden on each side. Its offset may run
  // from width - right, where the last card touches the right edge, up to 0, where the first card
  // touches the left edge.
  const double width = W - 16, right = panel->getStrip().getLastItemRightX();
  EXPECT_DOUBLE_EQ(start, (width - right) / 2);

  const velora::Point p = faceCentre(MINING);
  down(p.x, p.y);
  moveTo(p.x - 30, p.y);
  moveTo(p.x - 60, p.y);
  up(p.x - 60, p.y);
  // The layer follows the finger one to one. The check holds only while at least 60 units are
  // hidden on the right, so the overhang must be 120 or more; narrower cards would make the strip
  // stop early.
  EXPECT_DOUBLE_EQ(layer.x(), start - 60);
  EXPECT_TRUE(opened.empty());

  // Far past the right end, then far past the left end.
  down(250, p.y);
  moveTo(50, p.y);
  moveTo(-250, p.y);
  up(-250, p.y);
  EXPECT_DOUBLE_EQ(layer.x(), width - right);
  down(10, p.y);
  moveTo(290, p.y);
  moveTo(600, p.y);
  up(600, p.y);
  EXPECT_DOUBLE_EQ(layer.x(), 0);
  EXPECT_TRUE(opened.empty());
}

TEST_F(MainPanelTest, TheBackgroundFollowsTheListAtATwoThirdsSpeedOnlyWhenTheListSpansTheCanvas) {
  build(true).onStart();
  ASSERT_NE(panel->background(), nullptr);
  EXPECT_DOUBLE_EQ(panel->background()->y(), 0);
  // Scrolling the list moves the row that holds the panel, and the two seconds let that movement
  // settle before positions are read.
  list->setPosition(1);
  seconds(2);
  const double rowY = panel->parent()->y();
  // With the row still at 0 the next check would hold without any following, so the test stops
  // here if the list did not scroll.
  ASSERT_LT(rowY, 0);
  // The background is shifted back by a third of the row's movement. With the row at -300 it sits
  // at 100 inside the panel, a net movement of -200, which is two thirds.
  EXPECT_DOUBLE_EQ(panel->background()->y(), -rowY / 3);
}

TEST_F(MainPanelTest, ANarrowerListGivesNoBackgroundAndNoFollowing) {
  build(false, 260).onStart();
  EXPECT_EQ(panel->background(), nullptr);
  list->setPosition(1);
  seconds(2);
  // Without a background the panel must not listen to the list at all, so scrolling costs nothing
  // here.
  EXPECT_FALSE(list->hasEventListener(engine::ui::stackScroll::StackScroll::POSITIONS_CHANGED));
}

TEST_F(MainPanelTest, TheLockFlagsAreRestoredByPositionAndMissingOrOddEntriesStayLocked) {
  struct Case {
    const char* name;
    StoreValue saved;
    bool locked[3];
  };
  // Flags are matched by index, so a short list leaves the remaining cards locked. An entry
  // unlocks a card only if it holds the Boolean false; an empty entry or a number such as 1.0
  // counts as locked.
  const Case cases[] = {
      {"none", StoreValue(), {true, true, true}},
      {"not a list", StoreValue(3.0), {true, true, true}},
      {"all bought",
       StoreList{StoreList{false}, StoreList{false}, StoreList{false}},
       {false, false, false}},
      {"two entries", StoreList{StoreList{false}, StoreList{true}}, {false, true, true}},
      {"empty and odd entries",
       StoreList{StoreList{}, StoreList{1.0}, StoreList{false}},
       {true, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    build();
    // The flags go in before the start, in the same order as a restored game.
    panel->setDataArray(c.saved);
    panel->onStart();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(panel->getCards()[i]->isLocked(), c.locked[i]) << i;
      EXPECT_EQ(panel->getCards()[i]->getLockLayout() != nullptr, c.locked[i]) << i;
    }
    // Saving again gives three proper Boolean entries even where the input was missing or odd: the
    // last case comes back as 1, 1, 0.
    EXPECT_EQ(flags(panel->getDataArray()),
              (std::vector<int>{c.locked[0], c.locked[1], c.locked[2]}));
    panel->onStop();
    // The next pass builds its own list and panel, so the old ones are stopped and taken off the
    // stage first.
    list->removeFromParent();
  }
}

TEST_F(MainPanelTest, ARestoredUnlockedCardOpensAtTheFirstTap) {
  build();
  // Only the middle entry is false, which is the mining card. Its first tap must open it, where on
  // a new game that tap would have tried to buy it.
  panel->setDataArray(StoreList{StoreList{true}, StoreList{false}, StoreList{true}});
  panel->onStart();
  tapCard(MINING);
  EXPECT_EQ(opened, std::vector<std::string>{"mining"});
}

}  // namespace
}  // namespace mainPanelTest
