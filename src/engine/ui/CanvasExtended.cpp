#include "engine/ui/CanvasExtended.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void CanvasExtended::drawRoundRectangle(double x, double y, double width, double height,
                                        double radius, double step) {
  std::vector<velora::Point> pts = roundRectangleOutline(x, y, width, height, radius, step);
  // Corner points may repeat where an arc meets an edge; the triangulation wants them once.
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  while (pts.size() > 1 && pts.front() == pts.back()) pts.pop_back();
  drawPolygon(pts);
}

std::vector<velora::Point> CanvasExtended::roundRectangleOutline(double x, double y, double width,
                                                                 double height, double radius,
                                                                 double step) {
  const double w = width;
  const double h = height;
  // Keep the corners inside the rectangle, and never loop on a step that does not advance.
  const double r = std::clamp(radius, 0.0, std::max(0.0, std::min(w, h) / 2));
  if (!(step > 0)) step = std::max(r, 1.0);
  auto rise = [r](double t) { return std::sqrt(std::max(0.0, r * r - t * t)); };

  std::vector<velora::Point> pts;
  // Each corner is sampled every step along x; t grows by repeated addition.
  for (double t = -r; t < 0; t += step) pts.push_back({x + r + t, y + r - rise(t)});
  pts.push_back({x + r, y});
  pts.push_back({x + w - r, y});
  for (double t = 0; t < r; t += step) pts.push_back({x + w - r + t, y + r - rise(t)});
  pts.push_back({x + w, y + r});
  pts.push_back({x + w, y + h - r});
  for (double t = r; t > 0; t -= step) pts.push_back({x + w - r + t, y + h - r + rise(t)});
  pts.push_back({x + w - r, y + h});
  pts.push_back({x + r, y + h});
  for (double t = 0; t > -r; t -= step) pts.push_back({x + r + t, y + h - r + rise(t)});
  pts.push_back({x, y + h - r});
  return pts;
}

}  // namespace engine::ui
