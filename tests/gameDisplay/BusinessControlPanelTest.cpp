/*
 * Drives the card of one business through its text helpers, its figures, its pooled upgrade rows
 * and its rename mode, then once inside the booted game. Most tests fill the card with a business,
 * show it, change that business or tap and type, and read the texts on display. Filling and
 * showing are separate steps, so a card can also follow its business while hidden. The text table
 * is shared by the whole process, so tests that change the language put it back.
 */
#include <gtest/gtest.h>

#include "gameDisplay/Business.h"
#include "gameDisplay/BusinessControlPanel.h"
#include "gameDisplay/BusinessIds.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/TopPanel.h"
#include "gameDisplay/businessControlPanel/AttributeView.h"
#include "gameDisplay/businessControlPanel/DescriptionView.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "gameDisplay/upgrades/CardWorld.h"
#include "support/GameHarness.h"
#include "velora/Stage.h"

namespace {

using gameDisplay::BusinessControlPanel;
using gameDisplay::BusinessIds;

// The text table in English, for the figures' words.
class BusinessControlPanelTexts : public ::testing::Test {
 protected:
  BusinessControlPanelTexts() {
    // From a fresh table, whatever language an earlier test left.
    engine::appStringsSystem::AppStringsControl::resetForTests();
    // The expected words are English, so the table must be filled before a text is asked for.
    engine::appStringsSystem::AppStringsControl::init(AppStrings::aLangs);
  }
  ~BusinessControlPanelTexts() override {
    engine::appStringsSystem::AppStringsControl::resetForTests();
  }
};

TEST_F(BusinessControlPanelTexts, TimeIsMinutesThenRoundedSeconds) {
  struct Case {
    double seconds;
    const char* text;
  };
  // From a minute up the seconds are whole: 119.6 leaves 59.6 after one minute, shown as 60 and
  // not carried over. Below a minute up to two decimals are kept and trailing zeros dropped, so
  // 59.996 becomes 60 and 0.004 becomes 0. There are no hours, and a zero seconds part is still
  // written.
  const Case cases[] = {
      {119.6, "1 min 60 sec"},  // the seconds are rounded after the minutes are taken
      {59.996, "60 sec"},      {12.345, "12.35 sec"}, {65, "1 min 5 sec"},
      {2.5, "2.5 sec"},        {3, "3 sec"},          {0.004, "0 sec"},
      {3600, "60 min 0 sec"},
  };
  for (const Case& c : cases) EXPECT_EQ(BusinessControlPanel::timeText(c.seconds), c.text);
}

TEST_F(BusinessControlPanelTexts, LongButtonLabelsKeepEightCharactersAndADot) {
  struct Case {
    const char* label;
    const char* shown;
  };
  // The limit counts characters, not bytes: "Estándar" has eight characters in nine UTF-8 bytes
  // and stays whole, as does the seven-letter Russian word in fourteen bytes. At nine characters
  // the label is cut to eight and the dot is added after them.
  const Case cases[] = {{"Rename", "Rename"},
                        {"Estándar", "Estándar"},
                        {"Renombrar", "Renombra."},
                        {"Сменить", "Сменить"},
                        {"Переименовать", "Переимен."}};
  for (const Case& c : cases) EXPECT_EQ(BusinessControlPanel::buttonLabel(c.label), c.shown);
}

class BusinessControlPanelTest : public cardtest::CardWorld {
 protected:
  void open(const std::string& id) {
    // The card takes its figures from the business here. Tests that need a fill without a change
    // of visibility call changeBusiness on its own.
    card->changeBusiness(byId(id));
    card->show();
  }
  gameDisplay::Business& burger() { return byId(BusinessIds::BURGER_BUSINESS); }
  // These read the text fields on the card, so the tests compare what a player sees and not the
  // business's numbers.
  std::string timeShown() const { return card->timeRow().valueText().text(); }
  std::string profitShown() const { return card->profitRow().valueText().text(); }
  std::string perSecondShown() const { return card->netProfitRow().valueText().text(); }
};

TEST_F(BusinessControlPanelTest, BuiltHiddenAndFilledForTheBurgerBusiness) {
  EXPECT_FALSE(card->visible());
  open(BusinessIds::BURGER_BUSINESS);
  EXPECT_TRUE(card->visible());
  EXPECT_EQ(card->nameText().text(), "BURGER COMPANY");
  EXPECT_EQ(card->managerText().text(), "No manager");
  EXPECT_EQ(timeShown(), "3 sec");
  EXPECT_EQ(profitShown(), "23 P");
  // 23 profit over 3 seconds is 7.67 per second. The card shows 7, so the fraction is dropped and
  // not rounded.
  EXPECT_EQ(perSecondShown(), "$ 7");
  EXPECT_EQ(card->renameButton().getLabel().text(), "Rename");
  EXPECT_EQ(card->defaultButton().getLabel().text(), "Default");
  EXPECT_EQ(card->upgradesTitle().text(), "UPGRADES");
  // The picture is the row's own texture, 70 wide.
  EXPECT_EQ(card->picture().texture(), panel->getBusinessPict(BusinessIds::BURGER_BUSINESS));
  EXPECT_DOUBLE_EQ(card->picture().width(), BusinessControlPanel::PICTURE_WIDTH);
  auto rows = listed();
  // One description row and seven upgrade rows, with the description first.
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0], &card->getDescription());
  EXPECT_EQ(card->getDescription().text().text(),
            "Upgrades change only one characterstic\nof business. Other do not change.");
  for (int i = 0; i < 7; ++i) EXPECT_EQ(rows[i + 1], &upgradeRow(i));
}

