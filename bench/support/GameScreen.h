#pragma once
// The real game screen mid-game, booted headless: every business unlocked and run by a
// manager, the main panel with the venture cards (bought) and the boosts at the top of the
// list, and a page of the bottom bar opened and closed once, so its pictures and glyphs exist.
#include <memory>

#include "support/GameHarness.h"

namespace platform {
class PersistentStore;
}

namespace benchsupport {

// Saves on the store a game in full swing as GameScreen plays it: every business unlocked and
// run by a manager, the venture cards bought, money, stars and goods. quietStart: the story
// already told and no launch advertisement, so a game started on the save takes taps at once.
void saveGameInFullSwing(int windowW, int windowH,
                         const std::shared_ptr<platform::PersistentStore>& store,
                         bool quietStart = false);

class GameScreen {
 public:
  // A window of that many pixels; the canvas is fitted to it as on a phone.
  GameScreen(int windowW, int windowH);
  ~GameScreen();

  testsupport::GameHarness& game() { return *game_; }
  velora::Velora& velora() { return game_->ui().velora(); }
  int windowWidth() const { return windowW_; }
  int windowHeight() const { return windowH_; }
  // One logical frame of play: timers, tweens, enter-frame.
  void playFrame();

 private:
  int windowW_, windowH_;
  std::unique_ptr<testsupport::GameHarness> game_;
};

// One game screen at a time (the game keeps a few statics); a new size replaces the old one.
GameScreen& gameScreenAt(int windowW, int windowH);
// Tears the current one down while the framework's globals still stand.
void closeGameScreen();

}  // namespace benchsupport
