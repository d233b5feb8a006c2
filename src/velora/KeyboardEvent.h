#pragma once
// "keyUp" on the stage: the released key's code and its character code.
#include <cstdint>

#include "velora/Event.h"

namespace velora {

class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_UP = "keyUp";
  KeyboardEvent(std::string type, std::uint32_t keyCode, std::uint32_t charCode)
      : Event(std::move(type)), keyCode_(keyCode), charCode_(charCode) {}
  std::uint32_t keyCode() const { return keyCode_; }
  std::uint32_t charCode() const { return charCode_; }

 private:
  std::uint32_t keyCode_, charCode_;
};

}  // namespace velora
