/*
 * Works the player card with taps and key releases on a virtual clock, then checks the names,
 * their frames and the level bar. The fixture puts one card on the stage and counts keyboard
 * raises and name changes. Keys go in through velora and reach a name only while it is being
 * edited, so tests tap a rename button first. The last tests feed a level bar directly with
 * figures at its limits.
 */
#include <gtest/gtest.h>

#include <limits>

#include "../MissionWorld.h"
#include "engine/ui/AnimButton.h"
#include "gameDisplay/missionsPanel/mainPanel/LevelProgressLine.h"
#include "gameDisplay/missionsPanel/mainPanel/MainPanelItem.h"
#include "gameDisplay/missionsPanel/mainPanel/NameView.h"

namespace missiontest {
namespace {

using gameDisplay::missionsPanel::mainPanel::LevelProgressLine;
using gameDisplay::missionsPanel::mainPanel::MainPanelItem;
using gameDisplay::missionsPanel::mainPanel::NameView;

class PlayerCardTest : public MissionWorld {
 protected:
  PlayerCardTest() : previousVelora_(Main::velora) {
    Main::velora = velora.get();
    // Only requests to raise the keyboard are counted, so closing it leaves the number unchanged.
    stage().setSoftKeyboardHandler([this](bool raise) { keyboardRequests += raise ? 1 : 0; });
    card = std::make_shared<MainPanelItem>(255, level, playerInfo);
    card->setPosition(10, 40);
    stage().addChild(card);
    card->onStart();
    playerInfo.on(gameDisplay::PlayerInfo::CHANGED, [this](velora::Event&) { ++infoChanges; });
  }
  ~PlayerCardTest() override {
    stage().removeChildren();
    // The card is released before the global is switched back, and before the level and player
    // info it was built with, which are base members.
    card.reset();
    Main::velora = previousVelora_;
  }
  void tapRename(NameView& view) {
    const auto b = view.getRenameButton().getBounds(nullptr);
    tap(b.x + b.width / 2, b.y + b.height / 2);
  }
  // A released key; letters carry their character code.
  void key(std::uint32_t keyCode, std::uint32_t charCode) { velora->keyUp(keyCode, charCode); }
  void type(char c) {
    // The key code is that of the capital and the character code is the letter as typed: 'a' sends
    // 65 and 97.
    key(static_cast<std::uint32_t>(std::toupper(c)), static_cast<unsigned char>(c));
  }

  std::shared_ptr<MainPanelItem> card;
  int keyboardRequests = 0;
  int infoChanges = 0;

