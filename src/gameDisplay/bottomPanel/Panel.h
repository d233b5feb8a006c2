#pragma once
// The base of the bottom-bar pages: shown and hidden by the bar, closing itself only by
// announcing "hidingPanel".
#include "velora/Sprite.h"

namespace gameDisplay::bottomPanel {

class Panel : public velora::Sprite {
 public:
  static constexpr const char* HIDING = "hidingPanel";

  Panel() = default;

  virtual void show() {}
  // Safe to call at any moment, hidden or not: the bar calls it at registration too.
  virtual void hide() {}

 protected:
  void dispatchHiding();
};

}  // namespace gameDisplay::bottomPanel
