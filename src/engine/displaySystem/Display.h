#pragma once
// One whole screen with lifecycle hooks, switched by its DisplayDispetcher.
#include <string>

#include "velora/Sprite.h"

namespace engine::displaySystem {

class DisplayDispetcher;

class Display : public velora::Sprite {
 public:
  explicit Display(std::string name);

  const std::string& getName() const { return displayName_; }
  bool isCreated() const { return created_; }
  void setDisplayDispetcher(DisplayDispetcher* d) { dispetcher_ = d; }
  DisplayDispetcher* getDisplayDispetcher() const { return dispetcher_; }

  // Called by the dispatcher only. A subclass calls the base onCreate first.
  virtual void onCreate() { created_ = true; }
  virtual void onStart() {}
  virtual void onShow() {}
  virtual void onHide() {}
  virtual void onStop() {}
  virtual void onDestroy() { created_ = false; }

 private:
  std::string displayName_;
  DisplayDispetcher* dispetcher_ = nullptr;
  bool created_ = false;
};

}  // namespace engine::displaySystem
