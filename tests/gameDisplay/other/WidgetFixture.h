#pragma once
// A stage with its own virtual clock as the game's animation clock, the text table and fonts.
#include "AppFontFaces.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "support/StageFixture.h"

namespace widgettest {

class WidgetFixture : public testsupport::StageFixture {
 protected:
  static constexpr double W = 303;
  static constexpr double H = 540;

  static void SetUpTestSuite() { AppFontFaces::registerAll(); }

  WidgetFixture() : StageFixture(W, H) {
    Main::animClock = &velora->juggler();
    engine::appStringsSystem::AppStringsControl::init(AppStrings::aLangs);
  }
};

}  // namespace widgettest