TEST_F(BusinessControlPanelTest, RowsArePooledAcrossBusinesses) {
  open(BusinessIds::FOOTBALL_BUSINESS);
  // A business without upgrades still lists the description, and no upgrade row has been created
  // yet.
  EXPECT_EQ(listed().size(), 1u);
  EXPECT_EQ(card->getUpgradeCards().size(), 0u);

  open(BusinessIds::SMARTPHONE_BUSINESS);
  auto rows = listed();
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0], &card->getDescription());
  EXPECT_EQ(card->getUpgradeCards().size(), 8u);
  EXPECT_EQ(upgradeRow(7).getUpgrade()->getId(), "id4_7");
  // The address is kept to prove later that the same row object comes back, not an equal new one.
  auto* eighth = card->getUpgradeCards()[7].get();

  // A shorter chain lets the spare row go without destroying it.
  open(BusinessIds::TIMBER_BUSINESS);
  // Four upgrades and the description are listed, while the pool still holds all eight rows. The
  // spare one is off the list but keeps its child, ready to be filled again.
  EXPECT_EQ(listed().size(), 5u);
  EXPECT_EQ(card->getUpgradeCards().size(), 8u);
  EXPECT_EQ(eighth->parent(), nullptr);
  EXPECT_EQ(eighth->numChildren(), 1);
  EXPECT_EQ(upgradeRow(0).getUpgrade()->getId(), "id2_0");

  open(BusinessIds::SMARTPHONE_BUSINESS);
  EXPECT_EQ(listed().size(), 9u);
  EXPECT_EQ(card->getUpgradeCards()[7].get(), eighth);
}

TEST_F(BusinessControlPanelTest, FollowsOnlyTheBusinessShownLast) {
  open(BusinessIds::BURGER_BUSINESS);
  auto& wood = byId(BusinessIds::WOOD_BUSINESS);
  // The card changes business while it stays visible. If it still listened to the burger business,
  // the changes below would alter the figures and raise a pop-up.
  card->changeBusiness(wood);
  const std::string profit = profitShown(), time = timeShown(), perSecond = perSecondShown();
  burger().increaseProfit(50);
  burger().decreaseTime(50);
  EXPECT_EQ(profitShown(), profit);
  EXPECT_EQ(timeShown(), time);
  EXPECT_EQ(perSecondShown(), perSecond);
  EXPECT_TRUE(shownPopUps().empty());
}

