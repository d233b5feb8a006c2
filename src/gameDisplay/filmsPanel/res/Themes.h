#pragma once
// Base of the theme sets: ids with their names in three languages, in insertion order.
#include <string>
#include <vector>

namespace gameDisplay::filmsPanel::res {

class Themes {
 public:
  virtual ~Themes() = default;
  const std::vector<std::string>& getThemesIds() const { return aIds_; }
  // The names of the current language, parallel to the ids.
  const std::vector<std::string>& getThemesNames() const;
  // The current-language name of the first equal id; empty for an id outside the set.
  std::string getThemeName(const std::string& id) const;

 protected:
  void addTheme(const std::string& id, const std::string& ru, const std::string& en = "none",
                const std::string& es = "none");

 private:
  std::vector<std::string> aIds_, aRu_, aEn_, aEs_;
};

}  // namespace gameDisplay::filmsPanel::res
