#pragma once
// The six attributes a film's production points go to, with their names.
#include <string>
#include <vector>

#include "gameDisplay/filmsPanel/filmCreatorPanel/IAttributes.h"

namespace gameDisplay::filmsPanel::res {

class FilmAttributes : public filmCreatorPanel::IAttributes {
 public:
  FilmAttributes();
  std::vector<std::string> getAttributesIds() const override { return aIds_; }
  std::vector<std::string> getAttributesNames() const override;

 private:
  std::vector<std::string> aIds_, aEn_, aRu_, aEs_;
};

}  // namespace gameDisplay::filmsPanel::res
