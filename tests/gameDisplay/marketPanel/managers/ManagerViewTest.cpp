// The hiring cards: their three forms, the Hire button's colours, hiring and the workplace band.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/storageSystem/Data.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "gameDisplay/ManagerWorld.h"
#include "gameDisplay/marketPanel/managers/ManagerView.h"

using gameDisplay::marketPanel::managers::ManagerView;

namespace {

// Drives the hiring cards against the managers, businesses, money and grid that ManagerWorld
// supplies. A test sets the money, calls startAndShow, then reads a card through card(i) and
// presses its button with tapButton(i). Where saved state has to arrive between building and
// starting, the test runs those steps itself.
class ManagerViewTest : public managertest::ManagerWorld {
 protected:
  // The managers tab as the market page builds it: one card per manager in a list.
  void build() {
    list = std::make_shared<engine::ui::stackScroll::StackScroll>(h.velora().juggler(), 243, 440);
    list->setPosition(30, 60);
    // The list takes the grid's own index, which places it just under the grid, so a grid opened
    // by Assign lies over the cards and gets the taps.
    h.stage().addChildAt(list, h.stage().getChildIndex(grid.get()));
    for (auto& m : managers.getManagers()) {
      auto card = std::make_shared<ManagerView>(*m, 243, *grid, money, sound);
      list->addItem(card);
      // The cards are kept in the order of getManagers, so card(i) and manager(i) speak of the
      // same manager throughout the tests.
      cards.push_back(card);
    }
  }
  // The cards exist before the world starts, and every card gets onStart before the first onShow.
  // Following the money and the level begins with onShow, so a test that skips it sees a card that
  // doesn't react.
  void startAndShow() {
    build();
    start();
    for (auto& c : cards) c->onStart();
    for (auto& c : cards) c->onShow();
  }
  // The checked at() throws on a wrong index, so a mistake fails the test instead of reading past
  // the end.
  ManagerView& card(int i) { return *cards.at(i); }
  void tapButton(int i) { h.tap(card(i).getButton()); }
  static double textWidth(const velora::TextField& tf) { return tf.textBounds().width; }

  std::shared_ptr<engine::ui::stackScroll::StackScroll> list;
  std::vector<std::shared_ptr<ManagerView>> cards;
};

}  // namespace

TEST_F(ManagerViewTest, ANewGameOffersTheFirstThreeManagersAndLocksTheOthersByLevel) {
  startAndShow();
  const char* prices[] = {"$ 2,000", "$ 3,500", "$ 5,200"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(card(i).showsManagerLayer());
    EXPECT_FALSE(card(i).getLockLayer().visible());
    EXPECT_EQ(card(i).getBandText().text(), prices[i]);
    EXPECT_EQ(card(i).getButton().getLabel().text(), "Hire");
  }
  const int levels[] = {2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8};
  // The level table starts at the fourth card, hence the shift by three: card 3 reads levels[0],
  // which is 2, and card 14 reads levels[11], which is 8.
  for (int i = 3; i < 15; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(card(i).showsManagerLayer());
    EXPECT_TRUE(card(i).getLockLayer().visible());
    EXPECT_EQ(card(i).getLevelText().text(), std::to_string(levels[i - 3]));
  }
  // From a million on: three digits and the suffix.
  EXPECT_EQ(card(3).getBandText().text(), "$ 95 M");
  // Larger amounts keep three digits too, with a decimal where needed. The price band is filled in
  // on a locked card as well.
  EXPECT_EQ(card(9).getBandText().text(), "$ 12.4 Q");
  EXPECT_DOUBLE_EQ(card(0).getHeight(), 90);
}

// The level rises after onShow and no card is shown again, so the switch has to come from the
// card's own following of the level. Cards 3 and 4 need level 2; card 5 needs level 3 and stays
// locked, which shows that each card compares with its own manager's level.
TEST_F(ManagerViewTest, ReachingAManagersLevelSwitchesItsCardAtOnceWhileShown) {
  startAndShow();
  levelUpTo(2);
  EXPECT_TRUE(card(3).showsManagerLayer());
  EXPECT_TRUE(card(4).showsManagerLayer());
  EXPECT_FALSE(card(5).showsManagerLayer());
  // Already coloured by the money it follows: far too little for 95 M.
  EXPECT_EQ(card(3).getButton().getBackColor(), ManagerView::LIGHT_GREY);
}

