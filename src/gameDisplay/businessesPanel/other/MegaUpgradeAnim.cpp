/*
 * Gives the shared banner its blue look and a fixed speed text; the pieces, the timing and the
 * check for a running banner come from UpgradeBanner.
 */
#include "gameDisplay/businessesPanel/other/MegaUpgradeAnim.h"

#include "AppStrings.h"

namespace gameDisplay::businessesPanel::other {

// The title string is read once, at construction, and stays as it was then.
MegaUpgradeAnim::MegaUpgradeAnim(double width, double height, FlyStars flyStars)
    : UpgradeBanner(width, height, std::move(flyStars),
                    Look{.corners = {0x28BFFE, 0x43E2FF, 0x008AFC, 0x1BAEFD},
                         .title = AppStrings::megaUpgrade.toString(),
                         .titleSize = 11,
                         .titleShadow = 0x0092DB,
                         .speedSize = 17,
                         .speedTop = 40,
                         .starsColor = 0x004A74}) {}

// The mega upgrade always doubles the speed.
void MegaUpgradeAnim::play(int stars) { run(stars, "x2"); }

}  // namespace gameDisplay::businessesPanel::other
