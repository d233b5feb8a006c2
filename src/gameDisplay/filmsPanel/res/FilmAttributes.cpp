/*
 * Supplies the ids of the film attributes and their names in the language that LangVariator picks.
 */
#include "gameDisplay/filmsPanel/res/FilmAttributes.h"

#include "gameDisplay/filmsPanel/res/AttIds.h"
#include "gameDisplay/filmsPanel/res/LangVariator.h"

namespace gameDisplay::filmsPanel::res {

// The ids and all three name lists must keep the same order and length, because a name is matched
// to its id by position.
FilmAttributes::FilmAttributes()
    : aIds_{AttIds::STORY, AttIds::ACTORS, AttIds::SPECIAL_EFFECTS,
            AttIds::MUSIC, AttIds::HUMOR,  AttIds::TENSION},
      aEn_{"Story", "Actors", "Spec. effec.", "Music", "Humor", "Immersion"},
      aRu_{"Сюжет", "Актеры", "Спецэфф.", "Музыка", "Шутки", "Погружен."},
      aEs_{"Historia", "Actores", "Efectos espec.", "Musica", "Humor", "Immersion"} {}

std::vector<std::string> FilmAttributes::getAttributesNames() const {
  return LangVariator::getCorrectVariant(aEn_, aRu_, aEs_);
}

}  // namespace gameDisplay::filmsPanel::res
