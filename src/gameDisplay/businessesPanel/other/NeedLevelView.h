#pragma once
// The needed-level badge of a locked business row. (A plain version: a disc, not the XP picture.)
#include "velora/Sprite.h"

namespace gameDisplay::businessesPanel::other {

class NeedLevelView : public velora::Sprite {
 public:
  explicit NeedLevelView(int level);
  double getWidth() const { return 40; }
  double getHeight() const { return 40; }
};

}  // namespace gameDisplay::businessesPanel::other
