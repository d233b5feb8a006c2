#pragma once
// The mentor's story over the game: his first speech, or the bonus question.
#include "shot/SceneRegistry.h"

namespace shot {

class StoryScene {
 public:
  static SceneRegistry::Scene speech();
  // --tap the "No" or "Yes" button to see the answer with its stars.
  static SceneRegistry::Scene bonus();

 private:
  static SceneRegistry::Scene open(bool bonus);
};

}  // namespace shot
