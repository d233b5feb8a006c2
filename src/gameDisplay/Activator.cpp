/*
 * Runs a boost through ready, activated and loading, then back to ready. One timer drives both
 * timed phases: onTimer adds each tick to time_, compares it with the length of the current phase
 * and resets it at the change. Subclasses hook in through onActivate, onLoading and
 * onReadyToActivate, which run before state_ changes and before the event goes out. A saved boost
 * is restored first, and onStart then resumes a cool-down.
 */
#include "gameDisplay/Activator.h"

#include <cmath>

#include "engine/Counter.h"
#include "engine/storageSystem/SavedNumbers.h"
#include "gameDisplay/ActivatorStates.h"

namespace gameDisplay {

Activator::Activator(std::string id, double activationTime, double loadingTime, int starsForUnlock,
                     engine::Counter* starsCounter)
    : starsCounter_(starsCounter),
      id_(std::move(id)),
      state_(ActivatorStates::READY_TO_ACTIVATE),
      activationTime_(activationTime),
      loadingTime_(loadingTime),
      timer_(1000, 0),
      starsForUnlock_(starsForUnlock) {
  timer_.addEventListener(velora::Timer::TIMER, this, &Activator::onTimer);
}

// The timer calls back into this object, so it must not tick past its end.
Activator::~Activator() { timer_.stop(); }

void Activator::onStart() {
  if (state_ != ActivatorStates::LOADING) return;
  // A restored cool-down never passed through onTimer's switch, so the hook is called here to
  // bring the subclass into line.
  onLoading();
  timer_.start();
}

void Activator::activate() {
  if (state_ != ActivatorStates::READY_TO_ACTIVATE) return;
  onActivate();
  state_ = ActivatorStates::ACTIVATED;
  dispatchEventWith(ActivatorStates::ACTIVATED);
  timer_.start();
}

void Activator::tryUnlock() {
  // Checked before the counter is touched, so repeated calls cannot spend stars twice.
  if (isUnlocked_ || !starsCounter_) return;
  if (!starsCounter_->getSome(starsForUnlock_)) return;
  isUnlocked_ = true;
  dispatchEventWith(UNLOCKED);
}

void Activator::onTimer() {
  // Summed in steps, so fifteen 1 s ticks stay just short of a quarter minute.
  time_ += timer_.delay() / 1000 / 60;
  if (state_ == ActivatorStates::ACTIVATED) {
    // With 0.25 minutes the sum after fifteen ticks is slightly too small, so the sixteenth tick
    // ends the phase.
    if (time_ >= activationTime_) {
      // Reset at the switch, because the cool-down counts from zero in the same field. The timer
      // keeps running.
      time_ = 0;
      onLoading();
      state_ = ActivatorStates::LOADING;
      dispatchEventWith(ActivatorStates::LOADING);
      // This tick reports only the new state; the switch to ready below sends the progress event
      // as well.
      return;
    }
  } else if (state_ == ActivatorStates::LOADING) {
    if (time_ >= loadingTime_) {
      time_ = 0;
      timer_.stop();
      onReadyToActivate();
      state_ = ActivatorStates::READY_TO_ACTIVATE;
      dispatchEventWith(ActivatorStates::READY_TO_ACTIVATE);
    }
  }
  dispatchEventWith(PROGRESS_CHANGED);
}

double Activator::getProgress() const {
  if (state_ == ActivatorStates::ACTIVATED) return time_ / activationTime_;
  if (state_ == ActivatorStates::LOADING) return time_ / loadingTime_;
  // Ready counts as full progress, matching the zero minutes left from getLeftTime.
  return 1;
}

double Activator::getLeftTime() const {
  if (state_ == ActivatorStates::ACTIVATED) return activationTime_ - time_;
  if (state_ == ActivatorStates::LOADING) return loadingTime_ - time_;
  return 0;
}

platform::StoreValue Activator::getDataArray() const {
  // An active boost is saved as cooling down: the active minutes count as cool-down spent.
  const std::string& saved =
      state_ == ActivatorStates::ACTIVATED ? ActivatorStates::LOADING : state_;
  // The order state, minutes, unlocked is the format setDataArray reads by position, so both must
  // change together.
  return platform::StoreList{saved, time_, isUnlocked_};
}

void Activator::setDataArray(const platform::StoreValue& array) {
  const auto* list = array.list();
  if (!list) return;
  // A short or damaged entry leaves the defaults, so a boost never starts in a state it can't
  // leave.
  if (list->size() < 3) return;
  const std::string* state = (*list)[0].string();
  const double* time = engine::storageSystem::numberAt(*list, 1);
  const bool* unlocked = (*list)[2].boolean();
  // All three values are checked before the first assignment, so a bad entry cannot restore the
  // boost by halves.
  if (!state || !time || !unlocked) return;
  if (*state != ActivatorStates::READY_TO_ACTIVATE && *state != ActivatorStates::LOADING &&
      *state != ActivatorStates::ACTIVATED)
    return;
  // Activated is accepted too but turned into loading, so a restored boost never resumes its
  // active phase.
  state_ = *state == ActivatorStates::ACTIVATED ? ActivatorStates::LOADING : *state;
  // A time that is refused restarts the phase at zero, while the state and the unlock are kept.
  time_ = engine::storageSystem::accepted(engine::storageSystem::isAmount(*time)) ? *time : 0;
  isUnlocked_ = *unlocked;
}

}  // namespace gameDisplay