// Walks the money across the cost of 2,000 from both sides without showing the card again. The
// comparison includes equality: 1999 is too little, 2000 is enough.
TEST_F(ManagerViewTest, TheHireButtonTurnsDarkTheMomentTheMoneyReachesTheCost) {
  money.setNumber(1999);
  startAndShow();
  auto& b = card(0).getButton();
  EXPECT_EQ(b.getBackColor(), ManagerView::LIGHT_GREY);
  EXPECT_EQ(b.getLabel().color(), ManagerView::DARK_GREY);
  // A tap on the light grey button does nothing: no hire, no sound.
  tapButton(0);
  EXPECT_TRUE(manager(0).isLocked());
  EXPECT_DOUBLE_EQ(money.getNumber(), 1999);
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(b.getLabel().text(), "Hire");

  money.setNumber(2000);
  EXPECT_EQ(b.getBackColor(), ManagerView::DARK_GREY);
  EXPECT_EQ(b.getLabel().color(), 0xFFFFFFu);
  // Half a unit short is still short. A comparison on rounded money would take 1999.5 for 2000 and
  // leave the button dark.
  money.setNumber(1999.5);
  EXPECT_EQ(b.getBackColor(), ManagerView::LIGHT_GREY);
}

// Hiding ends the following, so a change made meanwhile leaves the old colour in place. The next
// onShow must therefore read the present money itself and not wait for another change.
TEST_F(ManagerViewTest, TheCardFollowsTheMoneyOnlyWhileShown) {
  money.setNumber(0);
  startAndShow();
  for (auto& c : cards) c->onHide();
  money.setNumber(1e6);
  EXPECT_EQ(card(0).getButton().getBackColor(), ManagerView::LIGHT_GREY);
  card(0).onShow();
  EXPECT_EQ(card(0).getButton().getBackColor(), ManagerView::DARK_GREY);
}

TEST_F(ManagerViewTest, HiringWithExactlyTheCostShowsUnemployedAndAssign) {
  money.setNumber(2000);
  startAndShow();
  tapButton(0);
  EXPECT_FALSE(manager(0).isLocked());
  EXPECT_DOUBLE_EQ(money.getNumber(), 0);
  EXPECT_EQ(sounds(), std::vector<std::string>{fileOf(gameDisplay::SoundsNames::CASH_REGISTER)});
  const auto& band = card(0).getBandText();
  EXPECT_EQ(band.text(), "Unemployed");
  // Black at half strength marks a hired manager without a workplace; a business name is drawn in
  // full white instead, as the next test checks.
  EXPECT_EQ(band.color(), 0x000000u);
  EXPECT_DOUBLE_EQ(band.alpha(), 0.5);
  EXPECT_NE(band.parent(), nullptr);
  auto& b = card(0).getButton();
  EXPECT_EQ(b.getLabel().text(), "Assign");
  EXPECT_EQ(b.getBackColor(), ManagerView::DARK_GREY);
  EXPECT_EQ(b.getLabel().color(), 0xFFFFFFu);
  // Hired: the money no longer colours the button.
  money.setNumber(0);
  EXPECT_EQ(b.getBackColor(), ManagerView::DARK_GREY);
}

