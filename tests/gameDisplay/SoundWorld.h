#pragma once
// The game's sound set-up over silent audio: settings with both switches on, the player with
// the ten effects and the two first tracks, and both controllers, on a fresh clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Settings.h"
#include "engine/SoundPlayer.h"
#include "gameDisplay/MusicController.h"
#include "gameDisplay/MusicNames.h"
#include "gameDisplay/SettingsKeys.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/SoundsNames.h"
#include "platform/SilentAudio.h"
#include "velora/Clock.h"

namespace soundtest {

class SoundWorld : public ::testing::Test {
 protected:
  using SK = gameDisplay::SettingsKeys;

  SoundWorld() {
    clock.makeCurrent();
    settings.setValue(SK::MUSIC_ENABLED, 1);
    settings.setValue(SK::SOUND_ENABLED, 1);
    for (const auto& s : gameDisplay::SoundsNames::ALL) player.add(s.file, s.id);
    for (const auto& t : gameDisplay::MusicNames::START_TRACKS)
      player.add(t.file, t.id, engine::SoundPlayer::MUSIC_TYPE);
  }

  // A saved game brings the switches back without key events.
  void restore(double music, double sound) {
    settings.setValues({SK::MUSIC_ENABLED, SK::SOUND_ENABLED}, {music, sound});
  }
  // The file the device plays now, "" for none.
  std::string playingFile() const {
    std::string p = audio->playingMusicPath();
    return p.empty() ? "" : p.substr(p.find_last_of('/') + 1);
  }
  int effectsPlayed() const { return static_cast<int>(audio->effectPlays().size()); }

  velora::Clock clock;
  std::shared_ptr<platform::SilentAudio> audio = std::make_shared<platform::SilentAudio>();
  engine::Settings settings;
  engine::SoundPlayer player{audio};
  gameDisplay::MusicController music{player, settings};
  gameDisplay::SoundController sounds{player, settings};
};

}  // namespace soundtest
