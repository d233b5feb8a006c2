#include "gameDisplay/filmsPanel/CurThemes.h"

#include <algorithm>

#include "engine/utils/MathExtended.h"

namespace gameDisplay::filmsPanel {

void CurThemes::randomize(int count) {
  aIds_.clear();
  aNames_.clear();
  const auto& ids = themes_.getThemesIds();
  const auto& names = themes_.getThemesNames();
  const int n = static_cast<int>(ids.size());
  // A count past the set could never be met; the offer stops at the whole set instead.
  count = std::min(count, n);
  std::vector<int> drawn;
  while (static_cast<int>(drawn.size()) < count) {
    const int i = engine::utils::MathExtended::getRandomIndex(0, n - 1);
    if (std::find(drawn.begin(), drawn.end(), i) != drawn.end()) continue;
    drawn.push_back(i);
    aIds_.push_back(ids[static_cast<std::size_t>(i)]);
    aNames_.push_back(names[static_cast<std::size_t>(i)]);
  }
}

}  // namespace gameDisplay::filmsPanel
