/*
 * Defines the shared settings with the values they hold before any record is restored.
 */
#include "AppSettings.h"

bool AppSettings::isLite = false;
std::string AppSettings::customLang;
const std::string AppSettings::consentVersion = "1.13";
bool AppSettings::consentIsObtained = false;
std::string AppSettings::obtainedConsentVersion;
bool AppSettings::withPersonalization = false;
