#pragma once
// The base of the display tree: transform, look, bounds, hit tests and drawing.
#include <cstdint>
#include <memory>
#include <string>

#include "velora/Event.h"
#include "velora/Geometry.h"
#include "velora/Painter.h"

namespace velora {

class Sprite;
class Stage;
class BlurFilter;

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* ADDED = "added";
  static constexpr const char* REMOVED = "removed";

  DisplayObject() = default;
  ~DisplayObject() override;

  double x() const { return x_; }
  double y() const { return y_; }
  double pivotX() const { return pivotX_; }
  double pivotY() const { return pivotY_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  // Radians, kept in (-pi, pi].
  double rotation() const { return rotation_; }
  double skewX() const { return skewX_; }
  double skewY() const { return skewY_; }
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  bool touchable() const { return touchable_; }
  BlendMode blendMode() const { return blendMode_; }
  const std::string& name() const { return name_; }

  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  void setPivotX(double v);
  void setPivotY(double v);
  void setPivot(double x, double y);
  void setScaleX(double v);
  void setScaleY(double v);
  // Both scales at once; scale() reads scaleX.
  void setScale(double v);
  double scale() const { return scaleX_; }
  void setRotation(double radians);
  void setSkewX(double v);
  void setSkewY(double v);
  // Clamped to [0, 1].
  void setAlpha(double v);
  void setVisible(bool v) { visible_ = v; }
  void setTouchable(bool v) { touchable_ = v; }
  void setBlendMode(BlendMode m) { blendMode_ = m; }
  void setName(std::string n) { name_ = std::move(n); }

  // Size of the bounds in the parent's space; setting one scales the object to it.
  virtual double width() const;
  virtual double height() const;
  virtual void setWidth(double v);
  virtual void setHeight(double v);

  Sprite* parent() const { return parent_; }
  // The stage this object is on, or null.
  Stage* stage() const;
  // The topmost ancestor (this object when it has no parent).
  DisplayObject* root() const;
  // Takes the object off its parent (the parent drops its owning pointer).
  void removeFromParent();
  // Drops listeners, mask and filter; a disposed object can still be kept but shows nothing new.
  virtual void dispose();

  // A mask clips this object to the mask's area; the mask itself is never drawn nor hit.
  // A mask without a parent lies in this object's own space.
  const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
  void setMask(std::shared_ptr<DisplayObject> mask);
  bool isMask() const { return maskee_ != nullptr; }
  const std::shared_ptr<BlurFilter>& filter() const { return filter_; }
  void setFilter(std::shared_ptr<BlurFilter> f) { filter_ = std::move(f); }

  // This object's space to its parent's.
  const Matrix& transformationMatrix() const;
  // This object's space to targetSpace's; null means the root (the stage when on it).
  Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
  // Bounds in targetSpace; null means the root.
  virtual Rect getBounds(const DisplayObject* targetSpace) const = 0;
  Point localToGlobal(Point local) const;
  Point globalToLocal(Point global) const;

  // The object at a point of this object's space, or null. Honours visible, touchable and
  // the mask; objects of alpha 0 are still hit.
  virtual DisplayObject* hitTest(Point local);

  // Draws the object with its transform, alpha, blend mode, mask and filter applied.
  void draw(Painter& painter, const Matrix& parentToStage, double parentAlpha);
  // Emits this object's own content; toStage already includes this object's transform.
  virtual void render(Painter& painter, const Matrix& toStage, double alpha) = 0;

  // Pointer to this object that keeps it alive (null when it is not held by a shared_ptr).
  std::shared_ptr<DisplayObject> self() { return weak_from_this().lock(); }

 protected:
  EventDispatcher* bubbleParent() const override;
  std::shared_ptr<void> keepAliveHandle() override { return weak_from_this().lock(); }
  // Whether a point of this object's space lies inside its mask (true without a mask).
  bool hitTestMask(Point local) const;
  // The blend mode in force while rendering (Auto resolved from the ancestors).
  static BlendMode currentBlend() { return currentBlend_; }
  // Whether the object is drawn at all.
  bool hasVisibleArea() const {
    return visible_ && alpha_ > 0 && scaleX_ != 0 && scaleY_ != 0 && !maskee_;
  }

 private:
  friend class Sprite;
  void markTransformDirty() { transformDirty_ = true; }
  void pushMask(Painter& painter, const Matrix& toStage) const;

  double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1;
  double rotation_ = 0, skewX_ = 0, skewY_ = 0, alpha_ = 1;
  bool visible_ = true, touchable_ = true;
  BlendMode blendMode_ = BlendMode::Auto;
  std::string name_;
  Sprite* parent_ = nullptr;
  DisplayObject* maskee_ = nullptr;
  std::shared_ptr<DisplayObject> mask_;
  std::shared_ptr<BlurFilter> filter_;
  std::uint64_t filterGenerationSeen_ = 0;
  Rect filterRegion_;  // stage units
  mutable Matrix transform_;
  mutable bool transformDirty_ = true;
  static BlendMode currentBlend_;
};

}  // namespace velora