TEST_F(BusinessControlPanelTest, TimeChangeWhileShownPopsUpTheDifference) {
  open(BusinessIds::BURGER_BUSINESS);
  // Enough money for both upgrades, so a refused purchase can't be the reason that a figure stays
  // the same.
  money.setNumber(10000 + 1377000);
  tapRowOf(upgradeRow(0));
  // More profit per cycle: the figures follow, the time stays and nothing pops up.
  EXPECT_EQ(profitShown(), "24 P");
  EXPECT_TRUE(shownPopUps().empty());
  tapRowOf(upgradeRow(1));
  ASSERT_TRUE(upgradeRow(1).getUpgrade()->isBought());
  // 3 s × 0.9275 = 2.7825 s.
  EXPECT_EQ(timeShown(), "2.78 sec");
  // 2.7825 - 3 = -0.2175, shown as -0.22. Halving then gives 1.39125, and the second pop-up
  // measures from 2.7825 and not from the first 3 seconds.
  EXPECT_EQ(shownPopUps(), std::vector<std::string>{"-0.22 sec"});
  burger().decreaseTime(50);
  EXPECT_EQ(timeShown(), "1.39 sec");
  EXPECT_EQ(shownPopUps(), (std::vector<std::string>{"-0.22 sec", "-1.39 sec"}));
  // Each difference stands on the card's header all the way of its drift, clear of the time
  // value, so its sign shows, and of the manager's name.
  const velora::Rect value = card->timeRow().valueText().getBounds(nullptr);
  const velora::Rect manager = card->managerText().getBounds(nullptr);
  const velora::Rect face = card->cardFace().getBounds(nullptr);
  // Joins the drawn area of each line, moved to stage coordinates. A field's box can be larger
  // than its letters, and a box that overlaps would not mean that the text does.
  auto ink = [](const velora::TextField& tf) {
    velora::Rect r;
    const velora::Matrix m = tf.getTransformationMatrix(nullptr);
    for (const velora::Rect& line : tf.lineInkBounds()) r = r.united(m.transformRect(line));
    return r;
  };
  const velora::Rect name = ink(card->managerText());
  // The steps add up, so the pop-ups are looked at after 0, 700 and 1,400 ms of their drift.
  for (double ms : {0.0, 700.0, 700.0}) {
    h.advance(ms);
    for (auto& tf : popUpText->pool()) {
      // Pooled fields without a parent are not on display and have no place to check.
      if (!tf->parent()) continue;
      const velora::Rect shown = ink(*tf);
      EXPECT_GE(shown.x, face.x) << tf->text() << " at " << ms;
      EXPECT_LE(shown.right(), face.right()) << tf->text();
      EXPECT_LE(shown.bottom(), value.y) << tf->text();
      EXPECT_GE(shown.y, manager.y) << tf->text();
      EXPECT_GE(shown.x, name.right()) << tf->text();
    }
  }
}

TEST_F(BusinessControlPanelTest, WhileHiddenProfitFollowsButTimeMakesNoPopUp) {
  open(BusinessIds::BURGER_BUSINESS);
  card->hide();
  // Profit doubles from 23 to 46 and time halves from 3 to 1.5 seconds while the card is out of
  // sight.
  burger().increaseProfit(100);
  burger().decreaseTime(50);
  EXPECT_TRUE(shownPopUps().empty());
  card->show();
  EXPECT_EQ(profitShown(), "46 P");
  // The next fill takes the new time as its start.
  open(BusinessIds::BURGER_BUSINESS);
  EXPECT_EQ(timeShown(), "1.5 sec");
  burger().decreaseTime(50);
  // 1.5 halves to 0.75, so the difference is -0.75. Measured from the 3 seconds of the first fill
  // it would be -2.25.
  EXPECT_EQ(shownPopUps(), std::vector<std::string>{"-0.75 sec"});
}

TEST_F(BusinessControlPanelTest, ManagerLineNamesTheAppointedManager) {
  ASSERT_FALSE(managers.getManagers().empty());
  auto* manager = managers.getManagers()[0].get();
  // The manager is appointed before the card is filled, so this covers the fill and not a change
  // while shown.
  burger().setManager(manager);
  open(BusinessIds::BURGER_BUSINESS);
  EXPECT_EQ(card->managerText().text(), burger().getManagerName());
  // Guards the line above, which would also pass if both sides gave the text for no manager.
  EXPECT_NE(card->managerText().text(), "No manager");
}

