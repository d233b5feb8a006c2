#pragma once
// The offered themes as the creator reads them.
#include <string>
#include <vector>

namespace gameDisplay::filmsPanel::filmCreatorPanel {

class IThemes {
 public:
  virtual ~IThemes() = default;
  virtual std::vector<std::string> getThemesIds() const = 0;
  virtual std::vector<std::string> getThemesNames() const = 0;
};

}  // namespace gameDisplay::filmsPanel::filmCreatorPanel
