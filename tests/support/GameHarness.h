#pragma once
// Boots the whole app headless: a fake device (screen, language), saves in memory, silent audio,
// a scripted ad network and an HTTP fake; then plays it through the framework harness.
#include <memory>
#include <string>

#include "support/GlobalsGuard.h"
#include "support/VeloraHarness.h"

class MainVelora;

namespace platform {
class MemoryStore;
class PersistentStore;
class ScriptedAdNetwork;
class FakeHttp;
}  // namespace platform

namespace gameDisplay {
class GameDisplay;
}

namespace testsupport {

class GameHarness {
 public:
  struct Options {
    int windowW = 540;
    int windowH = 960;
    std::string language = "en";
    // Saves from an earlier run; a fresh store when null.
    std::shared_ptr<platform::MemoryStore> saves;
    // A device store of another kind (a real database); it wins over saves.
    std::shared_ptr<platform::PersistentStore> device = nullptr;
    // The mentor's speeches veil the screen at the first tap; off, they queue out of sight so
    // taps reach the game.
    bool storyShown = false;
    // The consent gate's answer: in the EEA a player who has not agreed sees the consent form.
    bool inEea = false;
  };

  GameHarness();
  explicit GameHarness(Options options);
  ~GameHarness();

  // Builds the root; the displays follow on the next turns.
  void boot();
  // Boots and plays until the game display is built and started.
  void bootToGame();

  VeloraHarness& ui() { return *ui_; }
  void advance(double ms) { ui_->advance(ms); }
  void tap(double x, double y) { ui_->tap(x, y); }

  MainVelora& root() { return *root_; }
  gameDisplay::GameDisplay* game() const;
  platform::MemoryStore& saves() { return *saves_; }
  // The store the game saves to: the device given, or saves().
  platform::PersistentStore& device() { return *device_; }
  platform::ScriptedAdNetwork* ads() const { return ads_.get(); }
  platform::FakeHttp& http() { return *http_; }

 private:
  // First in, last out: every global the run touches goes back when the harness is gone.
  GlobalsGuard globals_;
  Options options_;
  std::shared_ptr<platform::MemoryStore> saves_;
  std::shared_ptr<platform::PersistentStore> device_;
  std::shared_ptr<platform::ScriptedAdNetwork> ads_;
  std::shared_ptr<platform::FakeHttp> http_;
  std::unique_ptr<VeloraHarness> ui_;
  std::shared_ptr<MainVelora> root_;
};

}  // namespace testsupport
