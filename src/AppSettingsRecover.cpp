#include "AppSettingsRecover.h"

#include "AppSettings.h"

using engine::storageSystem::Data;

namespace {
std::string textOrEmpty(const std::string* text) { return text ? *text : std::string(); }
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
  // Exact comparison: the saved double comes back bit for bit.
  if (version != 1 && version != 1.1) return;
  AppSettings::consentIsObtained = data.getBoolean("consentIsObtained");
  AppSettings::obtainedConsentVersion = textOrEmpty(data.getString("obtainedConsentVersion"));
  if (version == 1.1) AppSettings::customLang = textOrEmpty(data.getString("customLang"));
}
