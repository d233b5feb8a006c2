#pragma once
// The row base of the missions list, with the page's start, stop, show and hide hooks.
#include "engine/ui/stackScroll/StackScrollItem.h"

namespace gameDisplay::missionsPanel {

class PanelItem : public engine::ui::stackScroll::StackScrollItem {
 public:
  explicit PanelItem(double width = -1, double height = -1) : StackScrollItem(width, height) {}
  virtual void onStart() {}
  virtual void onStop() {}
  virtual void onShow() {}
  virtual void onHide() {}
};

}  // namespace gameDisplay::missionsPanel
