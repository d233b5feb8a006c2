/*
 * Both scenes come from open(), which starts the game, raises two of its figures, taps the
 * missions button and then scrolls the list if asked.
 */
#include "shot/MissionsScene.h"

#include "Main.h"
#include "engine/Counter.h"
#include "engine/Informator.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/MissionsPanel.h"
#include "shot/GameScenes.h"

namespace shot {

SceneRegistry::Scene MissionsScene::main() { return open(0); }

SceneRegistry::Scene MissionsScene::additional() { return open(0.3); }

// A scroll of 0 leaves the list where the page opens it.
SceneRegistry::Scene MissionsScene::open(double scroll) {
  return {[](velora::Velora& v) { Main::start(v); },
          [scroll](gameDisplay::GameDisplay& game, velora::Velora& v) {
            // Some play: wood produced, the first thousand earned.
            game.getInformator()->changeValue("woodForAllTime", 1250);
            // Added to the starting money, not put in its place.
            game.getMoney()->addSome(1000);
            GameScenes::tapBottomButton(game, v, GameScenes::MISSIONS);
            if (scroll > 0) game.getMissionsPanel()->getList().setPosition(scroll);
          },
          GameScenes::PAGE_OPENS_MS};
}

}  // namespace shot
