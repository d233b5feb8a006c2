#include "shot/BusinessesScene.h"

#include <memory>

#include "AppFontFaces.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "gameDisplay/Activators.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/Managers.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/Upgrades.h"
#include "gameDisplay/businessesPanel/BusinessView.h"
#include "gameDisplay/businessesPanel/stores/AutoStore.h"
#include "gameDisplay/businessesPanel/stores/ConstructionResourcesStore.h"
#include "gameDisplay/businessesPanel/stores/SmartphonesStore.h"
#include "platform/StoreValue.h"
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
  gameDisplay::Activators boosts{board, stars};
  std::shared_ptr<gameDisplay::BusinessesPanel> panel;
};

World& build(velora::Velora& v) {
  AppFontFaces::registerAll();
  auto w = std::make_shared<World>();
  v.juggler().add(w->juggler);
  Main::animClock = w->juggler.get();
  auto& stage = v.stage();
  // The bars above and below the list, as plain strips.
  const double top = 60, bottom = 37;
  w->board.changeValue(gameDisplay::InformatorNames::CLICK_TIME, 0.5);
  w->panel = std::make_shared<gameDisplay::BusinessesPanel>(
      stage.stageWidth(), stage.stageHeight() - top - bottom, w->stock, w->money, w->stars,
      w->board, w->managers, w->level, w->upgrades, gameDisplay::businessesPanel::RowServices{},
      true, &w->boosts);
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

void BusinessesScene::buildShops(velora::Velora& v) {
  World& w = build(v);
  namespace stores = gameDisplay::businessesPanel::stores;
  using gameDisplay::ResourceTypes;
  using platform::StoreList;
  w.stock.addResource(ResourceTypes::TIMBER, 1e7);
  w.stock.addResource(ResourceTypes::SMARTPHONE, 1e12);
  w.stock.addResource(ResourceTypes::CAR, 1e16);
  // The list is put aside: the shops stand one under the other as the list shows them.
  w.panel->setVisible(false);
  const double width = v.stage().stageWidth();
  std::vector<std::shared_ptr<stores::resourcesStore::ResourcesStore>> shops;
  // The three shops twice: first bought, then still locked.
  for (int k = 0; k < 2; ++k) {
    shops.push_back(std::make_shared<stores::ConstructionResourcesStore>(
        width, std::vector<std::string>{ResourceTypes::TIMBER}, 100200, w.stock, w.money, w.stars));
    shops.push_back(std::make_shared<stores::SmartphonesStore>(
        width, std::vector<std::string>{ResourceTypes::SMARTPHONE}, 7e12, w.money, w.stock,
        w.stars));
    shops.push_back(std::make_shared<stores::AutoStore>(
        width, std::vector<std::string>{ResourceTypes::CAR}, 5e18, w.money, w.stock, w.stars));
  }
  // Upgraded twice and priced at a third; priced at a half; at 0 %.
  shops[0]->setDataArray(StoreList{"v1.0", StoreList{12525.0}, false, 33.0});
  shops[1]->setDataArray(StoreList{"v1.0", StoreList{1.4e10}, false, 50.0});
  shops[2]->setDataArray(StoreList{"v1.0", StoreList{5e18 / 18000}, false, 0.0});
  for (std::size_t i = 0; i < shops.size(); ++i) {
    shops[i]->setY(60 + static_cast<double>(i) * shops[i]->getHeight());
    w.addChild(shops[i]);
    shops[i]->onStart();
  }
  velora::Clock::current().advance(1400);
}

void BusinessesScene::buildShopsInList(velora::Velora& v) {
  World& w = build(v);
  w.stock.addResource(gameDisplay::ResourceTypes::TIMBER, 1e7);
  const auto& shops = w.panel->getStoreObjects();
  shops[0]->setDataArray(platform::StoreList{"v1.0", platform::StoreList{8016.0}, false, 20.0});
  w.panel->start();
  // The timber shop between the timber and the metal rows, in the middle of the screen.
  auto& list = w.panel->getScrollContainer();
  double y = 0;
  for (const auto& item : w.panel->getPanelItems()) {
    if (item.get() == shops[0].get()) break;
    y += item->getHeight();
  }
  list.setPosition((y - 120) / (list.getFullHeight() - list.getHeight()));
  velora::Clock::current().advance(1400);
}

void BusinessesScene::buildUpgradeAnims(velora::Velora& v) {
  World& w = build(v);
  const auto xp = gameDisplay::GameValues::getXpForLevels(9);
  for (int k = 0; k < 4; ++k) w.level.addXp(xp[k]);
  w.money.setNumber(1e9);
  w.stars.setNumber(60);
  w.panel->start();
  auto& bs = w.panel->getBusinesses();
  for (int i = 1; i <= 3; ++i) bs[i]->onUnlockTouch();
  auto& clock = velora::Clock::current();
  // Burgers: the fifth super upgrade is a mega one; the banners before it have ended.
  for (int k = 0; k < 2000 && bs[0]->getLevel() < 6; ++k) {
    const int before = bs[0]->getLevel();
    bs[0]->onUpgradeTouch();
    if (bs[0]->getLevel() != before && bs[0]->getLevel() < 6) clock.advance(3000);
  }
  // Wood: two super upgrades at once light two stars under one banner.
  for (int k = 0; k < 2000 && bs[1]->getLevel() < 3; ++k) bs[1]->onUpgradeTouch();
  // Metal: fast enough for light speed.
  for (int k = 0; k < 40 && bs[3]->getTime() >= 0.2; ++k) bs[3]->decreaseTime(50);
  w.board.changeValue(gameDisplay::InformatorNames::ACTIVATORS_PROFIT_MULT, 3);
  w.board.changeValue(gameDisplay::InformatorNames::ACTIVATORS_SPEED_MULT, 1.5);
  w.stock.addResource(gameDisplay::ResourceTypes::WOOD, 1e6);
  w.upgrades.dispatchEventWith(gameDisplay::Upgrades::UPDATE);
  clock.advance(900);
  // Timber: a tap on its middle area sends the dots up, an upgrade step plays the glare.
  const auto c = w.panel->getBusinessView(2)->middleAreaBounds();
  v.touchDownAt(c.x + c.width / 2, c.y + c.height * 0.7);
  v.touchUpAt(c.x + c.width / 2, c.y + c.height * 0.7);
  bs[2]->onUpgradeTouch();
  clock.advance(300);
}

}  // namespace shot
