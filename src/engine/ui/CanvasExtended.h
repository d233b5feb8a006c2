#pragma once
// A vector canvas that can also draw a rounded rectangle as one polygon.
#include <vector>

#include "velora/Canvas.h"
#include "velora/Geometry.h"

namespace engine::ui {

class CanvasExtended : public velora::Canvas {
 public:
  // Adds the outline of a rounded rectangle (top-left at x, y) to the current fill.
  void drawRoundRectangle(double x, double y, double width, double height, double radius,
                          double step = 1);

  // The outline drawRoundRectangle fills: clockwise on screen, starting at (x, y + radius).
  static std::vector<velora::Point> roundRectangleOutline(double x, double y, double width,
                                                          double height, double radius,
                                                          double step = 1);
};

}  // namespace engine::ui
