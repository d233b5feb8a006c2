/*
 * Keeps an ordered list of shared children, each with a raw pointer back to its parent, and passes
 * bounds, touches, drawing and disposal down to them. The add and remove calls change the list and
 * that pointer together, so that a child sits in one sprite at a time. List order is drawing
 * order, so touches search it from the back, where the topmost child is.
 */
#include "velora/Sprite.h"

#include <algorithm>

namespace velora {

// A child may outlive the sprite when someone else shares it, so its raw parent pointer is cleared
// before it can dangle.
Sprite::~Sprite() {
  for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObject* Sprite::addChild(std::shared_ptr<DisplayObject> child) {
  return addChildAt(std::move(child), numChildren());
}

DisplayObject* Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
  if (!child || child.get() == this) return child.get();
  DisplayObject* raw = child.get();
  if (raw->parent_ == this) {
    // Within the same parent this is a move, so addChild on an existing child brings it to the end
    // of the list.
    setChildIndex(raw, index);
    return raw;
  }
  // A sprite can't hold one of its own ancestors.
  if (auto* asSprite = dynamic_cast<Sprite*>(raw); asSprite && asSprite->contains(this)) return raw;
  if (raw->parent_) raw->parent_->removeChild(raw);
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, std::move(child));
  raw->parent_ = this;
  raw->transformDirty_ = true;
  return raw;
}

std::shared_ptr<DisplayObject> Sprite::removeChild(DisplayObject* child) {
  int i = getChildIndex(child);
  return i < 0 ? nullptr : removeChildAt(i);
}

std::shared_ptr<DisplayObject> Sprite::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  // Moved out before the erase, so that the child survives even when the list held the last
  // reference.
  std::shared_ptr<DisplayObject> child = std::move(children_[index]);
  children_.erase(children_.begin() + index);
  child->parent_ = nullptr;
  return child;
}

void Sprite::removeChildren(int begin, int end) {
  if (end < 0 || end >= numChildren()) end = numChildren() - 1;
  // Runs from the back, because each removal shifts the later children down by one.
  for (int i = end; i >= begin && i >= 0; --i) removeChildAt(i);
}

DisplayObject* Sprite::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index].get();
}

int Sprite::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
  int old = getChildIndex(child);
  if (old < 0) return;
  // The index is the place after the move: in A, B, C, D, moving A to 2 gives B, C, A, D.
  index = std::clamp(index, 0, numChildren() - 1);
  if (old == index) return;
  std::shared_ptr<DisplayObject> keep = std::move(children_[old]);
  children_.erase(children_.begin() + old);
  children_.insert(children_.begin() + index, std::move(keep));
}

void Sprite::swapChildren(DisplayObject* a, DisplayObject* b) {
  int i = getChildIndex(a), j = getChildIndex(b);
  if (i >= 0 && j >= 0) std::swap(children_[i], children_[j]);
}

DisplayObject* Sprite::getChildByName(std::string_view name) const {
  for (auto& c : children_)
    if (c->name() == name) return c.get();
  return nullptr;
}

bool Sprite::contains(const DisplayObject* child) const {
  for (const DisplayObject* d = child; d; d = d->parent_)
    if (d == this) return true;
  return false;
}

Rect Sprite::getBounds(const DisplayObject* targetSpace) const {
  bool any = false;
  Rect r;
  for (auto& c : children_) {
    Rect b = c->getBounds(targetSpace);
    // The first box seeds the union; starting from an empty rectangle would pull the origin into
    // it.
    if (!any) {
      r = b;
      any = true;
      continue;
    }
    double l = std::min(r.x, b.x), t = std::min(r.y, b.y);
    double rr = std::max(r.right(), b.right()), bb = std::max(r.bottom(), b.bottom());
    r = {l, t, rr - l, bb - t};
  }
  if (any) return r;
  // An empty sprite is a point at its origin.
  Point p = getTransformationMatrix(targetSpace).transform(0, 0);
  return {p.x, p.y, 0, 0};
}

// The point is in this sprite's own coordinates and goes through each child's inverse matrix
// before the child tests it. A touch group still needs a hit on some child, but then answers with
// itself.
DisplayObject* Sprite::hitTest(Point local) {
  if (!visible() || !touchable() || isMask()) return nullptr;
  if (mask() && !hitTestMask(local)) return nullptr;
  for (int i = numChildren() - 1; i >= 0; --i) {
    DisplayObject* c = children_[i].get();
    if (c->isMask()) continue;
    const Matrix& m = c->transformationMatrix();
    // A child scaled to nothing covers no point (its inverse would send every point to 0, 0).
    if (m.a * m.d - m.b * m.c == 0) continue;
    Point p = m.inverted().transform(local);
    if (DisplayObject* hit = c->hitTest(p)) return touchGroup_ ? this : hit;
  }
  return nullptr;
}

void Sprite::render(Painter& painter, const Matrix& toStage, double alpha) {
  // Children may be removed by nobody during a draw; iterate by index all the same.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->draw(painter, toStage, alpha);
}

void Sprite::dispose() {
  // Children are disposed first and stay in the list.
  for (auto& c : children_) c->dispose();
  DisplayObject::dispose();
}

}  // namespace velora
