/*
 * Carries a key's codes and decides which of them count as typed text or as a delete.
 */
#include "engine/utils/virtualKeyboard/VirtualKeyboardEvent.h"

namespace engine::utils::virtualKeyboard {

namespace {
constexpr std::uint32_t kBackspace = 8;
}

VirtualKeyboardEvent::VirtualKeyboardEvent(std::string type, std::uint32_t keyCode,
                                           std::uint32_t charCode)
    : velora::Event(std::move(type)), keyCode_(keyCode), charCode_(charCode) {}

std::string VirtualKeyboardEvent::getChar() const {
  const std::uint32_t c = charCode_;
  // Tested on the character code, not the key code, so case is kept: 97 gives "a", while a digit
  // such as 49 gives "".
  const bool accepted = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == '&';
  return accepted ? std::string(1, static_cast<char>(c)) : std::string();
}

bool VirtualKeyboardEvent::isDeleteKey() const { return keyCode_ == kBackspace; }

}  // namespace engine::utils::virtualKeyboard
