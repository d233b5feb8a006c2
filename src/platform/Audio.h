#pragma once
// The device's sound output: effects that overlap, one music track at a time, and the track
// queued to follow it without a gap.
#include <cstdint>
#include <memory>
#include <string>

#include "velora/Event.h"

namespace platform {

class Audio : public velora::EventDispatcher {
 public:
  // Sent on the main loop, and only when the playing track reached its end by itself. When a
  // track was queued it plays on from then, musicPlaying() stays true and the position counts
  // from its start; until this is sent the ended track still counts as the playing one.
  static constexpr const char* MUSIC_FINISHED = "musicFinished_Audio";

  // A loaded sound; NONE when it could not be read.
  using Handle = int;
  static constexpr Handle NONE = -1;

  // One playback of an effect; stopping a playback that has ended (or whose channel went to
  // another effect since) changes nothing.
  struct Playback {
    int channel = -1;
    std::uint64_t serial = 0;
    bool valid() const { return channel >= 0; }
  };

  ~Audio() override = default;

  virtual Handle loadEffect(const std::string& path) = 0;
  virtual Handle loadMusic(const std::string& path) = 0;
  // From startMs into the effect; an invalid playback when it can't be played.
  virtual Playback playEffect(Handle effect, double startMs) = 0;
  virtual void stopEffect(const Playback& playback) = 0;
  // Replaces the playing track and forgets the queued one; false when the track can't be played.
  virtual bool playMusic(Handle music, double startMs) = 0;
  // The track that follows the playing one, from its start and sample for sample after its last,
  // when the playing one reaches its end; NONE lets the music stop there.
  virtual void queueMusic(Handle next) = 0;
  // Stops the track, and forgets the queued one, without a MUSIC_FINISHED.
  virtual void stopMusic() = 0;
  virtual bool musicPlaying() const = 0;
  // Milliseconds into the playing track; 0 when none plays.
  virtual double musicPosition() const = 0;

  // The device's output, made on first use: SDL_mixer, or silence when no audio device opens.
  static Audio& defaultAudio();
  static std::shared_ptr<Audio> defaultShared();
  // Swaps the default (tests give a SilentAudio); nullptr goes back to the device's output.
  // Returns the one it replaces.
  static std::shared_ptr<Audio> setDefault(std::shared_ptr<Audio> audio);

  // Where the game's sound files are: the build's generated sound folder.
  static std::string soundPath(const std::string& fileName);
};

}  // namespace platform
