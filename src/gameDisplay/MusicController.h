#pragma once
// Background music under the music switch and the app's activation; the playlist buttons.
#include <string>

#include "engine/Settings.h"
#include "engine/SoundPlayer.h"

namespace gameDisplay {

class MusicController {
 public:
  MusicController(engine::SoundPlayer& player, engine::Settings& settings);
  ~MusicController();
  MusicController(const MusicController&) = delete;
  MusicController& operator=(const MusicController&) = delete;

  // Plays the first track when music is on, then follows the music switch.
  void onStart();
  // The app came to the front: the last track continues when music is on.
  void onActivate();
  // The app went to the back: music pauses and the last effect is cut, whatever the switches.
  void onDeactivate();
  void playNextMusic();
  void playPrevMusic();
  // Appends the two tracks of the market's music player, once.
  void addDravelMusic();

  bool musicEnabled() const;

 private:
  void onSwitch();

  engine::SoundPlayer& player_;
  engine::Settings& settings_;
  bool dravelMusicAdded_ = false;
};

}  // namespace gameDisplay
