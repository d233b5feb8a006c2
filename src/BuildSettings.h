#pragma once
// Values fixed per build: the outside hosts the app talks to.
//
// SETTING: the hosts below are placeholders under the reserved ".invalid" domain, which never
// resolves; a release build puts the ad service's real hosts here.
class BuildSettings {
 public:
  // The ad service's vendor-configuration host, asked whether the device is in the EEA.
  static constexpr const char* AD_CONFIG_HOST = "ads-config.invalid";
  // The host of the ad partners' privacy page.
  static constexpr const char* AD_PRIVACY_HOST = "ads-privacy.invalid";
};
