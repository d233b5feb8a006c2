/*
 * Plays a pyramid round by touches over a backdrop: the bid, the play button, then two cells. A
 * World sprite on the stage owns the models, sounds and panel, so they last as long as the scene.
 * The cells are opened by a timer after build has returned, so the caller must advance the clock
 * by OPENED_MS before drawing.
 */
#include "shot/PyramidScene.h"

#include <memory>

#include "AppFontFaces.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/Settings.h"
#include "engine/SoundPlayer.h"
#include "gameDisplay/PyramidPanel.h"
#include "gameDisplay/SettingsKeys.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/other/BidPercentsPanel.h"
#include "gameDisplay/other/SimpleTextButton.h"
#include "gameDisplay/pyramidPanel/PyramidItem.h"
#include "platform/SilentAudio.h"
#include "shot/GameBackdrop.h"
#include "velora/Random.h"
#include "velora/Timer.h"
#include "velora/Velora.h"

namespace shot {

namespace {

struct World : velora::Sprite {
  World() {
    settings.setValue(gameDisplay::SettingsKeys::MUSIC_ENABLED, 0);
    settings.setValue(gameDisplay::SettingsKeys::SOUND_ENABLED, 0);
  }
  // The panel was built on money, sounds and board, which die before the base sprite would release
  // its children, so it is let go here first.
  ~World() override {
    removeChildren();
    panel.reset();
    Main::animClock = nullptr;
  }
  std::shared_ptr<velora::Juggler> juggler = std::make_shared<velora::Juggler>();
  engine::Settings settings;
  engine::Informator board;
  engine::Counter money{125000};
  engine::SoundPlayer player{std::make_shared<platform::SilentAudio>()};
  gameDisplay::SoundController sounds{player, settings};
  std::shared_ptr<gameDisplay::PyramidPanel> panel;
};

void tapOn(velora::Velora& v, const velora::DisplayObject& o, double x, double y) {
  const velora::Point p = o.localToGlobal({x, y});
  v.touchDownAt(p.x, p.y);
  v.touchUpAt(p.x, p.y);
}

}  // namespace

void PyramidScene::build(velora::Velora& v) {
  AppFontFaces::registerAll();
  velora::Random::seed(7);
  auto w = std::make_shared<World>();
  v.juggler().add(w->juggler);
  Main::animClock = w->juggler.get();
  velora::Stage& s = v.stage();
  // A stand-in of the game behind the panel.
  GameBackdrop::addTo(*w, s.stageWidth(), s.stageHeight());
  s.addChild(w);

  w->panel = std::make_shared<gameDisplay::PyramidPanel>(w->money, s.stageWidth(), s.stageHeight(),
                                                         w->sounds, w->board);
  w->addChild(w->panel);
  w->panel->show();
  auto& picker = w->panel->getBidPicker();
  // 2.5 cell widths is the middle of the third cell, the 40 % bid.
  tapOn(v, picker, gameDisplay::other::BidPercentsPanel::CELL_WIDTH * 2.5,
        gameDisplay::other::BidPercentsPanel::BAR_Y + 10);
  auto& play = w->panel->getPlayButton();
  tapOn(v, play, play.getWidth() / 2, play.getHeight() / 2);

  // Once the cells have fallen in, one cell of each lower row is opened (never a zero).
  static velora::Timer open(OPENS_MS, 1);
  // The timer is static and outlives build, so a listener left by an earlier build, with its
  // reference to that framework, is dropped here.
  open.removeEventListeners();
  // Holding the panel weakly lets a late tick do nothing once the scene is gone.
  open.on(velora::Timer::TIMER, [&v, panel = std::weak_ptr(w->panel)](velora::Event&) {
    auto p = panel.lock();
    if (!p) return;
    for (int first : {2, 5}) {
      // If item 2 is zero and item 3 isn't, item 3 is tapped.
      int i = first;
      while (p->getItem(i).getMultiplier() == 0) ++i;
      const double half = gameDisplay::pyramidPanel::PyramidItem::SIZE / 2;
      tapOn(v, p->getItem(i), half, half);
    }
  });
  open.start();
}

}  // namespace shot
