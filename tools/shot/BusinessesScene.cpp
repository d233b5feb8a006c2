#include "shot/BusinessesScene.h"

#include <memory>

#include "AppFontFaces.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/Managers.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/Upgrades.h"
#include "velora/Clock.h"
#include "velora/Quad.h"
#include "velora/Velora.h"

namespace shot {

namespace {

// The world of the shot, on the stage: it goes with the framework, before the clock.
struct World : velora::Sprite {
  ~World() override {
    // The rows and businesses go before the counters and boards they listen to.
    removeChildren();
    panel.reset();
    Main::animClock = nullptr;
  }
  // The list's animation clock, driven by the framework's but owned here: the framework drops
  // its own before its stage.
  std::shared_ptr<velora::Juggler> juggler = std::make_shared<velora::Juggler>();
  engine::Counter money{500};
  engine::Counter stars{0};
  gameDisplay::ResourceStorage stock;
  gameDisplay::LevelAndXp level{gameDisplay::GameValues::getXpForLevels(9)};
  engine::Informator board;
  gameDisplay::Managers managers{money, level};
  gameDisplay::Upgrades upgrades{money};
  std::shared_ptr<gameDisplay::BusinessesPanel> panel;
};

World& build(velora::Velora& v) {
  AppFontFaces::registerAll();
  engine::appStringsSystem::AppStringsControl::init(AppStrings::aLangs);
  auto w = std::make_shared<World>();
  v.juggler().add(w->juggler);
  Main::animClock = w->juggler.get();
  auto& stage = v.stage();
  // The bars above and below the list, as plain strips.
  const double top = 60, bottom = 37;
  w->board.changeValue(gameDisplay::InformatorNames::CLICK_TIME, 0.5);
  w->panel = std::make_shared<gameDisplay::BusinessesPanel>(
      stage.stageWidth(), stage.stageHeight() - top - bottom, w->stock, w->money, w->stars,
      w->board, w->managers, w->level, w->upgrades);
  w->panel->setY(top);
  stage.addChild(std::make_shared<velora::Quad>(stage.stageWidth(), stage.stageHeight(), 0x2B3350));
  stage.addChild(w);
  w->addChild(w->panel);
  auto topBar = std::make_shared<velora::Quad>(stage.stageWidth(), top, 0x1E2433);
  stage.addChild(topBar);
  auto bottomBar = std::make_shared<velora::Quad>(stage.stageWidth(), bottom, 0x1E2433);
  bottomBar->setY(stage.stageHeight() - bottom);
  stage.addChild(bottomBar);
  return *w;
}

}  // namespace

void BusinessesScene::buildNewGame(velora::Velora& v) {
  World& w = build(v);
  w.panel->start();
}

void BusinessesScene::buildRunning(velora::Velora& v) {
  World& w = build(v);
  const auto xp = gameDisplay::GameValues::getXpForLevels(9);
  for (int k = 0; k < 4; ++k) w.level.addXp(xp[k]);
  w.money.setNumber(1e9);
  w.stars.setNumber(60);
  w.panel->start();
  for (int i = 1; i <= 4; ++i) w.panel->getBusinesses()[i]->onUnlockTouch();
  auto& bs = w.panel->getBusinesses();
  for (int k = 0; k < 12; ++k) bs[0]->onUpgradeTouch();
  for (int k = 0; k < 3; ++k) bs[1]->onUpgradeTouch();
  if (!w.managers.getManagers().empty()) bs[1]->setManager(w.managers.getManagers()[0].get());
  bs[2]->changeName("Oak & Pine");
  w.stock.addResource(gameDisplay::ResourceTypes::WOOD, 1e6);
  w.stock.addResource(gameDisplay::ResourceTypes::METAL, 1e6);
  for (int i : {0, 1, 2, 3}) bs[i]->onTouch();
  w.board.changeValue(gameDisplay::InformatorNames::ACTIVATORS_PROFIT_MULT, 3);
  w.money.setNumber(3e6);
  // Let the bars fill a while.
  velora::Clock::current().advance(1400);
}

}  // namespace shot
