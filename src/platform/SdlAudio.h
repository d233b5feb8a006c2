#pragma once
// Audio over SDL_mixer: decoded effects on mixing channels; music that the mixer's music hook
// pulls from a MusicStream, so a queued track follows without a gap.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Audio.h"
#include "platform/MusicStream.h"

struct Mix_Chunk;

namespace velora {
class Timer;
}

namespace platform {

class SdlAudio : public Audio {
 public:
  static constexpr int CHANNELS = 16;
  // How often the main loop looks whether the track ended.
  static constexpr double POLL_MS = 50;

  // Opens the audio device; null (and the reason in error) when it can't.
  static std::shared_ptr<SdlAudio> open(std::string& error);
  ~SdlAudio() override;

  Handle loadEffect(const std::string& path) override;
  Handle loadMusic(const std::string& path) override;
  Playback playEffect(Handle effect, double startMs) override;
  void stopEffect(const Playback& playback) override;
  bool playMusic(Handle music, double startMs) override;
  void queueMusic(Handle next) override;
  void stopMusic() override;
  bool musicPlaying() const override;
  double musicPosition() const override;

 private:
  // A sound file, read when first needed; its path is cleared after the one try, so a file that
  // won't read stays silent.
  struct Effect {
    std::string path;
    Mix_Chunk* chunk = nullptr;  // in the device's format
  };
  struct Track {
    std::string path;
    MusicStream::Pcm pcm;  // as the file has it: converted while it plays
  };

  explicit SdlAudio(MusicStream::Format device);
  template <class Sound>
  static Handle add(std::vector<Sound>& sounds, const std::string& path);
  static Mix_Chunk* decoded(Effect& effect);
  static const MusicStream::Pcm& decoded(Track& track);
  Mix_Chunk* chunkFrom(Handle effect, double startMs);
  void poll();

  const MusicStream::Format device_;
  std::vector<Effect> effects_;
  std::vector<Track> tracks_;
  // Effects started past their beginning: views into the whole chunk's samples.
  std::map<std::pair<Handle, std::uint32_t>, Mix_Chunk*> offsetChunks_;
  std::vector<std::uint64_t> channelSerial_;
  std::uint64_t nextSerial_ = 0;
  // What the main loop knows: the track playing and the one queued after it.
  Handle music_ = NONE, queued_ = NONE;
  std::unique_ptr<MusicStream> stream_;
  std::unique_ptr<velora::Timer> poll_;
};

}  // namespace platform
