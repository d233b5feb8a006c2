#pragma once
// The start-up check of the built-in film tables: no theme id, theme name, adjective or noun twice.
#include "gameDisplay/filmsPanel/res/FilmNameParts.h"
#include "gameDisplay/filmsPanel/res/Themes.h"

namespace gameDisplay::filmsPanel::res {

class Tester {
 public:
  // Checks the game's own theme set and word set; throws std::runtime_error on a repeat.
  Tester();
  // Checks the given sets in the current language.
  Tester(const Themes& themes, const FilmNameParts& parts);

 private:
  static void check(const Themes& themes, const FilmNameParts& parts);
};

}  // namespace gameDisplay::filmsPanel::res
