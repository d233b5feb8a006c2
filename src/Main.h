#pragma once
// The app's entry: fits the logical canvas to the screen and starts the framework with the root.
#include <memory>

#include "velora/Geometry.h"
#include "velora/Juggler.h"
#include "velora/Velora.h"

class MainVelora;

class Main {
 public:
  static constexpr const char* PLAY_MARKET = "playMarket";
  static constexpr const char* PLAY_MARKET_TEST_AD = "playMarketWithTest";
  static constexpr const char* DEBUG = "debug";
  static constexpr double scaleHDtoCD = 540.0 / 1280.0;
  static constexpr double scaleFHDtoCD = 540.0 / 1920.0;

  // The build kind.
  static const char* versionType;
  static velora::Rect stageSize;
  static velora::Velora* velora;
  static velora::Juggler* animClock;
  // The shared animation clock: the game's, else the running framework's (views built before
  // the game sets one, and tests). Throws std::logic_error when neither exists.
  static velora::Juggler& juggler();

  // Fits the canvas to the framework's window (its full width and visible height), sizes the
  // stage and puts the root on it. The framework must outlive the returned root; its teardown
  // clears velora and animClock.
  static std::shared_ptr<MainVelora> start(velora::Velora& framework);
  // Refits the viewport after the window changed size; the canvas keeps its size.
  static void refit(int windowW, int windowH);
  // The app is ending (window closed, SIGTERM, SIGINT): the game's stores are written as the
  // autosave writes them, without sound or badge; nothing before the game screen is built.
  static void quit();
};
