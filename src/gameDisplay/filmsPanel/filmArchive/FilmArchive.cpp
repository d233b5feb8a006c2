/*
 * Keeps the latest films and a row of cards for them, dropping the oldest of each when a fourth
 * arrives. The two lists run in opposite directions: films are appended, cards are inserted at the
 * front.
 */
#include "gameDisplay/filmsPanel/filmArchive/FilmArchive.h"

#include "AppFonts.h"
#include "AppStrings.h"

namespace gameDisplay::filmsPanel::filmArchive {

namespace {
constexpr double CARDS_Y = 16;
}

FilmArchive::FilmArchive(double width) : cardWidth_((width - 2 * GAP) / 3) {
  auto caption = std::make_shared<velora::TextField>(width, 14, AppStrings::prevFilms.toString(),
                                                     AppFonts::NEW_MAIN_FONT, 10.5, 0xFFFFFF);
  addChild(caption);
  emptyText_ = std::make_shared<velora::TextField>(
      width, CARD_HEIGHT, AppStrings::nofilms.toString(), AppFonts::NEW_MAIN_FONT, 10, 0xC8D6FF);
  emptyText_->setHAlign(velora::HAlign::Center);
  emptyText_->setVAlign(velora::VAlign::Center);
  emptyText_->setY(CARDS_Y);
  addChild(emptyText_);
}

void FilmArchive::addFilm(std::shared_ptr<Film> film) {
  if (!film) return;
  // After A, B, C and D the films are B, C, D and the cards D, C, B, so the same index does not
  // match in both.
  aFilms_.push_back(film);
  if (static_cast<int>(aFilms_.size()) > maxFilms) aFilms_.erase(aFilms_.begin());
  auto card = std::make_shared<FilmCard>(cardWidth_, CARD_HEIGHT, *film);
  addChild(card);
  aFilmCards_.insert(aFilmCards_.begin(), card);
  if (static_cast<int>(aFilmCards_.size()) > maxFilms) {
    // The card is also a child of this sprite, so removing it from the vector alone would leave it
    // on display.
    aFilmCards_.back()->destroy();
    aFilmCards_.pop_back();
  }
  // Every card moves when one is put in front: at width 230 they stand at 0, about 77.7 and 155.3.
  for (std::size_t i = 0; i < aFilmCards_.size(); ++i)
    aFilmCards_[i]->setPosition((cardWidth_ + GAP) * static_cast<double>(i), CARDS_Y);
  if (emptyText_) {
    emptyText_->removeFromParent();
    emptyText_.reset();
  }
}

}  // namespace gameDisplay::filmsPanel::filmArchive
