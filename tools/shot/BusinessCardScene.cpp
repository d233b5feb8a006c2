/*
 * Builds a playable slice of the game, with its counters, boards, managers and upgrades, and opens
 * the card of one business over the list. The World sprite owns all of that state, and the stage
 * owns World, so the scene outlives build(). Control runs in a fixed order: create the panel and
 * the card, stack them for drawing, hand the panel back to the objects made before it, start the
 * game, then play it forward with taps and purchases. The balance is overwritten last.
 */
#include "shot/BusinessCardScene.h"

#include <memory>

#include "AppFontFaces.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/Settings.h"
#include "engine/SoundPlayer.h"
#include "engine/gameFeatures/animations/PopUpText.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/BusinessControlPanel.h"
#include "gameDisplay/BusinessIds.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/Managers.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/SettingsKeys.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/Upgrades.h"
#include "velora/Quad.h"
#include "velora/Velora.h"

namespace shot {

namespace {

// The world of the shot, on the stage: it goes with the framework, before the clock.
struct World : velora::Sprite {
  ~World() override {
    // The card and the rows go before the businesses, counters and boards they listen to.
    removeChildren();
    // removeChildren() drops only the display list's references. These resets give up World's own,
    // here in the body, because the members below are destroyed only after it ends.
    card.reset();
    panel.reset();
    Main::animClock = nullptr;
  }
  // Members are built from top to bottom and destroyed in reverse, so the order matters. The
  // juggler comes first to outlive popUps, which is built on it, and money and level must precede
  // managers and upgrades, whose initialisers use them.
  std::shared_ptr<velora::Juggler> juggler = std::make_shared<velora::Juggler>();
  engine::Counter money{500};
  engine::Counter stars{0};
  gameDisplay::ResourceStorage stock;
  gameDisplay::LevelAndXp level{gameDisplay::GameValues::getXpForLevels(9)};
  engine::Informator board;
  gameDisplay::Managers managers{money, level};
  gameDisplay::Upgrades upgrades{money};
  engine::Settings settings;
  engine::SoundPlayer player;
  gameDisplay::SoundController sounds{player, settings};
  std::shared_ptr<engine::gameFeatures::animations::PopUpText> popUps;
  std::shared_ptr<gameDisplay::BusinessesPanel> panel;
  std::shared_ptr<gameDisplay::BusinessControlPanel> card;
};

}  // namespace

void BusinessCardScene::build(velora::Velora& v) {
  AppFontFaces::registerAll();
  auto w = std::make_shared<World>();
  v.juggler().add(w->juggler);
  Main::animClock = w->juggler.get();
  auto& stage = v.stage();
  const double W = stage.stageWidth(), H = stage.stageHeight();
  const double top = 86.5, bottom = 50;
  w->settings.setValue(gameDisplay::SettingsKeys::SOUND_ENABLED, 1);
  w->board.changeValue(gameDisplay::InformatorNames::CLICK_TIME, 0.5);
  // The list fills what the two bars leave: on a stage 540 high it gets 540 - 86.5 - 50 = 403.5
  // and ends at 490, where the bottom bar begins.
  w->panel = std::make_shared<gameDisplay::BusinessesPanel>(W, H - top - bottom, w->stock, w->money,
                                                            w->stars, w->board, w->managers,
                                                            w->level, w->upgrades);
  w->panel->setY(top);
  w->popUps = std::make_shared<engine::gameFeatures::animations::PopUpText>(*w->juggler);
  w->card =
      std::make_shared<gameDisplay::BusinessControlPanel>(W, H, w->upgrades, w->sounds, *w->popUps);
  stage.addChild(std::make_shared<velora::Quad>(W, H, 0x2B3350));
  stage.addChild(w);
  // Later children are drawn on top: the bars cover the list's edges, the card covers the bars,
  // and the pop-up texts stay above the card.
  w->addChild(w->panel);
  auto topBar = std::make_shared<velora::Quad>(W, top, 0x1E2433);
  w->addChild(topBar);
  auto bottomBar = std::make_shared<velora::Quad>(W, bottom, 0x1E2433);
  bottomBar->setY(H - bottom);
  w->addChild(bottomBar);
  w->addChild(w->card);
  w->addChild(w->popUps);

  // The panel's constructor takes the upgrades, so they exist before it and can receive it only
  // now. Both links are made before onStart() and start() run.
  w->upgrades.setAdditionalValues(*w->panel);
  w->card->setAdditionalValues(*w->panel);
  w->upgrades.onStart();
  w->panel->start();
  auto& burger = *w->panel->getBusinessById(gameDisplay::BusinessIds::BURGER_BUSINESS);
  // A large balance for the taps and purchases below. It is replaced at the end, so the amount
  // left on show does not depend on what they cost.
  w->money.setNumber(1e12);
  for (int k = 0; k < 25; ++k) burger.onUpgradeTouch();
  w->card->changeBusiness(burger);
  w->card->show();
  // Three upgrades bought from the card, the last while it is open.
  auto chain = w->upgrades.getUpgradesBy(gameDisplay::BusinessIds::BURGER_BUSINESS);
  // All three purchases come after show(), so the open card has to follow them. The loop reads
  // entries 0 to 2, so this business needs at least three upgrades.
  for (int k = 0; k < 3; ++k) chain[k]->tryBuy();
  w->money.setNumber(3e9);
}

}  // namespace shot
