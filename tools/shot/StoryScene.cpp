#include "shot/StoryScene.h"

#include <memory>

#include "Main.h"
#include "engine/gameFeatures/director/Director.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/storyDirector/scripts/BonusMoneyDialog.h"
#include "gameDisplay/storyDirector/scripts/SpeechSmidt1.h"
#include "velora/Stage.h"
#include "velora/Velora.h"

namespace shot {

namespace {
// The dialog's entrance.
constexpr double DIALOG_OPENS_MS = 800;
}  // namespace

SceneRegistry::Scene StoryScene::speech() { return open(false); }
SceneRegistry::Scene StoryScene::bonus() { return open(true); }

SceneRegistry::Scene StoryScene::open(bool bonus) {
  // The overlay goes over the game as the game's own director shows it; this director shows
  // only the one script.
  return {[](velora::Velora& v) { Main::start(v); },
          [bonus](gameDisplay::GameDisplay& game, velora::Velora& v) {
            auto director = std::make_shared<engine::gameFeatures::director::Director>();
            v.stage().addChild(director);
            const double w = Main::stageSize.width, h = Main::stageSize.height;
            if (bonus)
              gameDisplay::storyDirector::scripts::BonusMoneyDialog(*director, w, h,
                                                                    *game.getStars())
                  .run();
            else
              gameDisplay::storyDirector::scripts::SpeechSmidt1(*director, w, h).run();
          },
          DIALOG_OPENS_MS};
}

}  // namespace shot
