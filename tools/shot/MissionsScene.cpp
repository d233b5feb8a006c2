#include "shot/MissionsScene.h"

#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/MissionsPanel.h"
#include "velora/Timer.h"

namespace shot {

void MissionsScene::build(velora::Velora& v) { open(v, 0); }

void MissionsScene::buildAdditional(velora::Velora& v) { open(v, 0.3); }

void MissionsScene::open(velora::Velora& v, double scroll) {
  Main::start(v);
  static velora::Timer open(300, 0);
  open.removeEventListeners();
  open.on(velora::Timer::TIMER, [scroll](velora::Event&) {
    auto* game = gameDisplay::GameDisplay::instance;
    if (!game || !game->getInformator()) return;
    open.stop();
    // Some play: wood produced, the first thousand earned.
    game->getInformator()->changeValue("woodForAllTime", 1250);
    game->getMoney()->addSome(1000);
    for (int i = 0; i < game->numChildren(); ++i)
      if (auto* page = dynamic_cast<gameDisplay::MissionsPanel*>(game->getChildAt(i))) {
        page->show();
        if (scroll > 0) page->getList().setPosition(scroll);
      }
  });
  open.start();
}

}  // namespace shot
