#pragma once
#include <string>
#include <string_view>

namespace engine::appStringsSystem {

class Languages {
 public:
  static constexpr const char* EN = "en";
  static constexpr const char* RU = "ru";
  static constexpr const char* ES = "es";

  // The language of a device language code: "ru", "uk", "be" give Russian, "es" Spanish,
  // anything else English. Case and a region part ("es-MX", "ru_RU") are ignored.
  static std::string fromDevice(std::string_view deviceLang);

  // The language to select at start: a chosen language that is one of ours wins, otherwise
  // (none chosen, or an unknown code such as "de") the device's pick.
  static std::string pick(std::string_view deviceLang, std::string_view customLang);
};

}  // namespace engine::appStringsSystem
