/*
 * Keeps a point value per attribute id, in two vectors matched by index, under a total that can
 * change. Setting one attribute is limited by what the others hold, and lowering the total below
 * the points in use rescales them all. Values are stored as fractions but counted and returned as
 * whole points.
 */
#include "gameDisplay/filmsPanel/filmCreatorPanel/AttributePointsAllocator.h"

#include <cmath>

#include "engine/utils/ArrayMods.h"

namespace gameDisplay::filmsPanel::filmCreatorPanel {

namespace {
int truncated(double v) { return static_cast<int>(std::trunc(v)); }
}  // namespace

AttributePointsAllocator::AttributePointsAllocator(const std::vector<std::string>& ids)
    : aAttributesIds_(ids) {
  if (ids.empty()) return;
  // Whole division leaves a remainder unspent: six ids share 70 as 11 each, so 66 are used and 4
  // are left.
  const int each = totalPoints_ / static_cast<int>(ids.size());
  aAttributesValues_.assign(ids.size(), each);
  usePoints_ = each * static_cast<int>(ids.size());
}

int AttributePointsAllocator::getAttributePoints(const std::string& id) const {
  const int i = engine::utils::ArrayMods::getIndex(aAttributesIds_, id);
  if (i < 0) return -1;
  return truncated(aAttributesValues_[static_cast<std::size_t>(i)]);
}

void AttributePointsAllocator::setAttributePoints(const std::string& id, int points) {
  const int i = engine::utils::ArrayMods::getIndex(aAttributesIds_, id);
  if (i < 0) return;
  int used = 0;
  // The attribute's own old points are left out of the sum, so they can be spent again on its new
  // value.
  for (std::size_t k = 0; k < aAttributesValues_.size(); ++k)
    if (static_cast<int>(k) != i) used += truncated(aAttributesValues_[k]);
  const int room = totalPoints_ - used;
  // Negative points would hand out more room than the total holds.
  const double value = std::max(0, std::min(points, room));
  aAttributesValues_[static_cast<std::size_t>(i)] = value;
  usePoints_ = used + truncated(value);
}

void AttributePointsAllocator::setTotalPoints(int total) {
  // Values are touched only when the points in use no longer fit. With 100 and 50 under a total of
  // 150, a new total of 100 gives 66.67 and 33.33, read as 66 and 33, with 1 point left.
  if (total < usePoints_ && totalPoints_ > 0) {
    const double ratio = static_cast<double>(total) / totalPoints_;
    int used = 0;
    for (auto& v : aAttributesValues_) {
      v *= ratio;
      used += truncated(v);
    }
    int excess = used - total;
    while (excess > 0) {
      for (auto& v : aAttributesValues_) {
        if (excess <= 0) break;
        if (v >= 1) v -= 1;
        --excess;
      }
    }
    // The points really held, so the left points never hide a rescale's leftovers.
    usePoints_ = 0;
    for (double v : aAttributesValues_) usePoints_ += truncated(v);
  }
  totalPoints_ = total;
}

}  // namespace gameDisplay::filmsPanel::filmCreatorPanel
