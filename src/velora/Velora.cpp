/*
 * Turns pointer, wheel, key and window input and clock ticks into events on the stage tree. Window
 * positions are converted to stage units, and a press fixes the target that receives the rest of
 * its gesture. Moves are only stored until the next frame or the release, while presses and
 * releases go out at once through the same delivery step. The clock's handler runs the logical
 * frame, where the stored move comes first, then the enter-frame events, then the juggler. All
 * instances share one list, whose last entry is the current framework.
 */
#include "velora/Velora.h"

#include <algorithm>

#include "velora/Clock.h"
#include "velora/EnterFrameEvent.h"
#include "velora/KeyboardEvent.h"
#include "velora/TouchEvent.h"

namespace velora {

namespace {
// Frameworks made current, latest last; each leaves when it is destroyed, in any order.
std::vector<Velora*>& madeCurrent() {
  static std::vector<Velora*> frameworks;
  return frameworks;
}
}  // namespace

Velora::Velora(double stageWidth, double stageHeight, int windowW, int windowH, Clock* clock)
    : stage_(std::make_shared<Stage>(stageWidth, stageHeight)),
      clock_(clock ? clock : &Clock::current()) {
  stage_->setWindowSize(windowW, windowH);
  // The handler holds a bare pointer to this object, so the destructor clears it before it takes
  // anything else down.
  clock_->setFrameHandler([this] { frame(); });
  makeCurrent();
}

Velora::~Velora() {
  clock_->setFrameHandler(nullptr);
  // The tree goes first, while the stage, the juggler and this framework still exist for the
  // teardown of its views.
  stage_->removeChildren();
  // Leaving the list after the tree is emptied lets current() still find this framework while
  // views are torn down. The callbacks that follow run with it already gone from the list, the
  // last registered first.
  auto& frameworks = madeCurrent();
  frameworks.erase(std::remove(frameworks.begin(), frameworks.end(), this), frameworks.end());
  for (auto it = teardown_.rbegin(); it != teardown_.rend(); ++it) (*it)();
}

Velora* Velora::current() {
  const auto& frameworks = madeCurrent();
  return frameworks.empty() ? nullptr : frameworks.back();
}

void Velora::makeCurrent() {
  auto& frameworks = madeCurrent();
  // Erasing before appending moves an existing entry to the end, so a framework made current twice
  // is listed once.
  frameworks.erase(std::remove(frameworks.begin(), frameworks.end(), this), frameworks.end());
  frameworks.push_back(this);
}

void Velora::touchDown(double wx, double wy, PointerKind kind) {
  Point p = stage_->windowToStage(wx, wy);
  touchDownAt(p.x, p.y, kind);
}

void Velora::touchMove(double wx, double wy, PointerKind kind) {
  Point p = stage_->windowToStage(wx, wy);
  touchMoveTo(p.x, p.y, kind);
}

void Velora::touchUp(double wx, double wy, PointerKind kind) {
  Point p = stage_->windowToStage(wx, wy);
  touchUpAt(p.x, p.y, kind);
}

void Velora::touchDownAt(double sx, double sy, PointerKind kind) {
  // One gesture at a time: the other pointer kind (or a second press) is ignored.
  if (down_) return;
  down_ = true;
  kind_ = kind;
  movePending_ = false;
  DisplayObject* hit = stage_->hitTest({sx, sy});
  target_ = hit ? hit->self() : nullptr;
  // A press that hits nothing goes to the stage itself.
  if (!target_) target_ = stage_;
  lastX_ = sx;
  lastY_ = sy;
  deliver(TouchPhase::Began, sx, sy);
}

void Velora::touchMoveTo(double sx, double sy, PointerKind kind) {
  if (!down_ || kind != kind_) return;
  pendingX_ = sx;
  pendingY_ = sy;
  movePending_ = true;
}

void Velora::touchUpAt(double sx, double sy, PointerKind kind) {
  if (!down_ || kind != kind_) return;
  // This has to run while down_ is still true, because flushMove drops a move once the gesture is
  // over. Listeners thus get Moved before Ended.
  flushMove();
  down_ = false;
  deliver(TouchPhase::Ended, sx, sy);
  target_.reset();
}

void Velora::flushMove() {
  if (!movePending_) return;
  movePending_ = false;
  // Only the net movement counts: with 10 delivered last, moves to 20 and back to 10 within one
  // frame send nothing.
  if (!down_ || (pendingX_ == lastX_ && pendingY_ == lastY_)) return;
  deliver(TouchPhase::Moved, pendingX_, pendingY_);
}

void Velora::deliver(TouchPhase phase, double sx, double sy) {
  // Held for the delivery, so listeners may tear the target down.
  std::shared_ptr<DisplayObject> target = target_;
  if (!target) return;
  Touch t;
  t.phase = phase;
  t.globalX = sx;
  t.globalY = sy;
  // A press reports its own point as the previous one. After a press at 10, a move to 14 reports
  // 10 and the next move reports 14.
  t.previousGlobalX = phase == TouchPhase::Began ? sx : lastX_;
  t.previousGlobalY = phase == TouchPhase::Began ? sy : lastY_;
  t.target = target;
  lastX_ = sx;
  lastY_ = sy;
  TouchEvent e({std::move(t)});
  target->dispatchEvent(e);
}

void Velora::wheel(int delta) { stage_->dispatchEventWith(Stage::MOUSE_WHEEL, false, delta); }

void Velora::keyUp(std::uint32_t keyCode, std::uint32_t charCode) {
  KeyboardEvent e(KeyboardEvent::KEY_UP, keyCode, charCode);
  stage_->dispatchEvent(e);
}

void Velora::activate() {
  // A new framework starts active, so a first activate() sends nothing until deactivate() has run.
  if (active_) return;
  active_ = true;
  stage_->dispatchEventWith(Stage::ACTIVATE);
}

void Velora::deactivate() {
  if (!active_) return;
  active_ = false;
  stage_->dispatchEventWith(Stage::DEACTIVATE);
}

void Velora::resize(int windowW, int windowH) {
  stage_->setWindowSize(windowW, windowH);
  stage_->dispatchEventWith(Stage::RESIZE);
}

namespace {
void collectFrameListeners(const std::shared_ptr<DisplayObject>& d,
                           std::vector<std::shared_ptr<DisplayObject>>& out) {
  // Parents are listed before their children, and only sprites are searched deeper.
  if (d->hasEventListener(EnterFrameEvent::ENTER_FRAME)) out.push_back(d);
  if (auto* s = dynamic_cast<Sprite*>(d.get()))
    for (const auto& c : s->children()) collectFrameListeners(c, out);
}
}  // namespace

void Velora::dispatchEnterFrame(double seconds) {
  // A snapshot of the listeners: the tree may change while they run.
  frameListeners_.clear();
  collectFrameListeners(stage_, frameListeners_);
  // The snapshot shares ownership, so an object removed by an earlier listener still gets this
  // frame's event, and one added now waits for the next frame.
  for (const auto& d : frameListeners_) {
    EnterFrameEvent e(seconds);
    d->dispatchEvent(e);
  }
  frameListeners_.clear();
}

void Velora::frame() {
  ++frames_;
  flushMove();
  dispatchEnterFrame(1.0 / 60.0);
  juggler_.advanceTime(1.0 / 60.0);
}

void Velora::render(Painter& painter) { stage_->draw(painter, Matrix{}, 1.0); }

}  // namespace velora
