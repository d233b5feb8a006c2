/*
 * Fills in a venture card whose plank cycles through two percentages and a multiplier. The
 * constructor sets the fixed texts and the tap action, and the plank stays empty until the first
 * showNextInfo. Each call reads a fresh figure through panels_, formats it with percentText or
 * multiplierText and passes it to the base class's showPlank.
 */
#include "gameDisplay/businessesPanel/mainPanel/miniGameCard/PyramidCard.h"

#include <cmath>
#include <cstdio>

#include "AppStrings.h"
#include "Main.h"
#include "engine/utils/NumberText.h"
#include "engine/utils/Rounding.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/businessesPanel/mainPanel/MainPanelPictures.h"

namespace gameDisplay::businessesPanel::mainPanel::miniGameCard {

namespace {

// Nearest whole number, halves up.
std::string percentText(double percent) {
  return engine::utils::numberText(engine::utils::nearest(percent)) + " %";
}

}  // namespace

PyramidCard::PyramidCard(double width, double height, engine::Counter& starsCounter,
                         PlaySound playSound, MiniGamePanels panels)
    : MiniGameCard(width, height, starsCounter, static_cast<int>(GameValues::PYRAMID_STARS),
                   std::move(playSound), 0x00C7F0, 0x0D9AFF, MainPanelPictures::get("iCardShine"),
                   0x002E5F, 0x5BF000),
      panels_(std::move(panels)) {
  setTitle(AppStrings::pyramid.toString(), 0xffffff, 0.59);
  changeIcon(MainPanelPictures::get("cardPyramid"), Main::scaleFHDtoCD);
  changeUnlockDescription(AppStrings::pyramidMiniDescription.toString());
  setShowPanel([this] { MiniGamePanels::call(panels_.showPyramid); });
}

std::string PyramidCard::multiplierText(double multiplier) {
  // Rounds to whole tenths before choosing the format, so a value that rounds to a whole number
  // loses its decimal: 1.96 gives 20 tenths and "x2", not "x2.0", while 1.26 gives 13 tenths and
  // "x1.3".
  const double tenths = std::floor(multiplier * 10 + 0.5);
  char buf[64];
  if (std::fmod(tenths, 10) == 0)
    std::snprintf(buf, sizeof buf, "x%.0f", tenths / 10);
  else
    std::snprintf(buf, sizeof buf, "x%.1f", tenths / 10);
  return buf;
}

void PyramidCard::showNextInfo() {
  switch (curIndex_) {
    case 0:
      showPlank(AppStrings::wins.toString(),
                percentText(MiniGamePanels::read(panels_.pyramidWinsPercent)));
      break;
    case 1:
      showPlank(AppStrings::averageBid.toString(),
                percentText(MiniGamePanels::read(panels_.pyramidAveragePercent)));
      break;
    default:
      showPlank(AppStrings::averageMult.toString(),
                multiplierText(MiniGamePanels::read(panels_.pyramidAverageMultiplier)));
      break;
  }
  // Steps 0, 1, 2 and back to 0, so the modulus must match the number of cases above.
  curIndex_ = (curIndex_ + 1) % 3;
}

}  // namespace gameDisplay::businessesPanel::mainPanel::miniGameCard
