#pragma once
// The crypto trading card: it rotates the potential profit of the three coins' contracts.
#include "gameDisplay/businessesPanel/mainPanel/MiniGamePanels.h"
#include "gameDisplay/businessesPanel/mainPanel/miniGameCard/MiniGameCard.h"

namespace gameDisplay::businessesPanel::mainPanel::miniGameCard {

class MiningCard : public MiniGameCard {
 public:
  MiningCard(double width, double height, engine::Counter& starsCounter, PlaySound playSound,
             MiniGamePanels panels);

  void showNextInfo() override;
  int getCurIndex() const { return curIndex_; }

  // A gain with "+", a loss with its minus sign, nothing as "0".
  static std::string profitText(double profit);

 private:
  MiniGamePanels panels_;
  int curIndex_ = 0;
};

}  // namespace gameDisplay::businessesPanel::mainPanel::miniGameCard