TEST_F(BusinessControlPanelTest, TypingInRenameModeRenamesTheBusiness) {
  open(BusinessIds::BURGER_BUSINESS);
  tapRowOf(card->renameButton());
  ASSERT_TRUE(card->isRenaming());
  EXPECT_TRUE(card->isNameFrameShown());
  typeChar('a');
  typeChar('b');
  typeChar('1');
  // Digits and the hyphen are dropped, while letters, the space and the ampersand are taken.
  type(0, '-');
  // Editing starts from the capitals on the card, so the business's name becomes those capitals
  // plus the letters as typed. The card then shows the whole name in capitals.
  EXPECT_EQ(burger().getName(), "BURGER COMPANYab");
  EXPECT_EQ(card->nameText().text(), "BURGER COMPANYAB");
  typeChar(' ');
  typeChar('&');
  EXPECT_EQ(burger().getName(), "BURGER COMPANYab &");
}

TEST_F(BusinessControlPanelTest, ANameGrowingKeyByKeyStaysInItsRoomLeftOfTheCloseButton) {
  open(BusinessIds::BURGER_BUSINESS);
  tapRowOf(card->renameButton());
  const velora::TextField& name = card->nameText();
  const auto& close = card->closeButton();
  // The name starts with 14 characters, so the 26 keys from a to z bring it to 40. The room is
  // checked after each key, as a single step may be the one that overflows.
  for (char c = 'a'; burger().getName().size() < 40; c = c == 'z' ? 'a' : c + 1) {
    typeChar(c);
    SCOPED_TRACE(burger().getName());
    EXPECT_LE(name.x() + name.width(), close.x());
  }
  // Shortened again, it takes its full width back.
  for (int i = 0; i < 30; ++i) backspace();
  EXPECT_EQ(name.scaleX(), 1);
}

TEST_F(BusinessControlPanelTest, DeletingEveryCharacterBringsTheDefaultTitleBack) {
  open(BusinessIds::BURGER_BUSINESS);
  tapRowOf(card->renameButton());
  const std::size_t n = std::string("BURGER COMPANY").size();
  // Two presses more than the 14 characters, so deleting from an empty field is covered too.
  for (std::size_t i = 0; i < n + 2; ++i) backspace();
  EXPECT_EQ(card->nameText().text(), "");
  // The field stays empty while the business falls back to its title. The next key starts a new
  // name: the result is "Z", not the title with a Z behind it.
  EXPECT_EQ(burger().getName(), "Burger Company");
  typeChar('Z');
  EXPECT_EQ(burger().getName(), "Z");
}

TEST_F(BusinessControlPanelTest, KeysOutsideRenameModeAreIgnored) {
  open(BusinessIds::BURGER_BUSINESS);
  typeChar('a');
  EXPECT_EQ(burger().getName(), "Burger Company");
  // Rename toggles the mode; showing the card switches it off.
  tapRowOf(card->renameButton());
  // The second tap leaves the mode again, and the name frame goes with it.
  tapRowOf(card->renameButton());
  EXPECT_FALSE(card->isRenaming());
  EXPECT_FALSE(card->isNameFrameShown());
  typeChar('a');
  tapRowOf(card->renameButton());
  // Hidden while the mode is on, so the checks after show() prove that the mode does not survive
  // being reopened.
  card->hide();
  card->show();
  EXPECT_FALSE(card->isRenaming());
  EXPECT_FALSE(card->isNameFrameShown());
  typeChar('a');
  // The title has kept its small letters: entering and leaving the mode without an accepted key
  // does not rename the business.
  EXPECT_EQ(burger().getName(), "Burger Company");
}

