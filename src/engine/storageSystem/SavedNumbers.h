#pragma once
// The checks a saved number passes before an object takes it back: a damaged or hostile save
// must never leave NaN, an infinity, a negative amount or an overflowing count behind.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/StoreValue.h"

namespace engine::storageSystem {

// Money, stars, counts, amounts, minutes and prices: finite and at or above 0.
inline bool isAmount(double v) { return std::isfinite(v) && v >= 0; }

// v when it is an amount, else fallback (the value the object had before the restore).
inline double amountOr(double v, double fallback) { return isAmount(v) ? v : fallback; }

// The number at list[i] when it is an amount, else nullptr.
inline const double* amountAt(const platform::StoreList& list, std::size_t i) {
  const double* d = i < list.size() ? list[i].number() : nullptr;
  return d && isAmount(*d) ? d : nullptr;
}

// A saved whole number (a level, a count, an index): cut towards zero and kept in [lo, hi],
// far enough from the int limits that counting on from it cannot overflow; fallback when v is
// no finite number.
inline int wholeIn(double v, int lo, int hi, int fallback) {
  if (!std::isfinite(v)) return fallback;
  return static_cast<int>(std::clamp(std::trunc(v), double(lo), double(hi)));
}

// The largest saved count the game takes: a billion steps, far below any overflow.
inline constexpr int MAX_SAVED_COUNT = 1'000'000'000;

}  // namespace engine::storageSystem
