#pragma once
#include "gameDisplay/filmsPanel/res/ThemeCoefs.h"

namespace gameDisplay::filmsPanel::res::tolvek {

// The game's pair table: the themes that make a film sell together, and those that sink it.
class AIThemeCoefs : public ThemeCoefs {
 public:
  AIThemeCoefs();
};

}  // namespace gameDisplay::filmsPanel::res::tolvek
