#pragma once
#include "gameDisplay/filmsPanel/res/Themes.h"

namespace gameDisplay::filmsPanel::res::kelvorn {

// The game's theme set: every theme a film can be made of.
class KelvoThemes : public Themes {
 public:
  KelvoThemes();
};

}  // namespace gameDisplay::filmsPanel::res::kelvorn
