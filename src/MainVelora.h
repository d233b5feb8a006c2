#pragma once
// The framework's root: registers the fonts, restores the app settings, picks the language and,
// one timer tick later, registers the displays and opens the first one.
#include <memory>

#include "engine/displaySystem/DisplayDispetcher.h"
#include "engine/storageSystem/Storage.h"
#include "velora/Sprite.h"
#include "velora/Timer.h"

class AppSettingsRecover;

class MainVelora : public velora::Sprite {
 public:
  MainVelora();
  ~MainVelora() override;

  // The app-level store "qv3_appSettings" with its one record "n0".
  static engine::storageSystem::Storage* storage;

  engine::displaySystem::DisplayDispetcher* getDisplayDispetcher() const { return dispetcher_.get(); }

 private:
  void onStartTimer();

  std::unique_ptr<engine::storageSystem::Storage> ownStorage_;
  std::shared_ptr<AppSettingsRecover> recover_;
  std::unique_ptr<engine::displaySystem::DisplayDispetcher> dispetcher_;
  std::unique_ptr<velora::Timer> startTimer_;
};
