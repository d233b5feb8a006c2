#pragma once
// Draws random two-part film titles from a word set.
#include "gameDisplay/filmsPanel/filmCreatorPanel/IFilmNameCreator.h"
#include "gameDisplay/filmsPanel/res/FilmNameParts.h"

namespace gameDisplay::filmsPanel {

class NameCreator : public filmCreatorPanel::IFilmNameCreator {
 public:
  explicit NameCreator(const res::FilmNameParts& parts) : parts_(parts) {}
  // An adjective and a noun, or a noun and a phrase, the first letter upper-cased.
  std::string getRandomFilmName() override;

 private:
  const res::FilmNameParts& parts_;
};

}  // namespace gameDisplay::filmsPanel
