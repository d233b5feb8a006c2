/*
 * Keeps attribute ids unique by updating in place, and appends to both lists together so their
 * indexes stay matched.
 */
#include "gameDisplay/filmsPanel/Film.h"

#include "engine/utils/ArrayMods.h"

namespace gameDisplay::filmsPanel {

void Film::setAttribute(const std::string& id, int value) {
  const int i = engine::utils::ArrayMods::getIndex(aAttIds_, id);
  if (i >= 0) {
    aAttValues_[static_cast<std::size_t>(i)] = value;
    return;
  }
  aAttIds_.push_back(id);
  aAttValues_.push_back(value);
}

}  // namespace gameDisplay::filmsPanel
