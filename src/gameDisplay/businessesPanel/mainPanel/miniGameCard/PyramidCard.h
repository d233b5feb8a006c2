#pragma once
// The pyramid game's card: it rotates the wins, the average bid and the average multiplier.
#include "gameDisplay/businessesPanel/mainPanel/MiniGamePanels.h"
#include "gameDisplay/businessesPanel/mainPanel/miniGameCard/MiniGameCard.h"

namespace gameDisplay::businessesPanel::mainPanel::miniGameCard {

class PyramidCard : public MiniGameCard {
 public:
  PyramidCard(double width, double height, engine::Counter& starsCounter, PlaySound playSound,
              MiniGamePanels panels);

  void showNextInfo() override;
  int getCurIndex() const { return curIndex_; }

  // "x" and the multiplier to one decimal, in its shortest form: x2, x1.3.
  static std::string multiplierText(double multiplier);

 private:
  MiniGamePanels panels_;
  int curIndex_ = 0;
};

}  // namespace gameDisplay::businessesPanel::mainPanel::miniGameCard
