#pragma once
// Rates a configured film: how well its themes match, how its points fit, and a one-line tip.
#include "gameDisplay/filmsPanel/Film.h"
#include "gameDisplay/filmsPanel/res/ThemeAttributes.h"
#include "gameDisplay/filmsPanel/res/ThemeCoefs.h"
#include "gameDisplay/filmsPanel/res/Themes.h"

namespace gameDisplay::filmsPanel {

class Critic {
 public:
  static constexpr int IDEAL_POINTS = 150;

  Critic(const res::ThemeCoefs& coefs, const res::ThemeAttributes& attributes,
         const res::Themes& themes)
      : coefs_(coefs), attributes_(attributes), themes_(themes) {}
  // Writes the tip, both coefficients and the score into the film.
  void rateFilm(Film& film) const;
  // The points each of the six scored attributes should get, in their fixed order.
  std::vector<int> getIdealPoints(const std::vector<std::string>& themes) const;
  double getThemesCoef(const std::vector<std::string>& themes) const;
  // The text of a pair coefficient's band.
  static std::string getComboText(double coef);

 private:
  const res::ThemeCoefs& coefs_;
  const res::ThemeAttributes& attributes_;
  const res::Themes& themes_;
};

}  // namespace gameDisplay::filmsPanel
