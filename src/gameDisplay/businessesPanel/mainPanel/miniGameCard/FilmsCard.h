#pragma once
// The film studio's card: its plank is fixed.
#include "gameDisplay/businessesPanel/mainPanel/MiniGamePanels.h"
#include "gameDisplay/businessesPanel/mainPanel/miniGameCard/MiniGameCard.h"

namespace gameDisplay::businessesPanel::mainPanel::miniGameCard {

class FilmsCard : public MiniGameCard {
 public:
  FilmsCard(double width, double height, engine::Counter& starsCounter, PlaySound playSound,
            MiniGamePanels panels);

 private:
  MiniGamePanels panels_;
};

}  // namespace gameDisplay::businessesPanel::mainPanel::miniGameCard
