#pragma once
// The checks a saved number passes before an object takes it back: a damaged or hostile save
// must never leave NaN, an infinity, a negative amount or an overflowing count behind. A saved
// number that fails them is refused: the object keeps a start value or the value it had, and the
// store being restored keeps a copy of what was saved and tells the player.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/storageSystem/Data.h"
#include "platform/StoreValue.h"

namespace engine::storageSystem {

// Counts, while it lives, the saved numbers refused; Storage opens one around each record it
// restores. Outside of one nothing is counted.
class RefusedNumbers {
 public:
  RefusedNumbers();
  ~RefusedNumbers();
  RefusedNumbers(const RefusedNumbers&) = delete;
  RefusedNumbers& operator=(const RefusedNumbers&) = delete;

  int count() const { return count_; }
  // A saved number could not be used and something else stands in its place.
  static void note();

 private:
  int count_ = 0;
  RefusedNumbers* outer_;
};

// ok; a saved number that is not ok is refused.
inline bool accepted(bool ok) {
  if (!ok) RefusedNumbers::note();
  return ok;
}

// Money, stars, counts, amounts, minutes and prices: finite and at or above 0.
inline bool isAmount(double v) { return std::isfinite(v) && v >= 0; }

// The number at list[i], or nullptr: nothing saved there (past the end, none), or, refused, a
// value of another kind.
inline const double* numberAt(const platform::StoreList& list, std::size_t i) {
  if (i >= list.size() || list[i].isNone()) return nullptr;
  const double* d = list[i].number();
  accepted(d != nullptr);
  return d;
}

// The number at list[i] when it is an amount, else nullptr; a saved number that is no amount is
// refused.
inline const double* amountAt(const platform::StoreList& list, std::size_t i) {
  const double* d = numberAt(list, i);
  return d && accepted(isAmount(*d)) ? d : nullptr;
}

// The record's number at key when it is an amount, else fallback (the value the object had
// before the restore); a saved number that is no amount is refused, and a value of another
// kind counts as the record's wrong-kind read.
inline double savedAmount(const Data& data, const std::string& key, double fallback) {
  const double* d = data.findNumber(key);
  return d && accepted(isAmount(*d)) ? *d : fallback;
}

// The largest saved count the game takes: a billion steps, far below any overflow.
inline constexpr int MAX_SAVED_COUNT = 1'000'000'000;

// A saved whole number (a level, a count, an index): cut towards zero and kept in [lo, hi],
// far enough from the int limits that counting on from it cannot overflow; fallback when v is
// no finite number. Not finite or below lo is refused; above hi is only brought down to the
// largest the game takes.
inline int wholeIn(double v, int lo, int hi, int fallback) {
  if (!accepted(std::isfinite(v))) return fallback;
  const double t = std::trunc(v);
  accepted(t >= lo);
  return static_cast<int>(std::clamp(t, double(lo), double(hi)));
}

}  // namespace engine::storageSystem
