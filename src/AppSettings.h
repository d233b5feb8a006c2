#pragma once
// The app-level settings every view reads; saved in record "n0" of the app-level store.
#include <string>

class AppSettings {
 public:
  // The data version written into record "n0".
  static constexpr double DATA_VERSION = 1.1;

  // Low-graphics mode: views with a lite picture use it.
  static bool isLite;
  // The language chosen in the settings ("en", "ru", "es"); "" when none was chosen.
  static std::string customLang;
  // The version of the consent text in force.
  static const std::string consentVersion;
  static bool consentIsObtained;
  static std::string obtainedConsentVersion;
  // Whether ads may be personalised; decided afresh at every start, never saved.
  static bool withPersonalization;
};
