#pragma once
// A boost: unlocked once for stars, then an active phase and a cool-down on a 1 s timer.
#include <string>

#include "engine/storageSystem/IWithDataArray.h"
#include "velora/Event.h"
#include "velora/Timer.h"

namespace engine {
class Counter;
}

namespace gameDisplay {

class Activator : public velora::EventDispatcher, public engine::storageSystem::IWithDataArray {
 public:
  static inline const std::string PROGRESS_CHANGED = "progressChanged";
  static inline const std::string UNLOCKED = "unlocked";

  // Times in minutes.
  Activator(std::string id, double activationTime, double loadingTime, int starsForUnlock = 0,
            engine::Counter* starsCounter = nullptr);
  ~Activator() override;

  // A boost restored in its cool-down resumes it.
  void onStart();
  void onStop() {}
  // Only when ready: the boost takes effect and its timer starts.
  void activate();
  // Buys the boost once; an unlocked boost is never charged again.
  void tryUnlock();

  int getStarsForUnlock() const { return starsForUnlock_; }
  bool isUnlocked() const { return isUnlocked_; }
  const std::string& getState() const { return state_; }
  double getProgress() const;
  // Minutes left in the current phase; 0 when ready.
  double getLeftTime() const;
  double getActivationTime() const { return activationTime_; }
  const std::string& getId() const { return id_; }

  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;

 protected:
  virtual void onActivate() {}
  virtual void onLoading() {}
  virtual void onReadyToActivate() {}

 private:
  void onTimer();

  engine::Counter* starsCounter_;
  std::string id_;
  std::string state_;
  double activationTime_;
  double loadingTime_;
  double time_ = 0;
  velora::Timer timer_;
  int starsForUnlock_;
  bool isUnlocked_ = false;
};

}  // namespace gameDisplay
