#include "gameDisplay/businessesPanel/other/MegaUpgradeAnim.h"

#include "AppStrings.h"

namespace gameDisplay::businessesPanel::other {

MegaUpgradeAnim::MegaUpgradeAnim(double width, double height, FlyStars flyStars)
    : UpgradeBanner(width, height, std::move(flyStars),
                    Look{{0x28BFFE, 0x43E2FF, 0x008AFC, 0x1BAEFD},
                         AppStrings::megaUpgrade.toString(),
                         11,
                         0x004A74}) {}

void MegaUpgradeAnim::play(int stars) { run(stars, "x2"); }

}  // namespace gameDisplay::businessesPanel::other
