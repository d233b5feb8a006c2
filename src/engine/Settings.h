#pragma once
// Observable key-to-number store (the sound and music switches); reading an unset key is an error.
#include <string>
#include <vector>

#include "velora/Event.h"

namespace engine {

class Settings : public velora::EventDispatcher {
 public:
  static inline const std::string VALUES_CHANGED = "valuesChangedSettings";

  Settings() = default;

  // Replaces or appends, then sends an event whose type is the key itself, always.
  void setValue(const std::string& key, double value);
  // Bulk restore: overwrites only keys already held, sends no per-key event and one
  // "valuesChangedSettings" at the end, also when nothing changed.
  void setValues(const std::vector<std::string>& keys, const std::vector<double>& values);
  // Throws std::runtime_error for a key never set.
  double getValue(const std::string& key) const;

  // In order of first set; this is also the saved order.
  const std::vector<std::string>& getKeys() const { return aKeys_; }
  const std::vector<double>& getValues() const { return aValues_; }

 private:
  std::vector<std::string> aKeys_;
  std::vector<double> aValues_;
};

}  // namespace engine
