#pragma once
// The scenes tycoon-shot can draw, by name. Each stands by itself when it is taken: it plays
// whatever its screen needs (the taps that open it, the time its tweens take).
#include <functional>
#include <string>
#include <vector>

namespace velora {
class Velora;
}
namespace gameDisplay {
class GameDisplay;
}

namespace shot {

class SceneRegistry {
 public:
  using Builder = std::function<void(velora::Velora&)>;
  // Sets up the game screen once it stands, for a scene that starts the game.
  using GameSetUp = std::function<void(gameDisplay::GameDisplay&, velora::Velora&)>;
  struct Scene {
    Builder build;
    // Runs once the game screen is built; the game's own mentor is out of sight then, as the
    // scenes about the story draw theirs. None for a scene that is whatever build makes.
    GameSetUp setUp;
    // Played after that, so the scene's pages have opened and its timers have fired.
    double settleMs = 0;
  };

  // Adds or replaces a scene.
  static void add(const std::string& name, Scene scene);
  // The scene of that name, or null.
  static const Scene* find(const std::string& name);
  static std::vector<std::string> names();
  // The scene drawn when none is named.
  static const std::string& defaultName();
  static void setDefault(const std::string& name);
};

}  // namespace shot
