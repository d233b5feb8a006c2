/*
 * Joins a capitalized first word to a second part, choosing at random between two title patterns
 * and then within the word lists.
 */
#include "gameDisplay/filmsPanel/NameCreator.h"

#include "engine/utils/MathExtended.h"
#include "engine/utils/Utf8Text.h"

namespace gameDisplay::filmsPanel {

namespace {
const std::string& pick(const std::vector<std::string>& list) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string empty;
  if (list.empty()) return empty;
  // Both bounds can be drawn, hence size - 1: a list of three gives 0 to 2.
  const int i = engine::utils::MathExtended::getRandomIndex(0, static_cast<int>(list.size()) - 1);
  return list[static_cast<std::size_t>(i)];
}
}  // namespace

std::string NameCreator::getRandomFilmName() {
  using engine::utils::MathExtended;
  if (MathExtended::getRandomIndex(0, 1) == 0) {
    const std::string adjective =
        engine::utils::Utf8Text::capitalized(pick(parts_.getAdjectives()));
    return adjective + " " + pick(parts_.getNouns());
  }
  const std::string noun = engine::utils::Utf8Text::capitalized(pick(parts_.getNouns()));
  return noun + " " + pick(parts_.getAdditions());
}

}  // namespace gameDisplay::filmsPanel