 private:
  velora::Velora* previousVelora_;
};

TEST_F(PlayerCardTest, RenameButtonsToggleTheKeysAndMoveThemBetweenNames) {
  tapRename(card->getPlayerNameView());
  EXPECT_TRUE(card->isKeyboardVisible());
  EXPECT_FALSE(card->isCompanyInput());
  EXPECT_TRUE(card->getPlayerNameView().isBorderShown());
  EXPECT_EQ(keyboardRequests, 1);

  tapRename(card->getCompanyNameView());
  EXPECT_TRUE(card->isKeyboardVisible());
  EXPECT_TRUE(card->isCompanyInput());
  EXPECT_TRUE(card->getCompanyNameView().isBorderShown());
  EXPECT_FALSE(card->getPlayerNameView().isBorderShown());
  // Still 1: moving from one name to the other keeps the keyboard up and asks for no second raise.
  EXPECT_EQ(keyboardRequests, 1);

  tapRename(card->getCompanyNameView());
  EXPECT_FALSE(card->isKeyboardVisible());
  EXPECT_FALSE(card->getCompanyNameView().isBorderShown());
  type('x');
  EXPECT_EQ(playerInfo.getCompanyName(), "Burger shop");
}

TEST_F(PlayerCardTest, OnlyLettersSpaceAndAmpersandAreTypedButEveryKeyAnnounces) {
  playerInfo.changeName("");
  // Reset after the name is emptied, so that only the typed keys are counted.
  infoChanges = 0;
  tapRename(card->getPlayerNameView());
  type('a');
  key('1', '1');
  type('b');
  EXPECT_EQ(playerInfo.getName(), "ab");
  // Three releases, three announcements: the refused '1' announces a change although the name
  // stays as it was.
  EXPECT_EQ(infoChanges, 3);
  // Shown in capitals on the card, kept as typed.
  EXPECT_EQ(card->getPlayerNameView().getNameField().text(), "AB");
  key(32, ' ');
  key(55, '&');
  EXPECT_EQ(playerInfo.getName(), "ab &");
}

TEST_F(PlayerCardTest, DeleteRemovesTheLastCharacterAndNothingOnAnEmptyName) {
  playerInfo.changeCompanyName("Ok");
  tapRename(card->getCompanyNameView());
  // The third release meets an empty name and must leave it empty.
  for (const char* expected : {"O", "", ""}) {
    key(8, 0);
    EXPECT_EQ(playerInfo.getCompanyName(), expected);
  }
  EXPECT_EQ(card->getCompanyNameView().getNameField().text(), "");
}

TEST_F(PlayerCardTest, LongNamesStayOnTheirLineLeftOfTheirRenameButton) {
  for (NameView* view : {&card->getPlayerNameView(), &card->getCompanyNameView()}) {
    const velora::TextField& name = view->getNameField();
    // Measured before typing, so a name that wraps to a second line shows up as a greater height.
    // Half a unit of slack is allowed.
    const double lineHeight = name.textBounds().height;
    tapRename(*view);
    for (int i = 0; i < 40; ++i) {
      type(static_cast<char>('a' + i % 26));
      EXPECT_LE(name.textBounds().height, lineHeight + 0.5);
      // The text's right edge is in the field's own units, so it is scaled before being added to
      // the field's position.
      EXPECT_LE(name.x() + name.textBounds().right() * name.scaleX(), view->getRenameButton().x());
    }
    // A second tap on the same button ends the editing, so the next name starts with the keys
    // closed.
    tapRename(*view);
  }
}

TEST_F(PlayerCardTest, HidingThePageDropsTheFrameAndTheKeys) {
  tapRename(card->getPlayerNameView());
  card->onHide();
  EXPECT_FALSE(card->isKeyboardVisible());
  EXPECT_FALSE(card->getPlayerNameView().isBorderShown());
  type('z');
  EXPECT_EQ(playerInfo.getName(), "Player");
}

TEST_F(PlayerCardTest, CrossingALevelChangesTheNumberAndBlinksItFor150Frames) {
  auto& line = card->getLevelProgress();
  EXPECT_EQ(line.getLevelField().text(), "1");
  EXPECT_FALSE(line.isBlinking());
  // Ten points beyond the requirement are enough for level 2.
  level.addXp(level.getNeedXp() + 10);
  EXPECT_EQ(line.getLevelField().text(), "2");
  EXPECT_TRUE(line.isBlinking());
  // The block is hidden at frame 15 and back at 30. Blinking still runs at 149 and ends at 150
  // with the block shown.
  frames(15);
  EXPECT_FALSE(line.isLevelBlockShown());
  frames(15);
  EXPECT_TRUE(line.isLevelBlockShown());
  frames(119);
  EXPECT_TRUE(line.isBlinking());
  frames(1);
  EXPECT_FALSE(line.isBlinking());
  EXPECT_TRUE(line.isLevelBlockShown());
  // The bar has slid to the new level's share.
  EXPECT_NEAR(line.getFillWidth(), level.getLevelPercent() / 100 * line.getBarWidth(), 0.01);
  EXPECT_EQ(line.getLeftXpField().text(),
            std::to_string(level.getNeedXp() - level.getXp()) + " XP");
}

using LevelProgressLineTest = MissionWorld;

TEST_F(LevelProgressLineTest, ExperiencePastTheLastRequirementReadsMaxLevel) {
  LevelProgressLine atTop(juggler(), 160);
  // Having exactly the required 500 still counts as needing 0 XP; one point more switches to the
  // max-level text and drops the label.
  atTop.change(100, 500, 500, 10);
  EXPECT_EQ(atTop.getLeftXpField().text(), "0 XP");
  EXPECT_TRUE(atTop.hasNeedLabel());
  atTop.change(100, 501, 500, 10);
  EXPECT_EQ(atTop.getLeftXpField().text(), LevelProgressLine::MAX_LEVEL_TEXT);
  EXPECT_FALSE(atTop.hasNeedLabel());
  seconds(1);
  EXPECT_NEAR(atTop.getFillWidth(), 160, 0.01);
}

TEST_F(LevelProgressLineTest, TheExperienceStillNeededNeverOverflows) {
  LevelProgressLine line(juggler(), 160);
  // The gap is 2147483647 + 2147483648 = 4294967295, which does not fit a 32-bit int, so the
  // subtraction has to be done in a wider type.
  line.change(0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 1);
  EXPECT_EQ(line.getLeftXpField().text(), "4294967295 XP");
}

}  // namespace
}  // namespace missiontest
