#pragma once
// Keys of the sound and music switches in the game's settings (1 on, 0 off).

namespace gameDisplay {

class SettingsKeys {
 public:
  static constexpr const char* MUSIC_ENABLED = "musicEnabledKey";
  static constexpr const char* SOUND_ENABLED = "soundEnabledKey";
};

}  // namespace gameDisplay
