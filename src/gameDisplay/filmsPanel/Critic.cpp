/*
 * Scores a film as the product of two parts: how well its themes pair up, and how far its
 * attribute points fall below an ideal split worked out from those same themes. rateFilm drives
 * the other methods and writes its results into the film it is given, so the film's themes and
 * attributes must be set before the call. The tip picks its themes at random and may change
 * between calls, but no random draw enters the score.
 */
#include "gameDisplay/filmsPanel/Critic.h"

#include <cmath>

#include "AppStrings.h"
#include "engine/utils/MathExtended.h"
#include "gameDisplay/filmsPanel/res/AttIds.h"

namespace gameDisplay::filmsPanel {

namespace {
const std::vector<std::string>& scoredAttributes() {
  using res::AttIds;
  static const std::vector<std::string> list{AttIds::STORY, AttIds::ACTORS, AttIds::SPECIAL_EFFECTS,
                                             AttIds::MUSIC, AttIds::HUMOR,  AttIds::TENSION};
  return list;
}
}  // namespace

double Critic::getThemesCoef(const std::vector<std::string>& themes) const {
  double sum = 0;
  int pairs = 0;
  for (std::size_t i = 0; i < themes.size(); ++i)
    for (std::size_t j = i + 1; j < themes.size(); ++j) {
      sum += coefs_.getCoef(themes[i], themes[j]);
      ++pairs;
    }
  if (pairs == 0) return 0;
  // The pair average is shifted by how far the sum lies from 15, so more good pairs pay extra:
  // three pairs of 8 give 8 + 0.9 = 8.9, a single pair of 8 gives 8 - 0.7 = 7.3.
  return sum / pairs + (sum - 15) / 10;
}

std::vector<int> Critic::getIdealPoints(const std::vector<std::string>& themes) const {
  std::vector<std::string> wanted;
  for (const auto& t : themes) {
    const auto list = attributes_.getAttributes(t);
    wanted.insert(wanted.end(), list.begin(), list.end());
  }
  for (std::size_t i = 0; i < themes.size(); ++i)
    for (std::size_t j = i + 1; j < themes.size(); ++j) {
      const auto list = attributes_.getAttributesCombo(themes[i], themes[j]);
      wanted.insert(wanted.end(), list.begin(), list.end());
    }
  const auto& scored = scoredAttributes();
  std::vector<double> weights(scored.size(), 5);
  double total = 5.0 * static_cast<double>(scored.size());
  // Duplicates in wanted count each time. A single request makes that weight 30 of 55, giving 81
  // points and 13 for each other attribute; truncation keeps the sum within IDEAL_POINTS.
  for (const auto& w : wanted)
    for (std::size_t k = 0; k < scored.size(); ++k)
      if (scored[k] == w) {
        weights[k] += 25;
        total += 25;
      }
  std::vector<int> ideals;
  for (double w : weights) ideals.push_back(static_cast<int>(std::trunc(IDEAL_POINTS * w / total)));
  return ideals;
}

std::string Critic::getComboText(double coef) {
  if (coef < 5) return AppStrings::terribleCombo.toString();
  if (coef < 7) return AppStrings::weakCombo.toString();
  if (coef < 8.2) return AppStrings::goodCombo.toString();
  return AppStrings::superCombo.toString();
}

void Critic::rateFilm(Film& film) const {
  const auto& themes = film.getThemesIds();
  const double themesCoef = getThemesCoef(themes);

  const auto ideals = getIdealPoints(themes);
  // Starting from IDEAL_POINTS softens the penalty: with ideals summing to 146, t is 296 and a
  // shortfall of 74 gives 7.5. Points above an ideal do not offset a shortfall elsewhere.
  double t = IDEAL_POINTS;
  for (int v : ideals) t += v;
  double shortfall = 0;
  const auto& scored = scoredAttributes();
  const auto& ids = film.getAttributeIds();
  const auto& values = film.getAttributeValues();
  for (std::size_t i = 0; i < ids.size(); ++i)
    for (std::size_t k = 0; k < scored.size(); ++k)
      if (scored[k] == ids[i] && values[i] < ideals[k]) shortfall += ideals[k] - values[i];
  const double attributesCoef = 10 * (t - shortfall) / t;

  // The tip names two different themes; a film with fewer leaves the tip as it was.
  const int n = static_cast<int>(std::min<std::size_t>(themes.size(), 3));
  bool twoKinds = false;
  for (int i = 1; i < n; ++i)
    twoKinds = twoKinds || themes[static_cast<std::size_t>(i)] != themes[0];
  if (twoKinds) {
    using engine::utils::MathExtended;
    const int p = MathExtended::getRandomIndex(0, n - 1);
    // Starting q at p forces at least one draw; twoKinds guarantees that the loop can end.
    int q = p;
    while (themes[static_cast<std::size_t>(q)] == themes[static_cast<std::size_t>(p)])
      q = MathExtended::getRandomIndex(0, n - 1);
    const auto& tp = themes[static_cast<std::size_t>(p)];
    const auto& tq = themes[static_cast<std::size_t>(q)];
    film.setTipReview(themes_.getThemeName(tp) + " " + AppStrings::and_.toString() + " " +
                      themes_.getThemeName(tq) + " - " + getComboText(coefs_.getCoef(tp, tq)));
  }
  film.setThemesCoef(themesCoef);
  film.setAttributesCoef(attributesCoef);
  film.setFilmScore(themesCoef * (attributesCoef / 10));
}

}  // namespace gameDisplay::filmsPanel
