#pragma once
// The base of a list's rows: a fixed or measured size, and a note when it leaves the view.
#include "velora/Sprite.h"

namespace engine::ui::stackScroll {

class StackScrollItem : public velora::Sprite {
 public:
  // -1 measures the content instead.
  explicit StackScrollItem(double width = -1, double height = -1)
      : fixedWidth_(width), fixedHeight_(height) {}

  virtual double getWidth() const;
  virtual double getHeight() const;
  // Told at every culling pass whether the row is out of view.
  virtual void onStackScrollOptimization(bool hidden) { (void)hidden; }
  // Takes the row off its parent and disposes it; an override must still leave the list.
  virtual void destroy();

 private:
  double fixedWidth_, fixedHeight_;
};

}  // namespace engine::ui::stackScroll