TEST_F(ManagerViewTest, AssignOpensTheGridWithTheManagerAndTheBandFollowsTheWorkplace) {
  money.setNumber(2000);
  startAndShow();
  tapButton(0);
  // The first tap hired the manager and spent the 2,000. The same button now reads Assign, so this
  // second tap opens the grid and costs nothing.
  tapButton(0);
  EXPECT_EQ(sounds().back(), fileOf(gameDisplay::SoundsNames::MANAGER_APPOINT_BUTTON));
  EXPECT_TRUE(grid->visible());
  EXPECT_EQ(grid->getManager(), &manager(0));
  h.tap(grid->getBusinessViews().at(0)->getButton());
  EXPECT_FALSE(grid->visible());

  const auto& band = card(0).getBandText();
  // A name may fill at most four fifths of the band's width.
  const double room = card(0).getBandRect().width * 0.8;
  business(0).changeName("Bob");
  EXPECT_EQ(band.text(), "Bob");
  EXPECT_EQ(band.color(), 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(band.alpha(), 1);

  // A long name loses one character at a time until it fits.
  const std::string name = "Extraordinary Burgers";
  business(0).changeName(name);
  // The exact cut depends on the font, so the test doesn't fix the text. It checks that what stays
  // is a beginning of the name, that it fits with its two dots, and that one more character would
  // not.
  const std::string shown = band.text();
  ASSERT_GE(shown.size(), 3u);
  ASSERT_EQ(shown.substr(shown.size() - 2), "..");
  const std::string kept = shown.substr(0, shown.size() - 2);
  EXPECT_EQ(name.substr(0, kept.size()), kept);
  EXPECT_LE(textWidth(band), room);
  // The probe holds the text one character longer, in the band's own font and size. Wrapping is
  // off so that the whole text is measured as a single line.
  velora::TextField probe(100, 18, name.substr(0, kept.size() + 1) + "..", band.fontName(),
                          band.fontSize());
  probe.setWordWrap(false);
  EXPECT_GT(textWidth(probe), room);
}

// Manager 0 moves from business 0 into business 1 and pushes manager 1 out. Two cards have to
// change from one choice: the moved manager's card takes the name B, and the displaced manager's
// card falls back to Unemployed although nobody touched it.
TEST_F(ManagerViewTest, BothCardsFollowAManagerMovedIntoAnotherManagersBusiness) {
  unlock(1);
  hire(0);
  hire(1);
  startAndShow();
  business(0).changeName("A");
  business(1).changeName("B");
  business(0).setManager(&manager(0));
  business(1).setManager(&manager(1));
  // The grid is given its manager directly, in place of a tap on Assign.
  grid->setManager(&manager(0));
  grid->show();
  h.tap(grid->getBusinessViews().at(1)->getButton());
  EXPECT_EQ(card(0).getBandText().text(), "B");
  EXPECT_EQ(card(1).getBandText().text(), "Unemployed");
}

// The cards are built before the save is read, so they can't settle their form when constructed.
// Restoring and appointing come before start and onStart, and the cards pick up the result from
// there.
TEST_F(ManagerViewTest, AManagerHiredInAnEarlierRunShowsTheHiredFormFromTheStart) {
  build();
  engine::storageSystem::Data saved("n1_2");
  // The stored false leaves manager 2 hired. Managers without an entry keep their starting state,
  // which is why card 1 still offers Hire.
  saved.putArray("smidt", platform::StoreList{false});
  managers.onRestore(saved);
  business(0).setManager(&manager(2));
  business(0).changeName("Grill");
  start();
  for (auto& c : cards) c->onStart();
  for (auto& c : cards) c->onShow();
  EXPECT_EQ(card(2).getButton().getLabel().text(), "Assign");
  EXPECT_EQ(card(2).getBandText().text(), "Grill");
  EXPECT_EQ(card(1).getButton().getLabel().text(), "Hire");
}

// The measuring function is passed in, so the cutting rule can be checked without a font.
TEST(ManagerViewFit, CutsOneCharacterAtATimeUntilTheTextFits) {
  // One unit per character.
  auto measure = [](const std::string& s) {
    double n = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a Cyrillic
    // letter of two bytes measures one unit.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
  };
  struct Case {
    const char* text;
    double room;
    const char* shown;
  };
  // Burgers in a room of 6 measures 7 and is too wide. Burger.. takes 8, Burge.. takes 7, and
  // Burg.. takes 6 and is kept. The dots count towards the width, so the first cut makes the text
  // longer.
  const Case cases[] = {
      {"Burgers", 7, "Burgers"},  // fits exactly
      {"Burgers", 6, "Burg.."},   {"Burgers", 5, "Bur.."},
      {"Burgers", 2, ".."},       {"Burgers", 1, ".."},  // never less than the dots
      {"Бургерная", 6, "Бург.."},                        // letters, not bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " in " << c.room);
    EXPECT_EQ(ManagerView::fitWithDots(c.text, c.room, measure), c.shown);
  }
}
