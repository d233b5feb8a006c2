#pragma once
// Base of the title word sets: adjectives, nouns and tail phrases in Russian and English.
#include <string>
#include <vector>

namespace gameDisplay::filmsPanel::res {

class FilmNameParts {
 public:
  virtual ~FilmNameParts() = default;
  // The lists of the current language; Spanish titles use the English words.
  const std::vector<std::string>& getAdjectives() const;
  const std::vector<std::string>& getNouns() const;
  const std::vector<std::string>& getAdditions() const;

 protected:
  void addAdjective(const std::string& ru, const std::string& en = "none");
  void addNoun(const std::string& ru, const std::string& en = "none");
  void addAddition(const std::string& ru, const std::string& en = "none");

 private:
  std::vector<std::string> aRuAdj_, aRuNouns_, aRuAdd_, aEnAdj_, aEnNouns_, aEnAdd_;
};

}  // namespace gameDisplay::filmsPanel::res
