/*
 * Stands between the game and the sound player, passing a sound on only while a cached copy of the
 * sound switch is true. The settings event refreshes that copy.
 */
#include "gameDisplay/SoundController.h"

#include "engine/Settings.h"
#include "engine/SoundPlayer.h"
#include "gameDisplay/SettingsKeys.h"

namespace gameDisplay {

SoundController::SoundController(engine::SoundPlayer& player, engine::Settings& settings)
    : player_(player), settings_(settings) {}

SoundController::~SoundController() {
  settings_.removeEventListener(SettingsKeys::SOUND_ENABLED, this, &SoundController::onSwitch);
}

void SoundController::onStart() {
  // Read once by hand, since the listener added next only hears of later changes.
  onSwitch();
  settings_.addEventListener(SettingsKeys::SOUND_ENABLED, this, &SoundController::onSwitch);
}

void SoundController::onSwitch() {
  soundEnabled_ = settings_.getValue(SettingsKeys::SOUND_ENABLED) != 0;
}

void SoundController::playSound(const std::string& name, bool stopLast) {
  if (soundEnabled_) player_.play(name, 0, stopLast);
}

}  // namespace gameDisplay
