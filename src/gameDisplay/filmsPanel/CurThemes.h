#pragma once
// The random offer of themes for the film in progress.
#include <string>
#include <vector>

#include "gameDisplay/filmsPanel/filmCreatorPanel/IThemes.h"
#include "gameDisplay/filmsPanel/res/Themes.h"

namespace gameDisplay::filmsPanel {

class CurThemes : public filmCreatorPanel::IThemes {
 public:
  explicit CurThemes(const res::Themes& themes) : themes_(themes) {}
  // A new offer of count distinct themes of the set; count must not exceed the set's size.
  void randomize(int count);
  std::vector<std::string> getThemesIds() const override { return aIds_; }
  std::vector<std::string> getThemesNames() const override { return aNames_; }

 private:
  const res::Themes& themes_;
  std::vector<std::string> aIds_, aNames_;
};

}  // namespace gameDisplay::filmsPanel
