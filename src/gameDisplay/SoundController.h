#pragma once
// Plays the game's sound effects while the sound switch is on.
#include <string>

#include "engine/Settings.h"
#include "engine/SoundPlayer.h"

namespace gameDisplay {

class SoundController {
 public:
  SoundController(engine::SoundPlayer& player, engine::Settings& settings);
  ~SoundController();
  SoundController(const SoundController&) = delete;
  SoundController& operator=(const SoundController&) = delete;

  // Reads the sound switch and follows it from now on; until then every sound plays.
  void onStart();
  // Once from the beginning, first cutting the effect before when stopLast.
  void playSound(const std::string& name, bool stopLast = false);
  bool soundEnabled() const { return soundEnabled_; }

 private:
  void onSwitch();

  engine::SoundPlayer& player_;
  engine::Settings& settings_;
  bool soundEnabled_ = true;
};

}  // namespace gameDisplay
