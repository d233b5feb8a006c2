#pragma once
// The base of every entry of the business list.
#include "velora/Sprite.h"

namespace gameDisplay::businessesPanel {

class PanelItem : public velora::Sprite {
 public:
  // The roster calls it once on every entry when the game starts.
  virtual void onStart() {}
  virtual void onStop() {}
  // The list reserves getHeight() for the entry.
  virtual double getWidth() const { return width(); }
  virtual double getHeight() const { return height(); }
};

}  // namespace gameDisplay::businessesPanel
