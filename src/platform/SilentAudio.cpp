/*
 * Stands in for a sound device by recording loads and plays in vectors whose indexes serve as
 * handles and channels. The music position is computed from the virtual clock, so a track ends
 * only through finishMusic, which hands over to the queued track in a deferred call. Playing,
 * stopping and finishing music each advance generation_, by which a deferred end sees that it is
 * out of date.
 */
#include "platform/SilentAudio.h"

#include <algorithm>
#include <utility>

#include "velora/Clock.h"

namespace platform {

bool SilentAudio::fails(const std::string& path) const {
  return std::find(failing_.begin(), failing_.end(), path) != failing_.end();
}

Audio::Handle SilentAudio::loadEffect(const std::string& path) {
  if (fails(path)) return NONE;
  effects_.push_back(path);
  return static_cast<Handle>(effects_.size()) - 1;
}

Audio::Handle SilentAudio::loadMusic(const std::string& path) {
  if (fails(path)) return NONE;
  tracks_.push_back(path);
  return static_cast<Handle>(tracks_.size()) - 1;
}

Audio::Playback SilentAudio::playEffect(Handle effect, double startMs) {
  if (effect < 0 || effect >= static_cast<Handle>(effects_.size())) return {};
  plays_.push_back({effect, startMs});
  // Plays are never removed, so the index stays good for stopEffect; the first play returns {0,
  // 1}.
  return {static_cast<int>(plays_.size()) - 1, plays_.size()};
}

void SilentAudio::stopEffect(const Playback& playback) {
  if (playback.valid() && playback.channel < static_cast<int>(plays_.size()))
    plays_[playback.channel].stopped = true;
}

int SilentAudio::effectsSounding() const {
  return static_cast<int>(
      std::count_if(plays_.begin(), plays_.end(), [](const EffectPlay& p) { return !p.stopped; }));
}

bool SilentAudio::playMusic(Handle music, double startMs) {
  if (music < 0 || music >= static_cast<Handle>(tracks_.size())) return false;
  ++generation_;
  music_ = music;
  queued_ = NONE;
  musicStartMs_ = startMs > 0 ? startMs : 0;
  musicStartedAt_ = velora::Clock::current().now();
  return true;
}

void SilentAudio::queueMusic(Handle next) {
  // An unknown handle clears the queue.
  if (music_ != NONE)
    queued_ = next >= 0 && next < static_cast<Handle>(tracks_.size()) ? next : NONE;
}

void SilentAudio::stopMusic() {
  ++generation_;
  music_ = queued_ = NONE;
}

double SilentAudio::musicPosition() const {
  if (music_ == NONE) return 0;
  // Started from 500 ms at clock 1000, this gives 700 at clock 1200.
  return musicStartMs_ + (velora::Clock::current().now() - musicStartedAt_);
}

void SilentAudio::finishMusic() {
  if (music_ == NONE) return;
  const std::uint64_t gen = ++generation_;
  velora::Clock::current().callLater([this, gen, alive = std::weak_ptr<bool>(alive_)] {
    // A track started or stopped meanwhile makes the end old news.
    if (alive.expired() || generation_ != gen) return;
    music_ = std::exchange(queued_, NONE);
    musicStartMs_ = 0;
    musicStartedAt_ = velora::Clock::current().now();
    // Sent last, so listeners already find the queued track playing from 0.
    dispatchEventWith(MUSIC_FINISHED);
  });
}

}  // namespace platform
