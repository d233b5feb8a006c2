#pragma once
// A stage with its own virtual clock, and touches given in stage units.
#include "support/StageFixture.h"

namespace uitest {

class UiFixture : public testsupport::StageFixture {
 protected:
  static constexpr double W = 400;
  static constexpr double H = 800;

  UiFixture() : StageFixture(W, H) {}
};

}  // namespace uitest
