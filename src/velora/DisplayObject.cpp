/*
 * Holds the placement and look of a node in the display tree and turns them into matrices, hit
 * tests and painter calls. Setters just mark the local matrix dirty; it is rebuilt when next asked
 * for, and conversions between spaces chain these matrices through the parents. Drawing combines
 * the parent's matrix and alpha with the object's own, sets blend mode and clip, then renders
 * directly or through the filter's cached picture. A mask and the object it clips point at each
 * other, and both ends must be kept in step.
 */
#include "velora/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "velora/BlurFilter.h"
#include "velora/Canvas.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/Stage.h"

namespace velora {

// One value shared by the whole tree: draw sets it before render and puts it back after, so nested
// objects on Auto inherit it.
BlendMode DisplayObject::currentBlend_ = BlendMode::Normal;

DisplayObject::~DisplayObject() {
  // The mask is shared and may outlive this object, so its back pointer must not dangle. The
  // comparison leaves it alone when another object has since taken the same mask.
  if (mask_ && mask_->maskee_ == this) mask_->maskee_ = nullptr;
}

void DisplayObject::setX(double v) {
  x_ = v;
  transformDirty_ = true;
}
void DisplayObject::setY(double v) {
  y_ = v;
  transformDirty_ = true;
}
void DisplayObject::setPosition(double x, double y) {
  x_ = x;
  y_ = y;
  transformDirty_ = true;
}
void DisplayObject::setPivotX(double v) {
  pivotX_ = v;
  transformDirty_ = true;
}
void DisplayObject::setPivotY(double v) {
  pivotY_ = v;
  transformDirty_ = true;
}
void DisplayObject::setPivot(double x, double y) {
  pivotX_ = x;
  pivotY_ = y;
  transformDirty_ = true;
}
void DisplayObject::setScaleX(double v) {
  scaleX_ = v;
  transformDirty_ = true;
}
void DisplayObject::setScaleY(double v) {
  scaleY_ = v;
  transformDirty_ = true;
}
void DisplayObject::setScale(double v) {
  scaleX_ = scaleY_ = v;
  transformDirty_ = true;
}
void DisplayObject::setSkewX(double v) {
  skewX_ = v;
  transformDirty_ = true;
}
void DisplayObject::setSkewY(double v) {
  skewY_ = v;
  transformDirty_ = true;
}

void DisplayObject::setRotation(double r) {
  constexpr double pi = std::numbers::pi;
  // fmod leaves a value between -2 pi and 2 pi, so one shift is enough: 3.5 pi becomes 1.5 pi,
  // then -0.5 pi, and -pi becomes pi. Infinite and NaN angles are stored as they come.
  if (std::isfinite(r)) {
    r = std::fmod(r, 2 * pi);
    if (r <= -pi) r += 2 * pi;
    if (r > pi) r -= 2 * pi;
  }
  rotation_ = r;
  transformDirty_ = true;
}

// NaN fails both range comparisons and then v == v, so it becomes 0.
void DisplayObject::setAlpha(double v) { alpha_ = v < 0 ? 0 : (v > 1 ? 1 : (v == v ? v : 0)); }

double DisplayObject::width() const { return getBounds(parent_).width; }
double DisplayObject::height() const { return getBounds(parent_).height; }

void DisplayObject::setWidth(double v) {
  // Scale by the unscaled width, keeping the sign of a mirrored object.
  double sign = scaleX_ < 0 ? -1 : 1;
  // A zero or non-finite scale can't be divided out of the measured width, so the object is
  // measured at scale 1 instead.
  if (scaleX_ == 0 || !std::isfinite(scaleX_)) setScaleX(sign = 1);
  // With scaleX -0.5 and a width of 50 the unscaled width is 100, so asking for 200 sets scaleX to
  // -2. An object without width keeps its scale, as no factor could stretch it.
  double actual = std::abs(width() / scaleX_);
  if (actual > 0) setScaleX(sign * v / actual);
}

void DisplayObject::setHeight(double v) {
  double sign = scaleY_ < 0 ? -1 : 1;
  if (scaleY_ == 0 || !std::isfinite(scaleY_)) setScaleY(sign = 1);
  double actual = std::abs(height() / scaleY_);
  if (actual > 0) setScaleY(sign * v / actual);
}

// Null when the topmost ancestor is not a Stage, which is how a detached subtree is told apart.
Stage* DisplayObject::stage() const { return dynamic_cast<Stage*>(root()); }

DisplayObject* DisplayObject::root() const {
  const DisplayObject* d = this;
  while (d->parent_) d = d->parent_;
  return const_cast<DisplayObject*>(d);
}

void DisplayObject::removeFromParent() {
  // The parent may hold the last owning pointer, so this object may be destroyed by the call; a
  // caller that still needs it must hold its own.
  if (parent_) parent_->removeChild(this);
}

void DisplayObject::dispose() {
  removeEventListeners();
  setMask(nullptr);
  filter_.reset();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
  if (mask_ == mask) return;
  // Release the old mask before mask_ is overwritten, and only if it still names this object. Once
  // released it can be drawn and hit in its own right.
  if (mask_ && mask_->maskee_ == this) mask_->maskee_ = nullptr;
  mask_ = std::move(mask);
  if (mask_) mask_->maskee_ = this;
}

const Matrix& DisplayObject::transformationMatrix() const {
  if (!transformDirty_) return transform_;
  transformDirty_ = false;
  Matrix& m = transform_;
  // Without rotation or skew no sines are needed, and b and c are exactly 0.
  if (rotation_ == 0 && skewX_ == 0 && skewY_ == 0) {
    m = {scaleX_, 0, 0, scaleY_, x_ - pivotX_ * scaleX_, y_ - pivotY_ * scaleY_};
    return m;
  }
  m.a = scaleX_ * std::cos(skewY_ + rotation_);
  m.b = scaleX_ * std::sin(skewY_ + rotation_);
  m.c = -scaleY_ * std::sin(skewX_ + rotation_);
  m.d = scaleY_ * std::cos(skewX_ + rotation_);
  // The translation makes the pivot land on (x, y): with scale 2, pivotX 10 and x 100, unrotated,
  // tx is 80 and local 10 maps to 10 * 2 + 80 = 100.
  m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
  m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
  return m;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
  if (targetSpace == this) return {};
  if (targetSpace && targetSpace == parent_) return transformationMatrix();
  Matrix up;
  for (const DisplayObject* d = this; d; d = d->parent_) {
    // Tested before concatenating, so the target's own transform stays out of the result. A null
    // target never matches, and the root's own transform is then included.
    if (d == targetSpace) return up;
    up = up.concat(d->transformationMatrix());
  }
  if (!targetSpace) return up;
  // targetSpace is no ancestor: through the root and back down to it.
  Matrix targetUp;
  for (const DisplayObject* t = targetSpace; t; t = t->parent_)
    targetUp = targetUp.concat(t->transformationMatrix());
  // Both chains include the shared ancestors; inverting the second cancels them.
  return up.concat(targetUp.inverted());
}

Point DisplayObject::localToGlobal(Point local) const {
  return getTransformationMatrix(nullptr).transform(local);
}

Point DisplayObject::globalToLocal(Point global) const {
  return getTransformationMatrix(nullptr).inverted().transform(global);
}

DisplayObject* DisplayObject::hitTest(Point local) {
  // An object serving as a mask is refused here, whether or not it sits in the tree.
  if (!visible_ || !touchable_ || maskee_) return nullptr;
  if (mask_ && !hitTestMask(local)) return nullptr;
  return getBounds(this).contains(local.x, local.y) ? this : nullptr;
}

bool DisplayObject::hitTestMask(Point local) const {
  if (!mask_) return true;
  // Masks with a parent sit in the tree; a free mask lies in this object's space.
  Matrix toMask = mask_->parent_ ? getTransformationMatrix(mask_.get())
                                 : mask_->transformationMatrix().inverted();
  Point p = toMask.transform(local);
  DisplayObject* m = mask_.get();
  // A Canvas is asked about its drawn shape; other masks count as their bounding box.
  if (auto* c = dynamic_cast<Canvas*>(m)) return c->hitsShape(p);
  return m->getBounds(m).contains(p.x, p.y);
}

EventDispatcher* DisplayObject::bubbleParent() const {
  // At the root this is null, which ends the bubbling road.
  return static_cast<DisplayObject*>(parent_);
}

void DisplayObject::pushMask(Painter& painter, const Matrix& toStage) const {
  const DisplayObject* m = mask_.get();
  Matrix maskToStage =
      m->parent_ ? m->getTransformationMatrix(nullptr) : m->transformationMatrix().concat(toStage);
  if (auto* q = dynamic_cast<const Quad*>(m)) {
    auto c = q->cornersIn(maskToStage);
    // Quarter turns count too: there a and d vanish instead of b and c. The tolerance is needed
    // because the cosine of a rounded pi / 2 is not exactly 0.
    bool axisAligned = (std::abs(maskToStage.b) < 1e-9 && std::abs(maskToStage.c) < 1e-9) ||
                       (std::abs(maskToStage.a) < 1e-9 && std::abs(maskToStage.d) < 1e-9);
    if (axisAligned) {
      painter.pushClipRect(maskToStage.transformRect({0, 0, q->quadWidth(), q->quadHeight()}));
    } else {
      painter.pushClipPolygon({c[0], c[1], c[3], c[2]});
    }
    return;
  }
  if (auto* cv = dynamic_cast<const Canvas*>(m)) {
    std::vector<Point> hull = cv->convexOutline();
    for (auto& p : hull) p = maskToStage.transform(p);
    painter.pushClipPolygon(hull);
    return;
  }
  // Whichever branch is taken pushes one clip, matching the single popClip in draw. A mask with
  // empty bounds pushes an empty rectangle.
  painter.pushClipRect(m->getBounds(m).isEmpty() ? Rect{}
                                                 : maskToStage.transformRect(m->getBounds(m)));
}

void DisplayObject::draw(Painter& painter, const Matrix& parentToStage, double parentAlpha) {
  // Both early returns come before blend mode or clip is touched, so there is nothing to undo.
  if (!hasVisibleArea()) return;
  double alpha = parentAlpha * alpha_;
  if (alpha <= 0) return;
  Matrix toStage = transformationMatrix().concat(parentToStage);
  BlendMode savedBlend = currentBlend_;
  if (blendMode_ != BlendMode::Auto) currentBlend_ = blendMode_;
  if (mask_) pushMask(painter, toStage);
  bool drawn = false;
  if (filter_) {
    // A cached filter keeps its frozen picture; an uncached one is remade every frame.
    bool stale = filter_->generation() != filterGenerationSeen_ || !filter_->isCached();
    // The old picture must go before drawCached runs, or it could be reused for the new region.
    if (stale) {
      painter.invalidateCache(this);
      // Only what is on the stage; held while the picture is, since the bounds of a large
      // subtree cost a walk of all of it.
      filterRegion_ = toStage.transformRect(getBounds(this));
      if (const Stage* s = stage())
        filterRegion_ = filterRegion_.intersected({0, 0, s->stageWidth(), s->stageHeight()});
    }
    filterGenerationSeen_ = filter_->generation();
    drawn = painter.drawCached(this, filterRegion_, filter_->resolution(), filter_->blur(),
                               [&] { render(painter, toStage, alpha); });
  } else if (filterGenerationSeen_ != 0) {
    // The filter was taken off: its picture goes.
    painter.invalidateCache(this);
    // Zero marks that no filter picture is held, so the invalidation isn't repeated on later
    // frames.
    filterGenerationSeen_ = 0;
  }
  // Also the fallback when drawCached reports that it drew nothing.
  if (!drawn) render(painter, toStage, alpha);
  if (mask_) painter.popClip();
  currentBlend_ = savedBlend;
}

}  // namespace velora
