#pragma once
// The base of the bank's cards, with the page's show and hide hooks and an explicit teardown.
#include "velora/Sprite.h"

namespace gameDisplay::bankPanel {

class PanelItem : public velora::Sprite {
 public:
  virtual void onShow() {}
  virtual void onHide() {}
  virtual void destroy() {}
};

}  // namespace gameDisplay::bankPanel
