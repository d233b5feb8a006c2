#pragma once
// A stage with its own virtual clock as the game's animation clock, the text table and fonts.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "AppFontFaces.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "velora/Clock.h"
#include "velora/Juggler.h"
#include "velora/Stage.h"
#include "velora/Velora.h"

namespace widgettest {

class WidgetFixture : public ::testing::Test {
 protected:
  static constexpr double W = 303;
  static constexpr double H = 540;

  static void SetUpTestSuite() { AppFontFaces::registerAll(); }

  WidgetFixture() {
    clock.makeCurrent();
    velora =
        std::make_unique<velora::Velora>(W, H, static_cast<int>(W), static_cast<int>(H), &clock);
    previousClock_ = Main::animClock;
    Main::animClock = &velora->juggler();
    engine::appStringsSystem::AppStringsControl::init(AppStrings::aLangs);
  }
  ~WidgetFixture() override {
    Main::animClock = previousClock_;
    engine::appStringsSystem::AppStringsControl::resetForTests();
  }

  velora::Stage& stage() { return velora->stage(); }
  velora::Juggler& juggler() { return velora->juggler(); }

  void down(double x, double y) { velora->touchDownAt(x, y); }
  // One reported move: the framework delivers it at the next frame.
  void moveTo(double x, double y) {
    velora->touchMoveTo(x, y);
    frames(1);
  }
  void up(double x, double y) { velora->touchUpAt(x, y); }
  void tap(double x, double y) {
    down(x, y);
    up(x, y);
  }
  // Plays n logical frames exactly.
  void frames(int n) {
    const std::uint64_t target = velora->frameCount() + n;
    while (velora->frameCount() < target) clock.advance(1);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

  velora::Clock clock;
  std::unique_ptr<velora::Velora> velora;

 private:
  velora::Juggler* previousClock_ = nullptr;
};

}  // namespace widgettest
