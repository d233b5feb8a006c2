/*
 * Declares a bounded row of film cards that shows a text in their place until the first film is
 * added.
 */
#pragma once
// The cards of the films released before the current one, newest at the left.
#include <memory>
#include <vector>

#include "gameDisplay/filmsPanel/Film.h"
#include "gameDisplay/filmsPanel/filmArchive/FilmCard.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::filmsPanel::filmArchive {

class FilmArchive : public velora::Sprite {
 public:
  // The constructor divides the width by a literal 3, so a different limit needs a change there
  // too.
  static constexpr int maxFilms = 3;
  static constexpr double GAP = 3;
  static constexpr double CARD_HEIGHT = 78;
  explicit FilmArchive(double width);
  void addFilm(std::shared_ptr<Film> film);
  const std::vector<std::shared_ptr<Film>>& getFilms() const { return aFilms_; }
  const std::vector<std::shared_ptr<FilmCard>>& getCards() const { return aFilmCards_; }
  bool showsEmptyText() const { return emptyText_ != nullptr; }

 private:
  double cardWidth_;
  // Oldest first, while aFilmCards_ runs newest first; addFilm trims both to maxFilms.
  std::vector<std::shared_ptr<Film>> aFilms_;
  std::vector<std::shared_ptr<FilmCard>> aFilmCards_;
  // Reset for good by the first film, which is what showsEmptyText tests.
  std::shared_ptr<velora::TextField> emptyText_;
};

}  // namespace gameDisplay::filmsPanel::filmArchive
