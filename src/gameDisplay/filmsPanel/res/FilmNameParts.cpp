/*
 * Collects title words as Russian and English twins and hands out whole lists by reference, chosen
 * through LangVariator at each call, so a changed language shows in the next call.
 */
#include "gameDisplay/filmsPanel/res/FilmNameParts.h"

#include "gameDisplay/filmsPanel/res/LangVariator.h"

namespace gameDisplay::filmsPanel::res {

const std::vector<std::string>& FilmNameParts::getAdjectives() const {
  return LangVariator::getCorrectVariant(aEnAdj_, aRuAdj_, aEnAdj_);
}

const std::vector<std::string>& FilmNameParts::getNouns() const {
  return LangVariator::getCorrectVariant(aEnNouns_, aRuNouns_, aEnNouns_);
}

const std::vector<std::string>& FilmNameParts::getAdditions() const {
  return LangVariator::getCorrectVariant(aEnAdd_, aRuAdd_, aEnAdd_);
}

// Russian comes first here but English first in getCorrectVariant; both lists grow together, so
// one index means the same word in either language.
void FilmNameParts::addAdjective(const std::string& ru, const std::string& en) {
  aRuAdj_.push_back(ru);
  aEnAdj_.push_back(en);
}

void FilmNameParts::addNoun(const std::string& ru, const std::string& en) {
  aRuNouns_.push_back(ru);
  aEnNouns_.push_back(en);
}

void FilmNameParts::addAddition(const std::string& ru, const std::string& en) {
  aRuAdd_.push_back(ru);
  aEnAdd_.push_back(en);
}

}  // namespace gameDisplay::filmsPanel::res
