#pragma once
// What the game asks of the device: its language and its screen.
#include <string>

namespace platform {

class Device {
 public:
  // The system language code in lower case ("en", "ru", ...), from the preferred locales;
  // "en" when the system names none. An override (tests, --lang) wins.
  static std::string languageCode();
  // "" lifts the override. Returns the override it replaces.
  static std::string overrideLanguage(std::string code);
};

}  // namespace platform
