/*
 * Stores numbers under text keys in two parallel lists, found by a linear search. Both writers
 * store before they notify, so a listener reads the new numbers.
 */
#include "engine/Settings.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

std::ptrdiff_t indexOf(const std::vector<std::string>& keys, const std::string& key) {
  const auto it = std::find(keys.begin(), keys.end(), key);
  return it == keys.end() ? -1 : it - keys.begin();
}

}  // namespace

void Settings::setValue(const std::string& key, double value) {
  const std::ptrdiff_t i = indexOf(aKeys_, key);
  if (i >= 0) {
    aValues_[static_cast<std::size_t>(i)] = value;
  } else {
    // Both lists grow together, so a key and its value share one index and the saved order stays
    // that of first setting.
    aKeys_.push_back(key);
    aValues_.push_back(value);
  }
  dispatchEventWith(key);
}

void Settings::setValues(const std::vector<std::string>& keys, const std::vector<double>& values) {
  // A shorter values list (a damaged record) leaves the unmatched keys as they are.
  const std::size_t n = std::min(keys.size(), values.size());
  for (std::size_t k = 0; k < n; ++k) {
    // Matching goes by key, not position: restoring b=0 into a=1, b=1 changes only b, and an
    // unknown key is skipped.
    const std::ptrdiff_t i = indexOf(aKeys_, keys[k]);
    if (i >= 0) aValues_[static_cast<std::size_t>(i)] = values[k];
  }
  dispatchEventWith(VALUES_CHANGED);
}

double Settings::getValue(const std::string& key) const {
  const std::ptrdiff_t i = indexOf(aKeys_, key);
  if (i < 0) throw std::runtime_error("Settings: значения для этого ключа не существует.");
  return aValues_[static_cast<std::size_t>(i)];
}

}  // namespace engine
