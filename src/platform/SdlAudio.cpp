#include "platform/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <filesystem>

#include "velora/Clock.h"
#include "velora/Timer.h"

namespace platform {

namespace {
// Set on the mixer's thread; read and cleared on the main loop only.
std::atomic<bool> trackEnded{false};
void SDLCALL onTrackEnded() { trackEnded.store(true); }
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
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  Mix_AllocateChannels(CHANNELS);
  Mix_HookMusicFinished(&onTrackEnded);
  return std::shared_ptr<SdlAudio>(
      new SdlAudio(freq, channels, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8)));
}

SdlAudio::SdlAudio(int frequency, int channels, int bytesPerSample)
    : frequency_(frequency),
      channels_(channels),
      bytesPerSample_(bytesPerSample),
      channelSerial_(CHANNELS, 0),
      poll_(std::make_unique<velora::Timer>(POLL_MS)) {
  poll_->addEventListener(velora::Timer::TIMER, this, &SdlAudio::poll);
}

SdlAudio::~SdlAudio() {
  poll_->stop();
  // After SDL has shut down the device is gone already; the memory goes with the process.
  if (!SDL_WasInit(SDL_INIT_AUDIO)) return;
  Mix_HookMusicFinished(nullptr);
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& [key, c] : offsetChunks_) Mix_FreeChunk(c);
  for (Mix_Chunk* c : chunks_)
    if (c) Mix_FreeChunk(c);
  for (Mix_Music* m : tracks_) Mix_FreeMusic(m);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::Handle SdlAudio::loadEffect(const std::string& path) {
  // Decoded when first played: the game names all its effects while it starts.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return NONE;
  chunks_.push_back(nullptr);
  effectPaths_.push_back(path);
  return static_cast<Handle>(chunks_.size()) - 1;
}

Audio::Handle SdlAudio::loadMusic(const std::string& path) {
  Mix_Music* m = Mix_LoadMUS(path.c_str());
  if (!m) return NONE;
  tracks_.push_back(m);
  return static_cast<Handle>(tracks_.size()) - 1;
}

Mix_Chunk* SdlAudio::chunkFrom(Handle effect, double startMs) {
  Mix_Chunk*& whole = chunks_[effect];
  if (!whole && !effectPaths_[effect].empty()) {
    // Closed here: SDL_mixer leaves the file open when it can't make out its kind.
    if (SDL_RWops* rw = SDL_RWFromFile(effectPaths_[effect].c_str(), "rb")) {
      whole = Mix_LoadWAV_RW(rw, 0);
      SDL_RWclose(rw);
    }
    effectPaths_[effect].clear();  // one try: a file that won't decode stays silent
  }
  if (!whole) return nullptr;
  if (!(startMs > 0)) return whole;
  const std::uint32_t frame = static_cast<std::uint32_t>(channels_ * bytesPerSample_);
  const double frames = startMs / 1000.0 * frequency_;
  const std::uint32_t offset = static_cast<std::uint32_t>(frames) * frame;
  if (frames >= static_cast<double>(whole->alen / frame) || offset >= whole->alen) return nullptr;
  auto key = std::make_pair(effect, offset);
  auto it = offsetChunks_.find(key);
  if (it != offsetChunks_.end()) return it->second;
  Mix_Chunk* part = Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset);
  if (part) offsetChunks_[key] = part;
  return part;
}

Audio::Playback SdlAudio::playEffect(Handle effect, double startMs) {
  if (effect < 0 || effect >= static_cast<Handle>(chunks_.size())) return {};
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
  if (Mix_PlayMusic(tracks_[music], 1) != 0) return false;
  musicStartMs_ = 0;
  if (startMs > 0 && Mix_SetMusicPosition(startMs / 1000.0) == 0) musicStartMs_ = startMs;
  music_ = music;
  musicStartTicks_ = SDL_GetTicks();
  trackEnded.store(false);
  poll_->start();
  return true;
}

void SdlAudio::stopMusic() {
  // Cleared first: the halt's own finished callback is not an end of the track.
  music_ = NONE;
  poll_->stop();
  if (Mix_PlayingMusic()) Mix_HaltMusic();
  trackEnded.store(false);
}

bool SdlAudio::musicPlaying() const { return music_ != NONE; }

double SdlAudio::musicPosition() const {
  if (music_ == NONE) return 0;
  const double pos = Mix_GetMusicPosition(tracks_[music_]);
  if (pos >= 0) return pos * 1000.0;
  return musicStartMs_ + static_cast<double>(SDL_GetTicks() - musicStartTicks_);
}

void SdlAudio::poll() {
  if (music_ == NONE) return;
  const bool ended = trackEnded.exchange(false);
  if (!ended && Mix_PlayingMusic()) return;
  music_ = NONE;
  poll_->stop();
  velora::Clock::current().callLater([this, alive = std::weak_ptr<bool>(alive_)] {
    if (!alive.expired() && music_ == NONE) dispatchEventWith(MUSIC_FINISHED);
  });
}

}  // namespace platform
