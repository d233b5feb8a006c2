#pragma once
// Audio over SDL_mixer: decoded effects on mixing channels, one streamed music track.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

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
  void stopMusic() override;
  bool musicPlaying() const override;
  double musicPosition() const override;

 private:
  SdlAudio(int frequency, int channels, int bytesPerSample);
  Mix_Chunk* chunkFrom(Handle effect, double startMs);
  void poll();

  int frequency_, channels_, bytesPerSample_;
  std::vector<Mix_Chunk*> chunks_;  // null until first played
  std::vector<std::string> effectPaths_;
  // Effects started past their beginning: views into the whole chunk's samples.
  std::map<std::pair<Handle, std::uint32_t>, Mix_Chunk*> offsetChunks_;
  std::vector<Mix_Music*> tracks_;
  std::vector<std::uint64_t> channelSerial_;
  std::uint64_t nextSerial_ = 0;
  Handle music_ = NONE;
  double musicStartMs_ = 0;
  std::uint32_t musicStartTicks_ = 0;
  std::unique_ptr<velora::Timer> poll_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
