#include "AppSettingsRecover.h"

#include <algorithm>

#include "AppSettings.h"
#include "AppStrings.h"
#include "engine/storageSystem/SavedNumbers.h"
#include "engine/storageSystem/SavedTexts.h"

using engine::storageSystem::Data;

namespace {

// A version text, valid and short; "" when absent.
std::string versionOrEmpty(const std::string* text) {
  return text ? engine::storageSystem::textIn(*text, engine::storageSystem::MAX_SAVED_TEXT)
              : std::string();
}

// One of the game's languages, else "" (none chosen).
std::string languageOrNone(const std::string* code) {
  if (!code || std::find(AppStrings::aLangs.begin(), AppStrings::aLangs.end(), *code) ==
                   AppStrings::aLangs.end())
    return "";
  return *code;
}

}  // namespace

void AppSettingsRecover::onStore(Data& data) {
  data.putNumber("dataVersion", AppSettings::DATA_VERSION);
  data.putBoolean("isLite", AppSettings::isLite);
  data.putBoolean("consentIsObtained", AppSettings::consentIsObtained);
  data.putString("obtainedConsentVersion", AppSettings::obtainedConsentVersion);
  data.putString("customLang", AppSettings::customLang);
}

void AppSettingsRecover::onRestore(const Data& data) {
  AppSettings::isLite = data.getBoolean("isLite");
  if (!data.checkAvailability("dataVersion")) return;
  const double version = data.getNumber("dataVersion");
  // Exact comparison: the saved double comes back bit for bit. Another version leaves the rest
  // as it stands, and the next save writes over it.
  if (!engine::storageSystem::accepted(version == 1 || version == 1.1)) return;
  AppSettings::consentIsObtained = data.getBoolean("consentIsObtained");
  AppSettings::obtainedConsentVersion = versionOrEmpty(data.getString("obtainedConsentVersion"));
  if (version == 1.1) AppSettings::customLang = languageOrNone(data.getString("customLang"));
}
