#pragma once
// Vector shapes: filled circles, polygons and rectangles, hit-testable where filled.
#include <cstdint>
#include <vector>

#include "velora/DisplayObject.h"

namespace velora {

class Canvas : public DisplayObject {
 public:
  Canvas() = default;

  // Shapes drawn until endFill take this colour (0xRRGGBB) and alpha.
  void beginFill(std::uint32_t color = 0xffffff, double alpha = 1);
  void endFill();
  void drawCircle(double x, double y, double radius);
  // A closed polygon (simple, any winding, convex or not), triangulated by ear clipping.
  void drawPolygon(const std::vector<Point>& points);
  void drawRectangle(double x, double y, double width, double height);
  void drawEllipse(double x, double y, double radiusX, double radiusY);
  // Drops every shape.
  void clear();

  Rect getBounds(const DisplayObject* targetSpace) const override;
  DisplayObject* hitTest(Point local) override;
  void render(Painter& painter, const Matrix& toStage, double alpha) override;

  // Whether a local point lies inside a filled shape.
  bool hitsShape(Point local) const;
  // Every vertex of every shape, in local units (for outlines of masks).
  const std::vector<Point>& points() const { return points_; }
  // The convex hull of the shapes, in local units.
  std::vector<Point> convexOutline() const;

 private:
  void addTriangles(const std::vector<Point>& ring, const std::vector<int>& triangles);
  std::vector<Point> points_;
  std::vector<std::uint32_t> rgba_;  // per point, 0xRRGGBBAA
  std::vector<int> indices_;
  std::uint32_t fillColor_ = 0xffffff;
  double fillAlpha_ = 1;
  mutable std::vector<Vertex> scratch_;
};

}  // namespace velora
