/*
 * Derives the canvas from the window's shape, publishes the framework and its clock in statics,
 * and hangs the root on the stage. The statics are set before MainVelora is built, so code run by
 * its constructor can already use juggler().
 */
#include "Main.h"

#include <stdexcept>

#include "MainVelora.h"
#include "gameDisplay/GameDisplay.h"
#include "gameDisplay/TopPanel.h"
#include "kel/utils/StageSizeCalculator.h"

const char* Main::versionType = Main::PLAY_MARKET;
velora::Rect Main::stageSize;
velora::Velora* Main::velora = nullptr;
velora::Juggler* Main::animClock = nullptr;

velora::Juggler& Main::juggler() {
  if (animClock) return *animClock;
  if (auto* v = velora::Velora::current()) return v->juggler();
  throw std::logic_error("no animation clock: the framework is not running");
}

std::shared_ptr<MainVelora> Main::start(velora::Velora& framework) {
  velora::Stage& stage = framework.stage();
  double w = stage.windowWidth(), h = stage.windowHeight();
  // The negated tests also catch NaN, and the fallback keeps w / h from dividing by zero: 540 /
  // 960 gives 0.5625.
  if (!(w > 0) || !(h > 0)) w = 540, h = 960;
  stageSize = kel::utils::StageSizeCalculator::calculate(w / h, 303, 540);
  stage.setStageSize(stageSize.width, stageSize.height);
  stage.setWindowSize(static_cast<int>(w), static_cast<int>(h));
  velora = &framework;
  animClock = &framework.juggler();
  // Clears the statics only while they still belong to this framework, so tearing down an old one
  // leaves a newer start's pointers alone.
  framework.whenTornDown([f = &framework] {
    if (velora == f) velora = nullptr;
    if (animClock == &f->juggler()) animClock = nullptr;
  });
  auto root = std::make_shared<MainVelora>();
  stage.addChild(root);
  return root;
}

void Main::refit(int windowW, int windowH) {
  if (velora) velora->resize(windowW, windowH);
}

void Main::quit() {
  gameDisplay::GameDisplay* game = gameDisplay::GameDisplay::instance;
  if (game && game->isCreated() && game->getTopPanel()) game->getTopPanel()->saveQuietly();
}
