/*
 * Starts the app in two stages: the constructor prepares fonts, settings and language, then a
 * single timer tick builds the displays and opens the consent one. Displays are reached by name
 * through the dispatcher, so all three are added before the first is opened.
 */
#include "MainVelora.h"

#include "AppDisplayList.h"
#include "AppFontFaces.h"
#include "AppSettings.h"
#include "AppSettingsRecover.h"
#include "AppStrings.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "engine/appStringsSystem/Languages.h"
#include "gameDisplay/GameDisplay.h"
#include "mainVelora/ConsentDisplay.h"
#include "mainVelora/LoadingDisplay.h"
#include "platform/Device.h"

using engine::appStringsSystem::AppStringsControl;
using engine::appStringsSystem::Languages;

engine::storageSystem::Storage* MainVelora::storage = nullptr;

MainVelora::MainVelora() {
  setName("mainVelora");
  // Throws when a main face is missing, which ends the construction before the store is opened.
  AppFontFaces::registerAll();

  ownStorage_ = std::make_unique<engine::storageSystem::Storage>("qv3_appSettings");
  storage = ownStorage_.get();
  recover_ = std::make_shared<AppSettingsRecover>();
  // Added before restore, so that the record is in the store when the saved data is read.
  storage->add("n0", recover_);
  storage->restore();

  AppStringsControl::init(AppStrings::aLangs);
  // Must follow restore, which fills customLang; earlier, a saved language choice would still be
  // empty here.
  AppStringsControl::setLang(Languages::pick(platform::Device::languageCode(), AppSettings::customLang));

  // The displays are made on a later turn, after this constructor has returned.
  startTimer_ = std::make_unique<velora::Timer>(1, 1);
  startTimer_->addEventListener(velora::Timer::TIMER, this, &MainVelora::onStartTimer);
  startTimer_->start();
}

MainVelora::~MainVelora() {
  // A newer root may have put its own store here, and that pointer must survive this destructor.
  if (storage == ownStorage_.get()) storage = nullptr;
}

void MainVelora::onStartTimer() {
  startTimer_->removeEventListener(velora::Timer::TIMER, this, &MainVelora::onStartTimer);
  dispetcher_ = std::make_unique<engine::displaySystem::DisplayDispetcher>(this);
  dispetcher_->addDisplay(std::make_shared<mainVelora::LoadingDisplay>(AppDisplayList::LOADING_DISPLAY));
  dispetcher_->addDisplay(std::make_shared<gameDisplay::GameDisplay>(AppDisplayList::GAME_DISPLAY));
  dispetcher_->addDisplay(std::make_shared<mainVelora::ConsentDisplay>(AppDisplayList::CONSENT_DISPLAY));
  dispetcher_->goToDisplay(AppDisplayList::CONSENT_DISPLAY);
}
