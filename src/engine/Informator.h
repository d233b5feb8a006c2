#pragma once
// The value board: named values that producers write and consumers read back on each name's event.
#include <string>
#include <vector>

#include "platform/StoreValue.h"
#include "velora/Event.h"

namespace engine {

class Informator : public velora::EventDispatcher {
 public:
  // A value of any kind: a number (most names), a text or a list of texts.
  using Value = platform::StoreValue;

  Informator() = default;

  // Stores the value and sends an event whose type is the name, on every call.
  void changeValue(const std::string& name, Value value);
  // Numbers of any arithmetic type land here rather than being ambiguous between Value's kinds.
  void changeValue(const std::string& name, double value) { changeValue(name, Value(value)); }

  // A copy of the stored value (safe across later writes); the number 0 for a name never written.
  Value getValue(const std::string& name) const;
  // The stored number; 0 for a name never written or holding a value of another kind.
  double getNumber(const std::string& name) const;

 private:
  const Value* find(const std::string& name) const;

  std::vector<std::string> aNames_;
  std::vector<Value> aValues_;
};

}  // namespace engine
