#pragma once
// The banner of a super upgrade over a business picture.
#include "gameDisplay/businessesPanel/other/UpgradeBanner.h"

namespace gameDisplay::businessesPanel::other {

class SuperUpgradeAnim : public UpgradeBanner {
 public:
  SuperUpgradeAnim(double width, double height, FlyStars flyStars);
  // Ignored while a banner of this object runs.
  void play(int stars, double speedPercent);
};

}  // namespace gameDisplay::businessesPanel::other
