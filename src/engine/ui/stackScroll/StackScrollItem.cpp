/*
 * A row's size is read afresh on each call, fixed values winning over measured bounds; destroy()
 * detaches first, then disposes.
 */
#include "engine/ui/stackScroll/StackScrollItem.h"

namespace engine::ui::stackScroll {

double StackScrollItem::getWidth() const {
  return fixedWidth_ >= 0 ? fixedWidth_ : getBounds(this).width;
}

double StackScrollItem::getHeight() const {
  return fixedHeight_ >= 0 ? fixedHeight_ : getBounds(this).height;
}

void StackScrollItem::destroy() {
  auto keep = self();
  removeFromParent();
  dispose();
}

}  // namespace engine::ui::stackScroll
