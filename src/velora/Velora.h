#pragma once
// The running framework: the stage, the juggler, the viewport and the input entry points.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "velora/Juggler.h"
#include "velora/Painter.h"
#include "velora/Stage.h"
#include "velora/Touch.h"

namespace velora {

class Clock;

class Velora {
 public:
  // Hooks itself as the clock's frame handler and becomes the current framework.
  Velora(double stageWidth, double stageHeight, int windowW, int windowH, Clock* clock = nullptr);
  ~Velora();
  Velora(const Velora&) = delete;
  Velora& operator=(const Velora&) = delete;

  // The latest framework made current that still exists, or null.
  static Velora* current();
  void makeCurrent();
  // Runs fn when the framework is destroyed, after its tree: whoever keeps a pointer into the
  // framework clears it here.
  void whenTornDown(std::function<void()> fn) { teardown_.push_back(std::move(fn)); }

  Stage& stage() { return *stage_; }
  const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
  Juggler& juggler() { return juggler_; }
  // Window pixels per stage unit: the sharpness text and pictures are made at.
  double pixelsPerUnit() const { return stage_->viewportScale(); }
  std::uint32_t nativeStageColor() const { return stage_->nativeColor(); }
  void setNativeStageColor(std::uint32_t rgb) { stage_->setNativeColor(rgb); }

  // Pointer input in window pixels. A press of the other kind while one is down is ignored.
  void touchDown(double windowX, double windowY, PointerKind kind = PointerKind::Mouse);
  // Merged: the latest position is delivered at the start of the next logical frame.
  void touchMove(double windowX, double windowY, PointerKind kind = PointerKind::Mouse);
  void touchUp(double windowX, double windowY, PointerKind kind = PointerKind::Mouse);
  // The same in stage units (tests, the harness).
  void touchDownAt(double stageX, double stageY, PointerKind kind = PointerKind::Mouse);
  void touchMoveTo(double stageX, double stageY, PointerKind kind = PointerKind::Mouse);
  void touchUpAt(double stageX, double stageY, PointerKind kind = PointerKind::Mouse);
  bool touching() const { return down_; }

  void wheel(int delta);
  void keyUp(std::uint32_t keyCode, std::uint32_t charCode);
  void activate();
  void deactivate();
  bool active() const { return active_; }
  // A new window size: refits the viewport and sends "resize" on the stage.
  void resize(int windowW, int windowH);

  // One logical frame: the merged move, "enterFrame" to the tree, the juggler by 1/60 s.
  void frame();
  std::uint64_t frameCount() const { return frames_; }
  void render(Painter& painter);

 private:
  void flushMove();
  void deliver(TouchPhase phase, double sx, double sy);
  void dispatchEnterFrame(double seconds);

  // The juggler outlives the stage, so objects torn down with the stage may still remove
  // their tweens.
  Juggler juggler_;
  std::shared_ptr<Stage> stage_;
  Clock* clock_;
  std::vector<std::function<void()>> teardown_;
  bool active_ = true;
  // The gesture in progress.
  bool down_ = false;
  PointerKind kind_ = PointerKind::Mouse;
  std::shared_ptr<DisplayObject> target_;
  double lastX_ = 0, lastY_ = 0;
  bool movePending_ = false;
  double pendingX_ = 0, pendingY_ = 0;
  std::uint64_t frames_ = 0;
  std::vector<std::shared_ptr<DisplayObject>> frameListeners_;
};

}  // namespace velora
