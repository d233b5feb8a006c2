/*
 * Holds one row per theme across four parallel lists, and turns an id into a name through its
 * index in the id list.
 */
#include "gameDisplay/filmsPanel/res/Themes.h"

#include "engine/utils/ArrayMods.h"
#include "gameDisplay/filmsPanel/res/LangVariator.h"

namespace gameDisplay::filmsPanel::res {

const std::vector<std::string>& Themes::getThemesNames() const {
  return LangVariator::getCorrectVariant(aEn_, aRu_, aEs_);
}

std::string Themes::getThemeName(const std::string& id) const {
  const int i = engine::utils::ArrayMods::getIndex(aIds_, id);
  // A negative index means the id is absent; it must be caught before the cast, which would make
  // it a huge position.
  if (i < 0) return {};
  return getThemesNames()[static_cast<std::size_t>(i)];
}

void Themes::addTheme(const std::string& id, const std::string& ru, const std::string& en,
                      const std::string& es) {
  aIds_.push_back(id);
  aRu_.push_back(ru);
  aEn_.push_back(en);
  aEs_.push_back(es);
}

}  // namespace gameDisplay::filmsPanel::res
