#pragma once

// The names of the whole-screen displays.
class AppDisplayList {
 public:
  static constexpr const char* LOADING_DISPLAY = "loadingDisplay";
  static constexpr const char* GAME_DISPLAY = "gameDisplay";
  static constexpr const char* CONSENT_DISPLAY = "consentDisplay";
};
