#pragma once
// The base of a strip's items; it measures itself unless a subclass knows better.
#include "velora/Sprite.h"

namespace engine::ui::horizontalScroll {

class HorizontalScrollItem : public velora::Sprite {
 public:
  virtual double getWidth() const { return getBounds(this).width; }
  virtual double getHeight() const { return getBounds(this).height; }
};

}  // namespace engine::ui::horizontalScroll
