#pragma once
// A released key of the keyboard, as the name editors read it.
#include <cstdint>
#include <string>

#include "velora/Event.h"

namespace engine::utils::virtualKeyboard {

class VirtualKeyboardEvent : public velora::Event {
 public:
  VirtualKeyboardEvent(std::string type, std::uint32_t keyCode, std::uint32_t charCode);

  std::uint32_t getKeyCode() const { return keyCode_; }
  std::uint32_t getCharCode() const { return charCode_; }
  // The typed character for Latin letters, space and "&"; "" for anything else.
  std::string getChar() const;
  bool isDeleteKey() const;

 private:
  std::uint32_t keyCode_;
  std::uint32_t charCode_;
};

}  // namespace engine::utils::virtualKeyboard
