#pragma once
// A stage of a given size on its own virtual clock, with touches given in stage units, and the
// app-wide state put back after the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "support/GlobalsGuard.h"
#include "velora/Clock.h"
#include "velora/Juggler.h"
#include "velora/Stage.h"
#include "velora/Velora.h"

namespace testsupport {

class StageFixture : public ::testing::Test {
 protected:
  StageFixture(double width, double height) {
    clock.makeCurrent();
    velora = std::make_unique<velora::Velora>(width, height, static_cast<int>(width),
                                              static_cast<int>(height), &clock);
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

  // First in, last out.
  GlobalsGuard globals;
  velora::Clock clock;
  std::unique_ptr<velora::Velora> velora;
};

}  // namespace testsupport
