#pragma once
// Runs the framework headless for tests: virtual time, taps and drags, lookups, screenshots.
#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>

#include "velora/Clock.h"
#include "velora/Geometry.h"
#include "velora/Velora.h"

namespace velora {
class DisplayObject;
class TextField;
}  // namespace velora

namespace testsupport {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class VeloraHarness {
 public:
  // A fresh current clock and a framework on a stage of stageW x stageH units shown in a
  // window of windowW x windowH pixels.
  explicit VeloraHarness(int windowW = 540, int windowH = 960, double stageW = 540,
                         double stageH = 960);
  ~VeloraHarness();

  velora::Velora& velora() { return *velora_; }
  velora::Stage& stage() { return velora_->stage(); }
  velora::Clock& clock() { return clock_; }

  // Plays ms of virtual time: timers, next-turn calls and 60 Hz frames.
  void advance(double ms) { clock_.advance(ms); }
  // A press and release at a stage point, with no time between.
  void tap(double x, double y);
  void tap(velora::Point p) { tap(p.x, p.y); }
  // At the centre of the object's bounds on the stage.
  void tap(const velora::DisplayObject& object);
  // Press at from, steps moves (one logical frame each) to to, release there.
  void drag(velora::Point from, velora::Point to, int steps = 10);

  // The first object in the stage tree (depth first) of that name, or null.
  velora::DisplayObject* find(std::string_view name) const;
  // The first text field showing exactly that text, or null.
  velora::TextField* findText(std::string_view text) const;
  // The first text field whose text contains part, or null.
  velora::TextField* findTextContaining(std::string_view part) const;

  // The stage drawn by the software renderer at the window size.
  SurfacePtr render();
  // Writes that picture as PNG; false when it fails.
  bool screenshot(const std::string& path);

 private:
  velora::Clock clock_;
  std::unique_ptr<velora::Velora> velora_;
};

}  // namespace testsupport
