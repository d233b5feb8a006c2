/*
 * Gives the shared banner its orange look and turns the speed gain into text; UpgradeBanner::run
 * does the animation.
 */
#include "gameDisplay/businessesPanel/other/SuperUpgradeAnim.h"

#include "AppStrings.h"
#include "engine/utils/NumberText.h"

namespace gameDisplay::businessesPanel::other {

SuperUpgradeAnim::SuperUpgradeAnim(double width, double height, FlyStars flyStars)
    : UpgradeBanner(width, height, std::move(flyStars),
                    Look{.corners = {0xFFC033, 0xFFE343, 0xFF891A, 0xFFAD2B},
                         .title = AppStrings::superUpgrade.toString(),
                         .titleSize = 10,
                         .titleShadow = 0xDB7700,
                         .speedSize = 15,
                         .speedTop = 42,
                         .starsColor = 0x743F00}) {}

// The gain is in percent, not a factor: half as fast again is 50, not 0.5. The plus sign is put in
// front whatever the number's sign.
void SuperUpgradeAnim::play(int stars, double speedPercent) {
  run(stars, "+" + engine::utils::numberText(speedPercent) + "%");
}

}  // namespace gameDisplay::businessesPanel::other
