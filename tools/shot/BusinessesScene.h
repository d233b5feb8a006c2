#pragma once
// The business list as the game screen shows it: a new game, and a game further on.
namespace velora {
class Velora;
}

namespace shot {

class BusinessesScene {
 public:
  static void buildNewGame(velora::Velora& v);
  // Five businesses bought, four running, one with a manager, a boost on.
  static void buildRunning(velora::Velora& v);
};

}  // namespace shot
