/*
 * Answers which attributes a theme, or a pair of themes, wants, from two tables filled in the
 * constructor and only read afterwards. Both lookups walk their table from the top, stop at the
 * first hit and return a copy of its list. getAttributesCombo does not merge in the lists of the
 * two single themes, so the full set takes a call for each theme and one for the pair.
 */
#include "gameDisplay/filmsPanel/res/ThemeAttributes.h"

#include "gameDisplay/filmsPanel/res/AttIds.h"
#include "gameDisplay/filmsPanel/res/ThemesIds.h"

namespace gameDisplay::filmsPanel::res {

ThemeAttributes::ThemeAttributes() {
  using T = ThemesIds;
  const std::string st = AttIds::STORY, ac = AttIds::ACTORS, fx = AttIds::SPECIAL_EFFECTS,
                    mu = AttIds::MUSIC, hu = AttIds::HUMOR, te = AttIds::TENSION;
  // Eight ids of ThemesIds have no row, among them VAMPIRES and PRINCESS, and give an empty list.
  themeRows_ = {
      {T::HORROR, {fx, mu, te}},
      {T::SUPERHERO, {fx}},
      {T::ADVENTURE, {st, mu, te}},
      {T::COSMOS, {fx}},
      {T::COMEDY, {hu}},
      {T::MIDDLE_AGES, {fx, te}},
      {T::THRILLER, {fx, mu, te}},
      {T::DETECTIVE, {st, ac, te}},
      {T::FUTURE, {st, fx, mu, te}},
      {T::FANTASTIC, {st, fx, mu, te}},
      {T::PIRACY, {ac, fx, mu}},
      {T::POLICE, {fx, te}},
      {T::MAFIA, {ac}},
      {T::CRIMINAL, {ac, te}},
      {T::DRAMA, {st, ac, te}},
      {T::LOVE, {st, ac, te}},
      {T::TALE, {st, te}},
      {T::ZOMBIE, {fx}},
      {T::BOGATYRI, {fx}},
      {T::PRIDURKI, {hu}},
      {T::STRUGGLE, {mu}},
      {T::POLITICA, {ac}},
      {T::MYTHOLOGY, {st, te}},
      {T::APOCALYPSES, {st, ac, fx, te}},
      {T::KIBERPANK, {fx, mu, te}},
      {T::MYSTERY, {st, mu, te}},
      {T::OTHER_PLANET, {st, fx, te}},
      {T::SURVIVAL, {ac, te}},
      {T::CAMPING, {te}},
      {T::MULTFILM, {st, fx, hu, mu}},
      {T::ANIMALS, {fx}},
      {T::DINOSAURS, {fx}},
      {T::CHASE, {mu, te}},
      {T::PARTY, {mu}},
      {T::SALVATION, {st, te}},
      {T::ROBBERY, {te}},
      {T::ROBOTS, {fx}},
  };
  // A pair may repeat what a theme has: POLICE alone gives fx and te, and POLICE with BANDITS
  // gives mu and te, so joined lists hold te twice.
  pairRows_ = {
      {T::PARTY, T::SALVATION, {hu}},      {T::LOVE, T::PRINCESS, {mu}},
      {T::ZOMBIE, T::HORROR, {ac}},        {T::POLICE, T::BANDITS, {mu, te}},
      {T::MIDDLE_AGES, T::TREASURE, {st}}, {T::POLITICA, T::HAKERS, {st}},
      {T::HAKERS, T::POLICE, {te}},        {T::MAFIA, T::STRUGGLE, {st, te}},
  };
}

std::vector<std::string> ThemeAttributes::getAttributes(const std::string& theme) const {
  for (const auto& r : themeRows_)
    if (r.theme == theme) return r.atts;
  return {};
}

std::vector<std::string> ThemeAttributes::getAttributesCombo(const std::string& a,
                                                             const std::string& b) const {
  // Asking for HORROR and ZOMBIE finds the ZOMBIE, HORROR row through the second half of the test.
  for (const auto& r : pairRows_)
    if ((r.a == a && r.b == b) || (r.a == b && r.b == a)) return r.atts;
  return {};
}

}  // namespace gameDisplay::filmsPanel::res
