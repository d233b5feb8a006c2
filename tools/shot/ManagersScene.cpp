/*
 * Builds two pictures of the managers, the hiring cards and the appointment grid, from one shared
 * setup. The local build() makes a World of models, puts the business panel on the stage and
 * prepares a hidden grid; startAll() then starts the managers and the panel and lays the grid on
 * top. Both scenes set money high for their purchases and end by moving the clock 800 ms. What is
 * done before startAll() is already in place when the panel starts, and what needs a started panel
 * follows it.
 */
#include "shot/ManagersScene.h"

#include <memory>
#include <vector>

#include "AppFontFaces.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/Settings.h"
#include "engine/SoundPlayer.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/BusinessesPanel.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/LevelAndXp.h"
#include "gameDisplay/ManagerInstallerPanel.h"
#include "gameDisplay/Managers.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/SettingsKeys.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/Upgrades.h"
#include "gameDisplay/marketPanel/managers/ManagerView.h"
#include "platform/SilentAudio.h"
#include "velora/Clock.h"
#include "velora/Quad.h"
#include "velora/Velora.h"

namespace shot {

namespace {

// The world of the shot, on the stage: it goes with the framework, before the clock.
struct World : velora::Sprite {
  // This body runs when all members exist, so the sound controller has already been made from
  // these settings when they are set to zero.
  World() {
    settings.setValue(gameDisplay::SettingsKeys::SOUND_ENABLED, 0);
    settings.setValue(gameDisplay::SettingsKeys::MUSIC_ENABLED, 0);
  }
  // Released from user to used: the cards were given the grid, and the grid was given the panel.
  // The child list is emptied first, since it would otherwise hold them until after the models
  // were gone.
  ~World() override {
    removeChildren();
    cards.clear();
    list.reset();
    grid.reset();
    panel.reset();
    Main::animClock = nullptr;
  }
  std::shared_ptr<velora::Juggler> juggler = std::make_shared<velora::Juggler>();
  engine::Counter money{500};
  engine::Counter stars{0};
  gameDisplay::ResourceStorage stock;
  gameDisplay::LevelAndXp level{gameDisplay::GameValues::getXpForLevels(9)};
  engine::Informator board;
  gameDisplay::Managers managers{money, level};
  gameDisplay::Upgrades upgrades{money};
  engine::Settings settings;
  engine::SoundPlayer player{std::make_shared<platform::SilentAudio>()};
  gameDisplay::SoundController sound{player, settings};
  std::shared_ptr<gameDisplay::BusinessesPanel> panel;
  std::shared_ptr<gameDisplay::ManagerInstallerPanel> grid;
  std::shared_ptr<engine::ui::stackScroll::StackScroll> list;
  std::vector<std::shared_ptr<gameDisplay::marketPanel::managers::ManagerView>> cards;
};

// The returned reference stays valid after the local pointer is gone because the stage owns the
// World by then.
World& build(velora::Velora& v) {
  AppFontFaces::registerAll();
  auto w = std::make_shared<World>();
  v.juggler().add(w->juggler);
  Main::animClock = w->juggler.get();
  auto& stage = v.stage();
  stage.addChild(std::make_shared<velora::Quad>(stage.stageWidth(), stage.stageHeight(), 0x2B3350));
  stage.addChild(w);
  // Margins above and below the list: on a stage 500 high the panel gets 500 - 60 - 37 = 403.
  const double top = 60, bottom = 37;
  w->panel = std::make_shared<gameDisplay::BusinessesPanel>(
      stage.stageWidth(), stage.stageHeight() - top - bottom, w->stock, w->money, w->stars,
      w->board, w->managers, w->level, w->upgrades);
  w->panel->setY(top);
  w->addChild(w->panel);
  w->grid =
      std::make_shared<gameDisplay::ManagerInstallerPanel>(stage.stageWidth(), stage.stageHeight());
  w->grid->hide();
  return *w;
}

// Adds the experience of the first levels one by one; 4 adds xp[0] to xp[3]. times must not exceed
// the length of the table, as the index isn't checked.
void levelUp(World& w, int times) {
  const auto xp = gameDisplay::GameValues::getXpForLevels(9);
  for (int k = 0; k < times; ++k) w.level.addXp(xp[k]);
}

// The grid joins the World here and not in build(), so it comes above the panel.
void startAll(World& w) {
  w.managers.onStart();
  w.panel->start();
  w.grid->setAdditionalValues(*w.panel);
  w.addChild(w.grid);
}

}  // namespace

void ManagersScene::buildCards(velora::Velora& v) {
  World& w = build(v);
  auto& stage = v.stage();
  auto& m = w.managers.getManagers();
  // Pays for the two hires; the sum the cards are to show is set further down.
  w.money.setNumber(1e6);
  m[0]->tryUnlock();
  m[1]->tryUnlock();
  // The first manager gets a business, while the second stays hired and idle.
  w.panel->getBusinesses()[0]->setManager(m[0].get());
  startAll(w);
  // The market page's managers tab, over the whole screen: six cards.
  auto page = std::make_shared<velora::Quad>(stage.stageWidth(), stage.stageHeight(), 0xE9ECF2);
  // Inserting at the grid's index puts the page just beneath it. With the panel at 0 and the grid
  // at 1, the page takes 1 and the grid moves to 2; the list then takes 2, above the page and
  // still below the grid.
  w.addChildAt(page, w.getChildIndex(w.grid.get()));
  const double cardW = 243;
  w.list = std::make_shared<engine::ui::stackScroll::StackScroll>(*w.juggler, cardW,
                                                                  stage.stageHeight());
  w.list->setPosition((stage.stageWidth() - cardW) / 2, 2);
  w.addChildAt(w.list, w.getChildIndex(w.grid.get()));
  for (auto& mgr : m) {
    auto card = std::make_shared<gameDisplay::marketPanel::managers::ManagerView>(
        *mgr, cardW, *w.grid, w.money, w.sound);
    w.list->addItem(card);
    w.cards.push_back(card);
  }
  for (auto& c : w.cards) c->onStart();
  // Just short of the third manager's price.
  w.money.setNumber(5000);
  // A second pass, so that the cards are shown with the lowered sum already set.
  for (auto& c : w.cards) c->onShow();
  velora::Clock::current().advance(800);
}

void ManagersScene::buildGrid(velora::Velora& v) {
  World& w = build(v);
  // Level, money and stars are all raised before the businesses are unlocked, since an unlock may
  // depend on them.
  levelUp(w, 4);
  w.money.setNumber(1e12);
  w.stars.setNumber(100);
  startAll(w);
  auto& bs = w.panel->getBusinesses();
  // Business 0 is left out; it makes the fourth owned one without a purchase.
  for (int i = 1; i <= 3; ++i) bs[i]->onUnlockTouch();
  bs[2]->changeName("Oak & Pine Brothers");
  auto& m = w.managers.getManagers();
  m[0]->tryUnlock();
  // The grid has to know whom it is placing before it is shown.
  w.grid->setManager(m[0].get());
  w.grid->show();
  velora::Clock::current().advance(800);
}

}  // namespace shot
