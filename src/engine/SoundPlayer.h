#pragma once
// The registry of sound effects and music tracks by name, with a playlist played in a circle.
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace engine {

class SoundPlayer {
 public:
  static constexpr const char* SOUND_TYPE = "soundType";
  static constexpr const char* MUSIC_TYPE = "musicType";

  // Plays through the device's audio.
  SoundPlayer();
  explicit SoundPlayer(std::shared_ptr<platform::Audio> audio);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // asset: a file of the game's sound folder. "soundType" registers an effect; any other kind
  // appends a track to the playlist.
  void add(const std::string& asset, const std::string& name, const std::string& kind = SOUND_TYPE);
  // A track: starts it unless it already plays. An effect: a new playback, first cutting the
  // effect started before when stopPrevious. An unknown name does nothing.
  void play(const std::string& name, double startMs = 0, bool stopPrevious = false);
  // Stops the playing track and remembers where.
  void pause();
  // The last track from the remembered position, unless it already plays.
  void resume();
  void playNextMusic();
  void playPrevMusic();
  void stopLastSound();

  const std::string& getCurMusicName() const { return curMusicName_; }
  const std::string& getLastMusicName() const { return lastMusicName_; }
  double getStopPosition() const { return stopPosition_; }
  const std::vector<std::string>& getMusicNames() const { return aMusicNames_; }
  const std::vector<std::string>& getSoundNames() const { return aSoundNames_; }
  platform::Audio& audio() const { return *audio_; }

 private:
  int indexOf(const std::vector<std::string>& names, const std::string& name) const;
  void playMusic(int index, double startMs);
  void stopMusic();
  // The playlist index `step` tracks from the last one played, around the circle; -1 for none.
  int stepFromLast(int step) const;
  void queueFollowing();
  void stepMusic(int step);
  void onMusicFinished();

  std::shared_ptr<platform::Audio> audio_;
  std::vector<std::string> aSoundNames_;
  std::vector<platform::Audio::Handle> aSoundAssets_;
  std::vector<std::string> aMusicNames_;
  std::vector<platform::Audio::Handle> aMusicAssets_;
  bool curMusic_ = false;
  std::string curMusicName_;
  std::string lastMusicName_;
  double stopPosition_ = 0;
  platform::Audio::Playback curSound_;
};

}  // namespace engine
