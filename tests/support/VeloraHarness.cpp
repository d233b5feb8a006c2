/*
 * Drives the framework on a clock of its own, so time passes only when a test advances it or a
 * drag plays its frames. Touches are passed on as stage points. The lookups share one depth-first
 * search from the stage down, and pictures come from the software renderer.
 */
#include "support/VeloraHarness.h"

#include <functional>

#include "velora/DisplayObject.h"
#include "velora/Screenshot.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace testsupport {

namespace {

// Tests an object before its children and stops at the first match. Visibility is not looked at,
// so a hidden object can be found.
velora::DisplayObject* search(velora::DisplayObject* o,
                              const std::function<bool(velora::DisplayObject&)>& match) {
  if (!o) return nullptr;
  if (match(*o)) return o;
  if (auto* s = dynamic_cast<velora::Sprite*>(o))
    for (const auto& child : s->children())
      if (auto* hit = search(child.get(), match)) return hit;
  return nullptr;
}

}  // namespace

VeloraHarness::VeloraHarness(int windowW, int windowH, double stageW, double stageH) {
  // Made current before the framework is built, so that anything asking for the current clock
  // during construction gets this one.
  clock_.makeCurrent();
  velora_ = std::make_unique<velora::Velora>(stageW, stageH, windowW, windowH, &clock_);
}

// The framework was given a pointer to clock_, so it has to go while the clock still exists.
VeloraHarness::~VeloraHarness() { velora_.reset(); }

void VeloraHarness::tap(double x, double y) {
  velora_->touchDownAt(x, y);
  velora_->touchUpAt(x, y);
}

void VeloraHarness::tap(const velora::DisplayObject& object) {
  // Measured in the stage's space, so the offsets and scales of the parents count: bounds of 60 x
  // 20 at (100, 40) are tapped at (130, 50).
  velora::Rect b = object.getBounds(velora_->stagePtr().get());
  tap(b.x + b.width / 2, b.y + b.height / 2);
}

void VeloraHarness::drag(velora::Point from, velora::Point to, int steps) {
  // Zero steps would send no move at all between press and release.
  if (steps < 1) steps = 1;
  velora_->touchDownAt(from.x, from.y);
  for (int i = 1; i <= steps; ++i) {
    // From x 0 to 100 in 10 steps the moves go to 10, 20 and so on; t is 1 at the last, where the
    // release follows.
    double t = double(i) / steps;
    velora_->touchMoveTo(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    clock_.advance(velora::Clock::FRAME_MS);  // moves are delivered once per frame
  }
  velora_->touchUpAt(to.x, to.y);
}

velora::DisplayObject* VeloraHarness::find(std::string_view name) const {
  return search(velora_->stagePtr().get(),
                [&](velora::DisplayObject& o) { return o.name() == name; });
}

velora::TextField* VeloraHarness::findText(std::string_view text) const {
  // The match accepts text fields only, so the static cast holds; a null result passes through it.
  return static_cast<velora::TextField*>(
      search(velora_->stagePtr().get(), [&](velora::DisplayObject& o) {
        auto* tf = dynamic_cast<velora::TextField*>(&o);
        return tf && tf->text() == text;
      }));
}

velora::TextField* VeloraHarness::findTextContaining(std::string_view part) const {
  return static_cast<velora::TextField*>(
      search(velora_->stagePtr().get(), [&](velora::DisplayObject& o) {
        auto* tf = dynamic_cast<velora::TextField*>(&o);
        // An empty part is found in any text, so it yields the first text field.
        return tf && tf->text().find(part) != std::string::npos;
      }));
}

SurfacePtr VeloraHarness::render() { return SurfacePtr(velora::Screenshot::render(*velora_)); }

bool VeloraHarness::screenshot(const std::string& path) {
  return velora::Screenshot::savePng(*velora_, path);
}

}  // namespace testsupport
