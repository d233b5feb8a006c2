#pragma once
#include "gameDisplay/filmsPanel/res/FilmNameParts.h"

namespace gameDisplay::filmsPanel::res::kelvorn {

// The game's title words.
class KelvoFilmNameParts : public FilmNameParts {
 public:
  KelvoFilmNameParts();
};

}  // namespace gameDisplay::filmsPanel::res::kelvorn
