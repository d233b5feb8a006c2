#pragma once
// The music as the mixer pulls it: the playing track's samples, converted to the device's format
// a piece at a time as they are pulled, and then, through the same conversion and without a gap,
// those of the track queued after it. Pulled on the audio thread, steered from the main loop;
// the samples stay owned by the caller.
#include <SDL_audio.h>

#include <cstdint>
#include <mutex>

namespace platform {

class MusicStream {
 public:
  struct Format {
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = 1;
    int rate = 22050;
    std::uint32_t frameBytes() const;
    // Milliseconds that whole frames of these bytes last.
    double msOf(std::uint64_t bytes) const;
    // Bytes of the whole frames from the start to ms in.
    std::uint64_t bytesAt(double ms) const;
    bool operator==(const Format&) const = default;
  };
  struct Pcm {
    const std::uint8_t* data = nullptr;
    std::uint32_t bytes = 0;
    Format format;
  };
  struct State {
    // Ends reached by themselves and not yet taken.
    int ends = 0;
    bool playing = false;
    // Into the track that sounds now.
    double positionMs = 0;
  };

  // out: the device's format.
  explicit MusicStream(Format out);
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  // Plays pcm from fromMs (past its end: it ends at once); forgets the queue and the ends.
  void play(Pcm pcm, double fromMs);
  // The track that follows the playing one at its end. One of another format can't run on in
  // the same conversion and is refused (false), as is an empty one: the music stops there.
  bool queue(Pcm pcm);
  void stop();

  // Audio thread: the next `bytes` bytes of music into out. Where no music is left, out keeps
  // what it holds (the mixer's silence).
  void pull(std::uint8_t* out, std::uint32_t bytes);

  State state() const;
  // The ends reached since the last take, now counted as seen.
  int takeEnds();

 private:
  void release();

  const Format out_;
  mutable std::mutex mutex_;
  SDL_AudioStream* converter_ = nullptr;
  Pcm playing_, queued_;
  std::uint32_t position_ = 0;  // bytes of the playing track handed to the converter
  int ends_ = 0;
};

}  // namespace platform
