#pragma once
// The film in progress as the creator writes it.
#include <string>
#include <vector>

namespace gameDisplay::filmsPanel::filmCreatorPanel {

class IFilm {
 public:
  virtual ~IFilm() = default;
  virtual void setThemes(const std::vector<std::string>& ids) = 0;
  virtual void setAttributeValue(const std::string& id, int value) = 0;
  virtual void setBudget(double budget) = 0;
  virtual void setProductionPercent(double percent) = 0;
  virtual void setAdsPercent(double percent) = 0;
  virtual void setName(const std::string& name) = 0;
};

}  // namespace gameDisplay::filmsPanel::filmCreatorPanel
