#pragma once
// The missions page after some play, opened from the bottom bar.
#include "shot/SceneRegistry.h"

namespace shot {

class MissionsScene {
 public:
  static SceneRegistry::Scene main();
  // The same page scrolled down to the additional missions and a puzzle.
  static SceneRegistry::Scene additional();

 private:
  static SceneRegistry::Scene open(double scroll);
};

}  // namespace shot
