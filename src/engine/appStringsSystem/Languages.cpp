/*
 * Maps a device code or a player's choice to one of three supported languages.
 */
#include "engine/appStringsSystem/Languages.h"

namespace engine::appStringsSystem {

std::string Languages::fromDevice(std::string_view deviceLang) {
  std::string code;
  for (char c : deviceLang) {
    // "es-MX" stops at the hyphen and leaves "es".
    if (c == '-' || c == '_') break;
    code += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  if (code == "ru" || code == "uk" || code == "be") return RU;
  if (code == ES) return ES;
  return EN;
}

std::string Languages::pick(std::string_view deviceLang, std::string_view customLang) {
  // The choice must match exactly: "RU" falls through to the device's language.
  if (customLang == EN || customLang == RU || customLang == ES) return std::string(customLang);
  return fromDevice(deviceLang);
}

}  // namespace engine::appStringsSystem
