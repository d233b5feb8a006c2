#pragma once
// Lets the creator write into the film in progress without knowing the film record.
#include "gameDisplay/filmsPanel/Film.h"
#include "gameDisplay/filmsPanel/filmCreatorPanel/IFilm.h"

namespace gameDisplay::filmsPanel::adapters {

class FilmAdapterForCreator : public filmCreatorPanel::IFilm {
 public:
  // Points at another film; writes before the first film are dropped.
  void changeFilm(Film* film) { film_ = film; }
  void setThemes(const std::vector<std::string>& ids) override {
    if (film_) film_->setThemesIds(ids);
  }
  void setAttributeValue(const std::string& id, int value) override {
    if (film_) film_->setAttribute(id, value);
  }
  void setBudget(double budget) override {
    if (film_) film_->setBudget(budget);
  }
  void setProductionPercent(double percent) override {
    if (film_) film_->setProductionPercent(percent);
  }
  void setAdsPercent(double percent) override {
    if (film_) film_->setAdsPercent(percent);
  }
  void setName(const std::string& name) override {
    if (film_) film_->setName(name);
  }

 private:
  Film* film_ = nullptr;
};

}  // namespace gameDisplay::filmsPanel::adapters