TEST_F(BusinessControlPanelTest, KeysTypedAfterClosingTheCardInRenameModeAreIgnored) {
  // Keys meant for another field (the player's name on the missions page) once the card is
  // closed leave the business as it was.
  open(BusinessIds::BURGER_BUSINESS);
  tapRowOf(card->renameButton());
  typeChar('a');
  tapRowOf(card->closeButton());
  ASSERT_FALSE(card->visible());
  typeChar('B');
  typeChar('o');
  // Deleting is tried as well as typing, since either would change the name if the closed card
  // still took keys.
  backspace();
  backspace();
  backspace();
  EXPECT_EQ(burger().getName(), "BURGER COMPANYa");
  card->show();
  EXPECT_FALSE(card->isRenaming());
  EXPECT_EQ(card->nameText().text(), "BURGER COMPANYA");
}

TEST_F(BusinessControlPanelTest, DefaultGivesTheTitleBack) {
  // Renamed before the card is filled, so the button has a name to replace that did not come from
  // typing.
  burger().changeName("Big Bun");
  open(BusinessIds::BURGER_BUSINESS);
  EXPECT_EQ(card->nameText().text(), "BIG BUN");
  tapRowOf(card->defaultButton());
  EXPECT_EQ(burger().getName(), "Burger Company");
  EXPECT_EQ(card->nameText().text(), "BURGER COMPANY");
}

TEST_F(BusinessControlPanelTest, CloseButtonAndDimLayerHideTheCard) {
  open(BusinessIds::BURGER_BUSINESS);
  EXPECT_TRUE(card->getUpgradeList().isMouseWheelAllowed());
  tapRowOf(card->closeButton());
  EXPECT_FALSE(card->visible());
  // The list gives up the mouse wheel together with the card, so a hidden list does not scroll.
  EXPECT_FALSE(card->getUpgradeList().isMouseWheelAllowed());
  card->show();
  // A tap on the dim beside the card.
  h.tap(3, 3);
  EXPECT_FALSE(card->visible());
  card->show();
  // A tap on the card's face keeps it open.
  h.tap(card->renameButton().localToGlobal({0, 0}).x, 300);
  EXPECT_TRUE(card->visible());
}

TEST_F(BusinessControlPanelTest, TheUpgradesTitleIsRussianOnlyInRussian) {
  struct Case {
    const char* lang;
    const char* title;
  };
  for (const Case& c : {Case{"ru", "УЛУЧШЕНИЯ"}, Case{"es", "UPGRADES"}, Case{"en", "UPGRADES"}}) {
    SCOPED_TRACE(c.lang);
    engine::appStringsSystem::AppStringsControl::setLang(c.lang);
    // A new card is built for each language, so its title is chosen with that language already
    // set.
    BusinessControlPanel other(303, 540, upgrades, soundController, *popUpText);
    EXPECT_EQ(other.upgradesTitle().text(), c.title);
  }
  // The language is shared state and has to be put back for whatever runs next.
  engine::appStringsSystem::AppStringsControl::setLang("en");
}

}  // namespace

namespace {

TEST(BusinessControlPanelInGame, TheBurgerPictureOpensTheCardOverTheFrozenList) {
  testsupport::GameHarness game;
  game.bootToGame();
  gameDisplay::GameDisplay* g = game.game();
  ASSERT_NE(g, nullptr);
  auto* card = g->getBusinessControlPanel();
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->visible());
  // Takes the first row's picture as it stands on the stage, so the tap goes through the game's
  // own touch handling instead of calling the card.
  const velora::Rect r = g->getBusinessPanel()->getBusinessView(0)->pictureBounds();
  game.tap(r.x + r.width / 2, r.y + r.height / 2);
  ASSERT_TRUE(card->visible());
  ASSERT_NE(card->getBusiness(), nullptr);
  EXPECT_EQ(card->getBusiness()->getId(), BusinessIds::BURGER_BUSINESS);
  // The filter on the main layout is there while the card is open and must be gone once it closes.
  EXPECT_NE(g->getMainLayout()->filter(), nullptr);
  // Above the list, below the top bar.
  EXPECT_LT(g->getChildIndex(card), g->getChildIndex(g->getTopPanel()));
  game.tap(3, g->getMainLayout()->stage()->stageHeight() / 2);
  EXPECT_FALSE(card->visible());
  EXPECT_EQ(g->getMainLayout()->filter(), nullptr);
}

}  // namespace
