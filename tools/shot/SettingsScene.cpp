/*
 * Puts one real screen of the game, the settings panel or the gifts, over a backdrop. Both
 * builders call start first, which prepares fonts, links and the animation clock and puts a World
 * on the stage; they then create their view on that World's models and hand it over. The stage
 * owns the World, so models and view live and go together.
 */
#include "shot/SettingsScene.h"

#include <memory>

#include "AppFontFaces.h"
#include "AppSettings.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/Settings.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "gameDisplay/AdsDirector.h"
#include "gameDisplay/SettingsKeys.h"
#include "gameDisplay/miniGame3cup/MiniGame3cup.h"
#include "gameDisplay/settingsPanel/SettingsPanel.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/Url.h"
#include "shot/GameBackdrop.h"
#include "velora/Velora.h"

namespace shot {

namespace {

// The models of the shot live on the stage, with the views that follow them.
struct World : velora::Sprite {
  // The views use the models below, which are destroyed before the base sprite would drop its
  // children, so both holds on the view are released first.
  ~World() override {
    removeChildren();
    view.reset();
    Main::animClock = nullptr;
  }
  std::shared_ptr<velora::Juggler> juggler = std::make_shared<velora::Juggler>();
  engine::Settings settings;
  engine::Informator board;
  engine::Counter money{125000};
  gameDisplay::AdsDirector ads{false};
  std::shared_ptr<velora::Sprite> view;
};

// The reference stays valid because the stage keeps the World after the local pointer is gone; it
// must not be used once the World leaves the stage.
World& start(velora::Velora& v) {
  AppFontFaces::registerAll();
  // Link taps in a shot open no browser.
  platform::Url::setOpener(std::make_shared<platform::RecordingUrlOpener>());
  auto w = std::make_shared<World>();
  v.juggler().add(w->juggler);
  Main::animClock = w->juggler.get();
  velora::Stage& s = v.stage();
  // A stand-in of the game behind the overlay.
  GameBackdrop::addTo(*w, s.stageWidth(), s.stageHeight());
  s.addChild(w);
  return *w;
}

}  // namespace

void SettingsScene::buildSettings(velora::Velora& v) {
  World& w = start(v);
  // Both switches are set before the panel is constructed, so it can read them from the start.
  w.settings.setValue(gameDisplay::SettingsKeys::MUSIC_ENABLED, 0);
  w.settings.setValue(gameDisplay::SettingsKeys::SOUND_ENABLED, 1);
  // Shot::open leaves customLang empty, so the current language is written there as if the player
  // had chosen it.
  AppSettings::customLang = engine::appStringsSystem::AppStringsControl::getCurLang();
  auto panel = std::make_shared<gameDisplay::settingsPanel::SettingsPanel>(
      v.stage().stageWidth(), v.stage().stageHeight(), w.settings, w.board);
  panel->onStart();
  w.view = panel;
  w.addChild(panel);
}

void SettingsScene::buildGifts(velora::Velora& v) {
  World& w = start(v);
  auto gifts = std::make_shared<gameDisplay::miniGame3cup::MiniGame3cup>(
      v.stage().stageWidth(), v.stage().stageHeight(), w.ads, w.money);
  gifts->show();
  w.view = gifts;
  w.addChild(gifts);
}

}  // namespace shot
