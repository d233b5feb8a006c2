#pragma once
// One released film in the archive: its title, budget, score and box office.
#include <memory>

#include "gameDisplay/filmsPanel/Film.h"
#include "velora/Sprite.h"

namespace gameDisplay::filmsPanel::filmArchive {

class FilmCard : public velora::Sprite {
 public:
  FilmCard(double width, double height, const Film& film);
  void destroy();
};

}  // namespace gameDisplay::filmsPanel::filmArchive
