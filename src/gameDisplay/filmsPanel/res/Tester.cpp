/*
 * Compares the entries of each list pairwise and throws at the first repeat, so the lists after it
 * stay unchecked. Ids do not depend on the language, but names and words are read in the current
 * one, so one run covers one language.
 */
#include "gameDisplay/filmsPanel/res/Tester.h"

#include <stdexcept>

#include "gameDisplay/filmsPanel/res/kelvorn/KelvoFilmNameParts.h"
#include "gameDisplay/filmsPanel/res/kelvorn/KelvoThemes.h"

namespace gameDisplay::filmsPanel::res {

namespace {
// With skipNone, entries equal to "none", the default of addTheme for a missing translation, may
// occur any number of times.
void noRepeats(const std::vector<std::string>& list, const std::string& message,
               bool skipNone = false) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (skipNone && list[i] == "none") continue;
    for (std::size_t j = i + 1; j < list.size(); ++j)
      if (list[i] == list[j]) throw std::runtime_error(message + list[i]);
  }
}
}  // namespace

Tester::Tester() { check(kelvorn::KelvoThemes(), kelvorn::KelvoFilmNameParts()); }

Tester::Tester(const Themes& themes, const FilmNameParts& parts) { check(themes, parts); }

void Tester::check(const Themes& themes, const FilmNameParts& parts) {
  noRepeats(themes.getThemesIds(),
            "В файле ThemesIds или TolvekThemes есть одинаковые id. Повторяется: ");
  noRepeats(themes.getThemesNames(),
            "В файле TolvekThemes есть одинаковые названия тем. Повторяется: ", true);
  // Here "none" counts like a word: two adjectives added without English throw when the English
  // list is current.
  noRepeats(parts.getAdjectives(),
            "В файле TolvekFilmNameParts есть одинаковые прилагательные. Повторяется: ");
  noRepeats(parts.getNouns(),
            "В файле TolvekFilmNameParts есть одинаковые существительные. Повторяется: ");
}

}  // namespace gameDisplay::filmsPanel::res
