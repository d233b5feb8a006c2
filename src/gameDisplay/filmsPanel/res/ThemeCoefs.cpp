/*
 * Stores theme pairs as rows of three parallel lists and looks a pair up from the front, whichever
 * id comes first, so an earlier row hides a later one for the same pair.
 */
#include "gameDisplay/filmsPanel/res/ThemeCoefs.h"

namespace gameDisplay::filmsPanel::res {

double ThemeCoefs::getCoef(const std::string& a, const std::string& b) const {
  for (std::size_t i = 0; i < aCoefs_.size(); ++i)
    if ((aFirst_[i] == a && aSecond_[i] == b) || (aFirst_[i] == b && aSecond_[i] == a))
      return aCoefs_[i];
  return NO_ROW;
}

void ThemeCoefs::addCoef(const std::string& a, const std::string& b, double coef) {
  aFirst_.push_back(a);
  aSecond_.push_back(b);
  aCoefs_.push_back(coef);
}

}  // namespace gameDisplay::filmsPanel::res
