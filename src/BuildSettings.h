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
  // The game's own page in the outside app store, opened by the market's rate item.
  static constexpr const char* STORE_PAGE_ADDRESS = "https://store-page.invalid/tycoon";
  // The pages behind the credits' three link buttons: the maker's group, the music library,
  // the picture site (the same sites the credits' texts name).
  static constexpr const char* CREDITS_DEVELOPER_ADDRESS = "https://vk.example.org/kelvorn";
  static constexpr const char* CREDITS_MUSIC_ADDRESS = "https://music.example.org";
  static constexpr const char* CREDITS_GRAPHICS_ADDRESS = "https://pictures.example.org";
};
