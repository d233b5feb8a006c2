#pragma once
// A container of display objects; it owns its children and draws them in order.
#include <memory>
#include <string_view>
#include <vector>

#include "velora/DisplayObject.h"

namespace velora {

class Sprite : public DisplayObject {
 public:
  Sprite() = default;
  ~Sprite() override;

  // Adding a child that has another parent moves it here. Returns the child.
  DisplayObject* addChild(std::shared_ptr<DisplayObject> child);
  // Index is clamped to [0, numChildren].
  DisplayObject* addChildAt(std::shared_ptr<DisplayObject> child, int index);
  // Returns the removed child (still alive while the caller holds it), or null.
  std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
  std::shared_ptr<DisplayObject> removeChildAt(int index);
  // Removes the children in [begin, end]; end -1 means the last one.
  void removeChildren(int begin = 0, int end = -1);

  int numChildren() const { return static_cast<int>(children_.size()); }
  // Null for an index out of range.
  DisplayObject* getChildAt(int index) const;
  const std::shared_ptr<DisplayObject>& childAt(int index) const { return children_[index]; }
  // -1 when child is not a child of this sprite.
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(DisplayObject* child, int index);
  void swapChildren(DisplayObject* a, DisplayObject* b);
  DisplayObject* getChildByName(std::string_view name) const;
  // Whether child is this sprite or one of its descendants.
  bool contains(const DisplayObject* child) const;
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

  // A touch group takes every touch of its subtree as its own target.
  bool touchGroup() const { return touchGroup_; }
  void setTouchGroup(bool v) { touchGroup_ = v; }

  Rect getBounds(const DisplayObject* targetSpace) const override;
  DisplayObject* hitTest(Point local) override;
  void render(Painter& painter, const Matrix& toStage, double alpha) override;
  void dispose() override;

 private:
  std::vector<std::shared_ptr<DisplayObject>> children_;
  bool touchGroup_ = false;
};

}  // namespace velora
