/*
 * Registers effects and music tracks and plays them through a shared audio device, with at most
 * one current track. Each start of a track also queues its follower and listens for the end event,
 * which moves the names on or starts the next track itself. lastMusicName_ outlives a stop, so
 * resuming and stepping know where to go on from, while curMusicName_ is empty when nothing plays.
 */
#include "engine/SoundPlayer.h"

#include <algorithm>

namespace engine {

SoundPlayer::SoundPlayer() : SoundPlayer(platform::Audio::defaultShared()) {}

SoundPlayer::SoundPlayer(std::shared_ptr<platform::Audio> audio) : audio_(std::move(audio)) {}

SoundPlayer::~SoundPlayer() {
  // The audio object is shared and may outlive this player, so the listener holding this must go
  // first.
  audio_->removeEventListener(platform::Audio::MUSIC_FINISHED, this, &SoundPlayer::onMusicFinished);
  if (curMusic_) audio_->stopMusic();
}

int SoundPlayer::indexOf(const std::vector<std::string>& names, const std::string& name) const {
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

void SoundPlayer::add(const std::string& asset, const std::string& name, const std::string& kind) {
  const std::string path = platform::Audio::soundPath(asset);
  if (kind == SOUND_TYPE) {
    aSoundNames_.push_back(name);
    aSoundAssets_.push_back(audio_->loadEffect(path));
  } else {
    aMusicNames_.push_back(name);
    aMusicAssets_.push_back(audio_->loadMusic(path));
    // The first track counts as last played, so resume and the step buttons have a starting point
    // before any music has run.
    if (aMusicNames_.size() == 1) lastMusicName_ = name;
    if (curMusic_) queueFollowing();  // the playing track may be followed by this one now
  }
}

void SoundPlayer::play(const std::string& name, double startMs, bool stopPrevious) {
  // Tracks are looked up before effects, so a name registered as both plays the track.
  if (int m = indexOf(aMusicNames_, name); m >= 0) {
    if (curMusic_ && curMusicName_ == name) return;
    if (curMusic_) stopMusic();
    playMusic(m, startMs);
    return;
  }
  if (int s = indexOf(aSoundNames_, name); s >= 0) {
    if (stopPrevious) stopLastSound();
    curSound_ = audio_->playEffect(aSoundAssets_[s], startMs);
  }
}

void SoundPlayer::playMusic(int index, double startMs) {
  // The names follow the playlist even when the device can't play the file.
  audio_->playMusic(aMusicAssets_[index], startMs);
  curMusic_ = true;
  curMusicName_ = aMusicNames_[index];
  // Must be set before queueFollowing, which counts from lastMusicName_.
  lastMusicName_ = curMusicName_;
  queueFollowing();
  audio_->addEventListener(platform::Audio::MUSIC_FINISHED, this, &SoundPlayer::onMusicFinished);
}

int SoundPlayer::stepFromLast(int step) const {
  const int i = indexOf(aMusicNames_, lastMusicName_);
  if (i < 0) return -1;
  const int n = static_cast<int>(aMusicNames_.size());
  // Adding n keeps a step of -1 from going negative: with 3 tracks, index 0 gives (0 - 1 + 3) % 3
  // = 2. A single track follows itself.
  return (i + step + n) % n;
}

void SoundPlayer::queueFollowing() {
  // The device goes on into the next track of the circle without waiting for the end's event.
  if (int next = stepFromLast(1); next >= 0) audio_->queueMusic(aMusicAssets_[next]);
}

void SoundPlayer::stopMusic() {
  // Removed before the device is stopped, so a deliberate stop can't be taken for a track's
  // natural end and start the next one.
  audio_->removeEventListener(platform::Audio::MUSIC_FINISHED, this, &SoundPlayer::onMusicFinished);
  // Read while the track is still loaded; resume starts from here.
  stopPosition_ = audio_->musicPosition();
  audio_->stopMusic();
  curMusic_ = false;
  curMusicName_.clear();
}

void SoundPlayer::pause() {
  if (curMusic_) stopMusic();
}

void SoundPlayer::resume() { play(lastMusicName_, stopPosition_); }

void SoundPlayer::stepMusic(int step) {
  if (curMusic_) stopMusic();
  if (int i = stepFromLast(step); i >= 0) playMusic(i, 0);
}

void SoundPlayer::playNextMusic() { stepMusic(1); }
void SoundPlayer::playPrevMusic() { stepMusic(-1); }

void SoundPlayer::stopLastSound() {
  if (curSound_.valid()) audio_->stopEffect(curSound_);
  curSound_ = {};
}

void SoundPlayer::onMusicFinished() {
  if (!curMusic_) return;
  // Over: the next one plays from its start, as the next button would.
  stopPosition_ = 0;
  if (audio_->musicPlaying()) {
    // The queued track already sounds: only the names move on.
    const int next = stepFromLast(1);
    // Both names move together, so the next call of queueFollowing counts from the track now
    // sounding.
    curMusicName_ = lastMusicName_ = aMusicNames_[next];
    queueFollowing();
    return;
  }
  audio_->removeEventListener(platform::Audio::MUSIC_FINISHED, this, &SoundPlayer::onMusicFinished);
  curMusic_ = false;
  curMusicName_.clear();
  playNextMusic();
}

}  // namespace engine
