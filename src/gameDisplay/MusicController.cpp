/*
 * Passes playback commands to the sound player only while the saved music switch is on, except
 * that pausing needs no such check. onStart subscribes to the switch, after which onSwitch pauses
 * or resumes, and the destructor unsubscribes.
 */
#include "gameDisplay/MusicController.h"

#include "engine/Settings.h"
#include "engine/SoundPlayer.h"
#include "gameDisplay/MusicNames.h"
#include "gameDisplay/SettingsKeys.h"

namespace gameDisplay {

MusicController::MusicController(engine::SoundPlayer& player, engine::Settings& settings)
    : player_(player), settings_(settings) {}

MusicController::~MusicController() {
  settings_.removeEventListener(SettingsKeys::MUSIC_ENABLED, this, &MusicController::onSwitch);
}

bool MusicController::musicEnabled() const {
  // The switch is stored as a number, and any value but 0 counts as on.
  return settings_.getValue(SettingsKeys::MUSIC_ENABLED) != 0;
}

void MusicController::onStart() {
  if (musicEnabled()) player_.play(MusicNames::SUMMER);
  settings_.addEventListener(SettingsKeys::MUSIC_ENABLED, this, &MusicController::onSwitch);
}

void MusicController::onSwitch() {
  if (musicEnabled())
    player_.resume();
  else
    player_.pause();
}

void MusicController::onActivate() {
  if (musicEnabled()) player_.resume();
}

void MusicController::onDeactivate() {
  player_.pause();
  player_.stopLastSound();
}

void MusicController::playNextMusic() {
  if (musicEnabled()) player_.playNextMusic();
}

void MusicController::playPrevMusic() {
  if (musicEnabled()) player_.playPrevMusic();
}

void MusicController::addDravelMusic() {
  // Without this flag a second call would put the same tracks into the playlist again.
  if (dravelMusicAdded_) return;
  dravelMusicAdded_ = true;
  for (const auto& t : MusicNames::EXTRA_TRACKS)
    player_.add(t.file, t.id, engine::SoundPlayer::MUSIC_TYPE);
}

}  // namespace gameDisplay
