#pragma once
// The base of a bottom-bar button: the bar talks to its buttons only through this.
#include "velora/Sprite.h"

namespace gameDisplay::bottomPanel {

class Button : public velora::Sprite {
 public:
  static constexpr const char* TOUCH = "touchButton";

  Button() = default;

  virtual void showLighting() {}
  virtual void hideLighting() {}
  virtual void addSelection() {}
  virtual void removeSelection() {}
  virtual void changeSize(double /*width*/, double /*height*/) {}

 protected:
  void dispatchTouch();
};

}  // namespace gameDisplay::bottomPanel
