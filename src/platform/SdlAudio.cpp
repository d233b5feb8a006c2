#include "platform/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "velora/Timer.h"

namespace platform {

namespace {
// The mixer's music hook, on the audio thread: it only converts samples, never calls the mixer.
void SDLCALL pullMusic(void* stream, Uint8* out, int bytes) {
  if (bytes > 0) static_cast<MusicStream*>(stream)->pull(out, static_cast<std::uint32_t>(bytes));
}
}  // namespace

std::shared_ptr<SdlAudio> SdlAudio::open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  MusicStream::Format device;
  Mix_QuerySpec(&device.rate, &device.format, &device.channels);
  Mix_AllocateChannels(CHANNELS);
  std::shared_ptr<SdlAudio> audio(new SdlAudio(device));
  Mix_HookMusic(&pullMusic, audio->stream_.get());
  return audio;
}

SdlAudio::SdlAudio(MusicStream::Format device)
    : device_(device),
      channelSerial_(CHANNELS, 0),
      stream_(std::make_unique<MusicStream>(device)),
      poll_(std::make_unique<velora::Timer>(POLL_MS)) {
  poll_->addEventListener(velora::Timer::TIMER, this, &SdlAudio::poll);
}

SdlAudio::~SdlAudio() {
  poll_->stop();
  // After SDL has shut down the device is gone already; the memory goes with the process.
  if (!SDL_WasInit(SDL_INIT_AUDIO)) return;
  // Back from this, the hook no longer runs.
  Mix_HookMusic(nullptr, nullptr);
  Mix_HaltChannel(-1);
  stream_.reset();
  for (auto& [key, c] : offsetChunks_) Mix_FreeChunk(c);
  for (Effect& e : effects_)
    if (e.chunk) Mix_FreeChunk(e.chunk);
  for (Track& t : tracks_) SDL_FreeWAV(const_cast<Uint8*>(t.pcm.data));
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

template <class Sound>
Audio::Handle SdlAudio::add(std::vector<Sound>& sounds, const std::string& path) {
  // Read when first played: the game names all its sounds while it starts.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return NONE;
  Sound sound;
  sound.path = path;
  sounds.push_back(std::move(sound));
  return static_cast<Handle>(sounds.size()) - 1;
}

Audio::Handle SdlAudio::loadEffect(const std::string& path) { return add(effects_, path); }
Audio::Handle SdlAudio::loadMusic(const std::string& path) { return add(tracks_, path); }

Mix_Chunk* SdlAudio::decoded(Effect& effect) {
  if (!effect.chunk && !effect.path.empty()) {
    // Closed here: SDL_mixer leaves the file open when it can't make out its kind.
    if (SDL_RWops* rw = SDL_RWFromFile(effect.path.c_str(), "rb")) {
      effect.chunk = Mix_LoadWAV_RW(rw, 0);
      SDL_RWclose(rw);
    }
    effect.path.clear();
  }
  return effect.chunk;
}

const MusicStream::Pcm& SdlAudio::decoded(Track& track) {
  if (!track.pcm.data && !track.path.empty()) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(track.path.c_str(), &spec, &samples, &bytes))
      track.pcm = {samples, bytes, {spec.format, spec.channels, spec.freq}};
    track.path.clear();
  }
  return track.pcm;
}

Mix_Chunk* SdlAudio::chunkFrom(Handle effect, double startMs) {
  Mix_Chunk* whole = decoded(effects_[effect]);
  if (!whole) return nullptr;
  if (!(startMs > 0)) return whole;
  const std::uint64_t at = device_.bytesAt(startMs);
  if (at >= whole->alen) return nullptr;
  const auto offset = static_cast<std::uint32_t>(at);
  auto key = std::make_pair(effect, offset);
  auto it = offsetChunks_.find(key);
  if (it != offsetChunks_.end()) return it->second;
  Mix_Chunk* part = Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset);
  if (part) offsetChunks_[key] = part;
  return part;
}

Audio::Playback SdlAudio::playEffect(Handle effect, double startMs) {
  if (effect < 0 || effect >= static_cast<Handle>(effects_.size())) return {};
  Mix_Chunk* c = chunkFrom(effect, startMs);
  if (!c) return {};
  const int channel = Mix_PlayChannel(-1, c, 0);
  if (channel < 0 || channel >= CHANNELS) return {};
  channelSerial_[channel] = ++nextSerial_;
  return {channel, nextSerial_};
}

void SdlAudio::stopEffect(const Playback& playback) {
  if (!playback.valid() || playback.channel >= CHANNELS) return;
  // The channel may be playing a later effect by now.
  if (channelSerial_[playback.channel] != playback.serial) return;
  Mix_HaltChannel(playback.channel);
}

bool SdlAudio::playMusic(Handle music, double startMs) {
  if (music < 0 || music >= static_cast<Handle>(tracks_.size())) return false;
  stopMusic();
  const MusicStream::Pcm& pcm = decoded(tracks_[music]);
  if (!pcm.data) return false;
  // Past its end it ends at once, and the playlist moves on.
  stream_->play(pcm, startMs);
  music_ = music;
  poll_->start();
  return true;
}

void SdlAudio::queueMusic(Handle next) {
  if (music_ == NONE) return;
  const bool known = next >= 0 && next < static_cast<Handle>(tracks_.size());
  queued_ = stream_->queue(known ? decoded(tracks_[next]) : MusicStream::Pcm{}) ? next : NONE;
}

void SdlAudio::stopMusic() {
  stream_->stop();
  music_ = queued_ = NONE;
  poll_->stop();
}

bool SdlAudio::musicPlaying() const { return music_ != NONE; }

double SdlAudio::musicPosition() const {
  if (music_ == NONE) return 0;
  const MusicStream::State s = stream_->state();
  // Until the main loop hears of an end, the ended track stands at its end.
  if (s.ends > 0) {
    const MusicStream::Pcm& pcm = tracks_[music_].pcm;
    return pcm.format.msOf(pcm.bytes);
  }
  return s.positionMs;
}

void SdlAudio::poll() {
  if (music_ == NONE) return;
  const int ends = stream_->takeEnds();
  if (ends == 0) return;
  const bool goesOn = ends == 1 && queued_ != NONE && stream_->state().playing;
  music_ = goesOn ? queued_ : NONE;
  queued_ = NONE;
  if (!goesOn) stopMusic();
  dispatchEventWith(MUSIC_FINISHED);
}

}  // namespace platform
