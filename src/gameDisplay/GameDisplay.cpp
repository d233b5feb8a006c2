#include "gameDisplay/GameDisplay.h"

#include "Main.h"
#include "velora/Quad.h"

namespace gameDisplay {

GameDisplay* GameDisplay::instance = nullptr;

GameDisplay::GameDisplay(std::string name) : Display(std::move(name)) { instance = this; }

GameDisplay::~GameDisplay() {
  if (instance == this) instance = nullptr;
}

void GameDisplay::onCreate() {
  Display::onCreate();
  // The game's panels come here; until then an empty playfield.
  addChild(std::make_shared<velora::Quad>(Main::stageSize.width, Main::stageSize.height, 0x8fd3f4));
}

}  // namespace gameDisplay
