/*
 * Keeps named values in two parallel lists, where a name's index is also its value's index. A
 * write stores the value before sending the name as the event, so listeners read the new value.
 */
#include "engine/Informator.h"

#include <algorithm>

namespace engine {

void Informator::changeValue(const std::string& name, Value value) {
  const auto it = std::find(aNames_.begin(), aNames_.end(), name);
  if (it != aNames_.end()) {
    aValues_[static_cast<std::size_t>(it - aNames_.begin())] = std::move(value);
  } else {
    aNames_.push_back(name);
    aValues_.push_back(std::move(value));
  }
  dispatchEventWith(name);
}

// The pointer goes into aValues_ and may dangle after the next changeValue, so callers use it at
// once.
const Informator::Value* Informator::find(const std::string& name) const {
  const auto it = std::find(aNames_.begin(), aNames_.end(), name);
  if (it == aNames_.end()) return nullptr;
  return &aValues_[static_cast<std::size_t>(it - aNames_.begin())];
}

Informator::Value Informator::getValue(const std::string& name) const {
  const Value* v = find(name);
  return v ? *v : Value(0.0);
}

double Informator::getNumber(const std::string& name) const {
  const Value* v = find(name);
  if (!v) return 0.0;
  const double* n = v->number();
  return n ? *n : 0.0;
}

}  // namespace engine
