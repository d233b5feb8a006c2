/*
 * Shows the film studio panel over a mock game screen, in one of two states. The shared build()
 * prepares the fonts, the random seed, the clock and a World sprite that owns the money, the board
 * and the panel, then shows the panel. Both scenes go on through chooseThemes(), which fills in a
 * new film; one releases three such films, the other stops at the filled-in page.
 */
#include "shot/FilmsScene.h"

#include <memory>

#include "AppFontFaces.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "gameDisplay/filmsPanel/FilmsPanel.h"
#include "velora/Quad.h"
#include "velora/Random.h"
#include "velora/Velora.h"

namespace shot {

namespace {

struct World : velora::Sprite {
  // The panel is released while the money and board it was built with still exist, and the clock
  // pointer is cleared before the juggler behind it goes.
  ~World() override {
    removeChildren();
    panel.reset();
    Main::animClock = nullptr;
  }
  std::shared_ptr<velora::Juggler> juggler = std::make_shared<velora::Juggler>();
  engine::Informator board;
  engine::Counter money{2.5e6};
  std::shared_ptr<gameDisplay::filmsPanel::FilmsPanel> panel;
};

// Opens the creator page before touching its controls. The themes are toggled, not set, so
// repeated calls count on a new film starting with none chosen.
void chooseThemes(gameDisplay::filmsPanel::FilmsPanel& panel, double budget) {
  panel.onCreateNewFilm();
  auto& c = panel.creator();
  c.moveBudget(budget);
  for (int i : {0, 3, 5}) c.themesPanel().toggle(i);
}

World& build(velora::Velora& v) {
  AppFontFaces::registerAll();
  // Seeded before the panel is made, so that random draws repeat from one run to the next.
  velora::Random::seed(11);
  auto w = std::make_shared<World>();
  v.juggler().add(w->juggler);
  Main::animClock = w->juggler.get();
  velora::Stage& s = v.stage();
  // A stand-in of the game behind the panel.
  w->addChild(std::make_shared<velora::Quad>(s.stageWidth(), s.stageHeight(), 0x2B3350));
  for (int i = 0; i < 7; ++i) {
    auto row = std::make_shared<velora::Quad>(s.stageWidth() - 30, 64, i % 2 ? 0xFFF4D6 : 0xFFE8B0);
    row->setPosition(15, 60 + i * 72);
    w->addChild(row);
  }
  w->addChild(std::make_shared<velora::Quad>(s.stageWidth(), 47, 0x3B6FC4));
  s.addChild(w);
  w->panel = std::make_shared<gameDisplay::filmsPanel::FilmsPanel>(s.stageWidth(), s.stageHeight(),
                                                                   w->money, w->board);
  w->addChild(w->panel);
  w->panel->show();
  // The reference stays valid after the local pointer is gone, because the stage holds World too.
  return *w;
}

}  // namespace

void FilmsScene::buildStudio(velora::Velora& v) {
  World& w = build(v);
  for (double budget : {0.05, 0.1, 0.2}) {
    chooseThemes(*w.panel, budget);
    w.panel->creator().create();
  }
}

void FilmsScene::buildCreator(velora::Velora& v) {
  World& w = build(v);
  // There is no create() here, so the page stays open. A budget of 0.1 is 250,000 of the 2.5e6.
  chooseThemes(*w.panel, 0.1);
}

}  // namespace shot
