#pragma once
// The banner of a mega upgrade over a business picture.
#include "gameDisplay/businessesPanel/other/UpgradeBanner.h"

namespace gameDisplay::businessesPanel::other {

class MegaUpgradeAnim : public UpgradeBanner {
 public:
  MegaUpgradeAnim(double width, double height, FlyStars flyStars);
  // Ignored while a banner of this object runs.
  void play(int stars);
};

}  // namespace gameDisplay::businessesPanel::other
