#include "shot/StoryScene.h"

#include <memory>

#include "Main.h"
#include "engine/gameFeatures/director/Director.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/storyDirector/scripts/BonusMoneyDialog.h"
#include "gameDisplay/storyDirector/scripts/SpeechSmidt1.h"
#include "velora/Stage.h"
#include "velora/Timer.h"
#include "velora/Velora.h"

namespace shot {

void StoryScene::buildSpeech(velora::Velora& v) { open(v, false); }
void StoryScene::buildBonus(velora::Velora& v) { open(v, true); }

void StoryScene::open(velora::Velora& v, bool bonus) {
  Main::start(v);
  // Once the game screen stands, the overlay goes over it as the game's own director shows it.
  static velora::Timer wait(300, 0);
  static std::shared_ptr<engine::gameFeatures::director::Director> director;
  wait.removeEventListeners();
  wait.on(velora::Timer::TIMER, [&v, bonus](velora::Event&) {
    auto* game = gameDisplay::GameDisplay::instance;
    if (!game || !game->getStars()) return;
    wait.stop();
    director = std::make_shared<engine::gameFeatures::director::Director>();
    v.stage().addChild(director);
    const double w = Main::stageSize.width, h = Main::stageSize.height;
    if (bonus)
      gameDisplay::storyDirector::scripts::BonusMoneyDialog(*director, w, h, *game->getStars())
          .run();
    else
      gameDisplay::storyDirector::scripts::SpeechSmidt1(*director, w, h).run();
  });
  wait.start();
}

}  // namespace shot
