/*
 * Converts PCM to the device's format as the audio thread asks for it. play sets up the converter
 * and the start offset, queue names a follower, and pull feeds pieces and switches tracks at an
 * end, which state and takeEnds report. These methods share their fields under mutex_. The
 * converter outlives a track change, which is why a queued track must match the playing one's
 * format.
 */
#include "platform/MusicStream.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
// Source frames handed to the converter at a time: each pull converts little more than it plays.
constexpr std::uint32_t PIECE_FRAMES = 1024;
}  // namespace

std::uint32_t MusicStream::Format::frameBytes() const {
  return static_cast<std::uint32_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
}

double MusicStream::Format::msOf(std::uint64_t bytes) const {
  // The integer division drops a partial frame. In the default format a frame is 2 bytes, so 44100
  // bytes are 22050 frames, or 1000 ms.
  return 1000.0 * static_cast<double>(bytes / frameBytes()) / rate;
}

std::uint64_t MusicStream::Format::bytesAt(double ms) const {
  if (!(ms > 0)) return 0;
  // Truncated to frames before multiplying, so an offset cannot split a frame: 0.1 ms at 22050 Hz
  // is 2.205 frames, hence 2 frames or 4 bytes.
  return static_cast<std::uint64_t>(ms / 1000.0 * rate) * frameBytes();
}

MusicStream::MusicStream(Format out) : out_(out) {}

MusicStream::~MusicStream() { release(); }

// Takes no lock itself: play and stop call it with mutex_ held, and a std::mutex cannot be locked
// twice by one thread.
void MusicStream::release() {
  if (converter_) SDL_FreeAudioStream(converter_);
  converter_ = nullptr;
  playing_ = queued_ = {};
  position_ = 0;
  ends_ = 0;
}

void MusicStream::play(Pcm pcm, double fromMs) {
  std::lock_guard lock(mutex_);
  release();
  if (!pcm.data) return;
  const Format& in = pcm.format;
  converter_ = SDL_NewAudioStream(in.format, static_cast<Uint8>(in.channels), in.rate, out_.format,
                                  static_cast<Uint8>(out_.channels), out_.rate);
  if (!converter_) return;
  playing_ = pcm;
  // Clamped to the track's size, so a start past the end makes the first pull count an end
  // straight away.
  position_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(in.bytesAt(fromMs), pcm.bytes));
}

bool MusicStream::queue(Pcm pcm) {
  std::lock_guard lock(mutex_);
  const bool fits = pcm.data && playing_.data && pcm.format == playing_.format;
  // A refused track also clears whatever was queued before it.
  queued_ = fits ? pcm : Pcm{};
  return fits;
}

void MusicStream::stop() {
  std::lock_guard lock(mutex_);
  release();
}

void MusicStream::pull(std::uint8_t* out, std::uint32_t bytes) {
  std::lock_guard lock(mutex_);
  if (!converter_) return;
  const int want = static_cast<int>(bytes);
  while (playing_.data && SDL_AudioStreamAvailable(converter_) < want) {
    if (position_ < playing_.bytes) {
      // One piece is at most 1024 source frames, 2048 bytes in the default format, or what is left
      // of the track.
      const std::uint32_t n =
          std::min(playing_.bytes - position_, PIECE_FRAMES * playing_.format.frameBytes());
      if (SDL_AudioStreamPut(converter_, playing_.data + position_, static_cast<int>(n)) != 0) {
        playing_ = queued_ = {};
        break;
      }
      position_ += n;
      continue;
    }
    // The end: the queued track goes on from the very next sample.
    ++ends_;
    playing_ = std::exchange(queued_, Pcm{});
    position_ = 0;
    // Nothing follows: out with what the converter holds back.
    if (!playing_.data) SDL_AudioStreamFlush(converter_);
  }
  SDL_AudioStreamGet(converter_, out, want);
}

MusicStream::State MusicStream::state() const {
  std::lock_guard lock(mutex_);
  State s{ends_, playing_.data != nullptr, 0};
  if (playing_.data) {
    // Less what waits converted in the stream, not heard yet.
    const int waiting = converter_ ? SDL_AudioStreamAvailable(converter_) : 0;
    // With 2000 ms handed over and 50 ms waiting, the position is 1950 ms. Just after a track
    // change the waiting sound may belong to the previous track and exceed what was handed over,
    // so the result is held at 0.
    s.positionMs = std::max(0.0, playing_.format.msOf(position_) -
                                     out_.msOf(static_cast<std::uint64_t>(std::max(0, waiting))));
  }
  return s;
}

int MusicStream::takeEnds() {
  std::lock_guard lock(mutex_);
  // Read and cleared under one lock, so an end counted by the audio thread is neither lost nor
  // taken twice.
  return std::exchange(ends_, 0);
}

}  // namespace platform
