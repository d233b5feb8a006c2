/*
 * Fills in a venture card whose plank cycles through three coin profits. The constructor sets the
 * fixed texts and the tap action but leaves the plank empty until the first showNextInfo. Each
 * such call reads one profit through panels_ at that moment, hands the text to the base class's
 * showPlank and moves curIndex_ on.
 */
#include "gameDisplay/businessesPanel/mainPanel/miniGameCard/MiningCard.h"

#include "AppStrings.h"
#include "Main.h"
#include "engine/utils/LargeNumbers.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/businessesPanel/mainPanel/MainPanelPictures.h"

namespace gameDisplay::businessesPanel::mainPanel::miniGameCard {

MiningCard::MiningCard(double width, double height, engine::Counter& starsCounter,
                       PlaySound playSound, MiniGamePanels panels)
    : MiniGameCard(width, height, starsCounter, static_cast<int>(GameValues::MINING_STARS),
                   std::move(playSound), 0xFFD524, 0xFFB829, MainPanelPictures::get("iCardShine"),
                   0x804F01, 0xFFD829),
      panels_(std::move(panels)) {
  setTitle(AppStrings::miningBytecoins.toString(), 0xFFBA16, 1);
  changeIcon(MainPanelPictures::get("cardMining"), Main::scaleFHDtoCD);
  changeUnlockDescription(AppStrings::miningMiniDescription.toString());
  setShowPanel([this] { MiniGamePanels::call(panels_.showMining); });
}

// Only the plus sign is added here; zero and losses pass through exactly as getLargeString writes
// them.
std::string MiningCard::profitText(double profit) {
  const std::string s = engine::utils::LargeNumbers::getLargeString(profit);
  return profit > 0 ? "+" + s : s;
}

void MiningCard::showNextInfo() {
  switch (curIndex_) {
    case 0:
      showPlank(AppStrings::cryptoName1.toString(),
                profitText(MiniGamePanels::read(panels_.bytecoinProfit)));
      break;
    case 1:
      showPlank(AppStrings::cryptoName2.toString(),
                profitText(MiniGamePanels::read(panels_.gigacoinProfit)));
      break;
    default:
      showPlank(AppStrings::cryptoName3.toString(),
                profitText(MiniGamePanels::read(panels_.teracoinProfit)));
      break;
  }
  // Wraps with the three cases above, 0, 1, 2 and back to 0; a fourth coin would need both a case
  // and a larger modulus.
  curIndex_ = (curIndex_ + 1) % 3;
}

}  // namespace gameDisplay::businessesPanel::mainPanel::miniGameCard
