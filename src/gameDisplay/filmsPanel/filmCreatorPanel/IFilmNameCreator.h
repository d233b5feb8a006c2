#pragma once
// The title generator as the creator uses it.
#include <string>

namespace gameDisplay::filmsPanel::filmCreatorPanel {

class IFilmNameCreator {
 public:
  virtual ~IFilmNameCreator() = default;
  virtual std::string getRandomFilmName() = 0;
};

}  // namespace gameDisplay::filmsPanel::filmCreatorPanel
