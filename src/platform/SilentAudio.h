#pragma once
// Audio that plays nothing but keeps what it was asked, for tests and machines without sound.
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace platform {

class SilentAudio : public Audio {
 public:
  struct EffectPlay {
    Handle effect;
    double startMs;
    bool stopped = false;
  };

  SilentAudio() = default;

  Handle loadEffect(const std::string& path) override;
  Handle loadMusic(const std::string& path) override;
  Playback playEffect(Handle effect, double startMs) override;
  void stopEffect(const Playback& playback) override;
  bool playMusic(Handle music, double startMs) override;
  void queueMusic(Handle next) override;
  void stopMusic() override;
  bool musicPlaying() const override { return music_ != NONE; }
  // Runs with the current virtual clock from where the track started.
  double musicPosition() const override;

  // The path each handle was loaded from, effects and music apart.
  const std::string& effectPath(Handle h) const { return effects_.at(h); }
  const std::string& musicPath(Handle h) const { return tracks_.at(h); }
  // Every effect playback so far, in order.
  const std::vector<EffectPlay>& effectPlays() const { return plays_; }
  int effectsSounding() const;
  Handle playingMusic() const { return music_; }
  // "" when none plays.
  std::string playingMusicPath() const { return pathOf(music_); }
  // The track queued after the playing one; "" for none.
  std::string queuedMusicPath() const { return pathOf(queued_); }
  // Lets the playing track reach its end: on the next turn the queued track, if any, plays on
  // from 0 and MUSIC_FINISHED is sent.
  void finishMusic();
  // Paths that fail to load from now on.
  void failPath(std::string path) { failing_.push_back(std::move(path)); }

 private:
  bool fails(const std::string& path) const;
  std::string pathOf(Handle music) const { return music == NONE ? "" : tracks_[music]; }

  std::vector<std::string> effects_, tracks_, failing_;
  std::vector<EffectPlay> plays_;
  Handle music_ = NONE, queued_ = NONE;
  double musicStartMs_ = 0, musicStartedAt_ = 0;
  std::uint64_t generation_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
