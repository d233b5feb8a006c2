/*
 * The fixture builds a working upgrade card over the roster world and gives tests short ways to
 * tap rows, type keys and read what appeared or sounded. Set-up runs in dependency order: settings
 * and sound files first, then the pop-up layer, then the card that is built from it, and only
 * after both have received the panel are the upgrades and the panel started. Tear-down takes the
 * card away before the roster it follows. Sound plays are recorded by the silent audio, so tests
 * count them instead of hearing them.
 */
#pragma once
// The roster world with the game's sounds over silent audio, the pop-up text layer and the
// business card on the stage, bound and started as the game screen does it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppFontFaces.h"
#include "engine/Settings.h"
#include "engine/SoundPlayer.h"
#include "engine/gameFeatures/animations/PopUpText.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "gameDisplay/BusinessControlPanel.h"
#include "gameDisplay/SettingsKeys.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/businessesPanel/RosterFixture.h"
#include "gameDisplay/upgrades/UpgradeCard.h"
#include "platform/SilentAudio.h"
#include "velora/TextField.h"

namespace cardtest {

class CardWorld : public rosterTest::RosterFixture {
 protected:
  static void SetUpTestSuite() { AppFontFaces::registerAll(); }

  void SetUp() override {
    RosterFixture::SetUp();
    settings.setValue(gameDisplay::SettingsKeys::SOUND_ENABLED, 1);
    for (const auto& s : gameDisplay::SoundsNames::ALL) player.add(s.file, s.id);
    popUpText = std::make_shared<engine::gameFeatures::animations::PopUpText>(h.velora().juggler());
    // The card takes the pop-up layer by reference, so that layer has to exist before this line
    // and outlive the card.
    card = std::make_shared<gameDisplay::BusinessControlPanel>(303, 540, upgrades, soundController,
                                                               *popUpText);
    h.stage().addChild(card);
    h.stage().addChild(popUpText);
    upgrades.setAdditionalValues(*panel);
    card->setAdditionalValues(*panel);
    upgrades.onStart();
    panel->start();
  }
  void TearDown() override {
    // The card follows businesses and upgrades: it goes first.
    if (card) card->removeFromParent();
    // The stage has let go of the card by now, so this drops the fixture's own share before the
    // base tears down the roster.
    card.reset();
    RosterFixture::TearDown();
  }

  gameDisplay::Business& byId(const std::string& id) { return *panel->getBusinessById(id); }
  gameDisplay::upgrades::UpgradeCard& upgradeRow(int i) { return *card->getUpgradeCards().at(i); }
  // The rows the list shows now, top to bottom.
  std::vector<engine::ui::stackScroll::StackScrollItem*> listed() {
    std::vector<engine::ui::stackScroll::StackScrollItem*> out;
    for (auto& r : card->getUpgradeList().getItems()) out.push_back(r.get());
    return out;
  }
  // The pop-up texts on their layer now.
  std::vector<std::string> shownPopUps() const {
    // The pool also holds text fields that are off the layer; having a parent is what marks one as
    // showing.
    std::vector<std::string> out;
    for (auto& tf : popUpText->pool())
      if (tf->parent()) out.push_back(tf->text());
    return out;
  }
  int effectsPlayed() const { return static_cast<int>(audio->effectPlays().size()); }
  void type(std::uint32_t keyCode, std::uint32_t charCode) { h.velora().keyUp(keyCode, charCode); }
  // One value serves as both key code and character code, so '5' is sent as 53 twice. Keep to
  // plain ASCII: a negative char would turn into a huge unsigned number.
  void typeChar(char c) { type(static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(c)); }
  void backspace() { type(8, 8); }
  void tapRowOf(const velora::DisplayObject& o) { h.tap(centre(o.getBounds(nullptr))); }

  std::shared_ptr<platform::SilentAudio> audio = std::make_shared<platform::SilentAudio>();
  engine::Settings settings;
  // Members are built in the order they are declared: the player needs the audio, and the
  // controller needs the player and the settings.
  engine::SoundPlayer player{audio};
  gameDisplay::SoundController soundController{player, settings};
  std::shared_ptr<engine::gameFeatures::animations::PopUpText> popUpText;
  std::shared_ptr<gameDisplay::BusinessControlPanel> card;
};

}  // namespace cardtest
