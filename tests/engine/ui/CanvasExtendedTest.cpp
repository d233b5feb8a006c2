/*
 * Checks a rounded rectangle in two ways: as a bare list of outline points, and as a filled shape
 * on a canvas that is then probed by hit tests and bounds. The outline tests call a static
 * function, so they need no canvas. They pin the order of the points first with exact lists, then
 * with geometric properties for a finer step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/CanvasExtended.h"

using engine::ui::CanvasExtended;
using velora::Point;

namespace {

// The size check leaves this helper at once when the lengths differ, so the loop can't index past
// the shorter list. It doesn't stop the calling test.
void expectNear(const std::vector<Point>& got, const std::vector<Point>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << "point " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << "point " << i;
  }
}

}  // namespace

// With radius 0 no corner samples are added and just the seven edge points remain. Where two edges
// meet they coincide, which is why (25, 7) appears twice.
TEST(CanvasExtended, RadiusZeroIsARectangleWithRepeatedCorners) {
  expectNear(CanvasExtended::roundRectangleOutline(5, 7, 20, 10, 0, 1),
             {{5, 7}, {25, 7}, {25, 7}, {25, 17}, {25, 17}, {5, 17}, {5, 17}});
}

// One sample per corner joins the seven edge points, giving 11. The sample at the start of a
// corner repeats the end of the edge before it, as with (36, 0), and the next edge point closes
// the cut.
TEST(CanvasExtended, AStepOfAtLeastTheRadiusCutsEachCornerStraight) {
  expectNear(CanvasExtended::roundRectangleOutline(0, 0, 40, 20, 4, 4), {{0, 4},
                                                                         {4, 0},
                                                                         {36, 0},
                                                                         {36, 0},
                                                                         {40, 4},
                                                                         {40, 16},
                                                                         {40, 16},
                                                                         {36, 20},
                                                                         {4, 20},
                                                                         {4, 20},
                                                                         {0, 16}});
}

TEST(CanvasExtended, CornersAreSampledEveryStepClockwiseFromTheLeftEdge) {
  const double x = 10, y = 20, w = 60, h = 30, r = 10, step = 2.5;
  const auto pts = CanvasExtended::roundRectangleOutline(x, y, w, h, r, step);
  ASSERT_FALSE(pts.empty());
  EXPECT_EQ(pts.front(), (Point{x, y + r}));
  EXPECT_EQ(pts.back(), (Point{x, y + h - r}));
  // Four samples per corner (every 2.5 units of 10) plus seven edge points: the left edge
  // closes back to the first point.
  EXPECT_EQ(pts.size(), 4u * 4u + 7u);
  // The first sample is 2.5 in from the left, so 7.5 from the circle's centre: sqrt(100 - 56.25)
  // is about 6.61, which puts y near 23.39.
  EXPECT_NEAR(pts[1].x, x + 2.5, 1e-9);
  EXPECT_NEAR(pts[1].y, y + r - std::sqrt(r * r - 7.5 * 7.5), 1e-9);
  double area = 0;  // positive with y down means clockwise on screen
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const Point& a = pts[i];
    const Point& b = pts[(i + 1) % pts.size()];
    area += a.x * b.y - b.x * a.y;
    EXPECT_GE(a.x, x - 1e-9);
    EXPECT_LE(a.x, x + w + 1e-9);
    EXPECT_GE(a.y, y - 1e-9);
    EXPECT_LE(a.y, y + h + 1e-9);
    // Every point lies on the rounded outline: inside each corner's circle.
    const double cx = std::clamp(a.x, x + r, x + w - r);
    const double cy = std::clamp(a.y, y + r, y + h - r);
    EXPECT_LE(std::hypot(a.x - cx, a.y - cy), r + 1e-9);
  }
  EXPECT_GT(area, 0);
  // 1800 less about 85.8 for the four corners is about 1714. The tolerance is wide because
  // straight chords between samples cut off slivers of the arcs.
  EXPECT_NEAR(area / 2, w * h - (4 - M_PI) * r * r, 25);
}

TEST(CanvasExtended, DrawsOneFilledHitTestablePolygon) {
  CanvasExtended canvas;
  canvas.beginFill(0x2C2C2C);
  canvas.drawRoundRectangle(0, 8, 46, 20, 10, 0.5);
  canvas.endFill();
  EXPECT_NE(canvas.hitTest({23, 18}), nullptr);
  // The corner's centre is (10, 18), so this point is about 12.7 away, beyond the radius of 10.
  EXPECT_EQ(canvas.hitTest({1, 9}), nullptr);  // cut away by the rounded corner
  EXPECT_NE(canvas.hitTest({10, 9}), nullptr);
  const velora::Rect b = canvas.getBounds(&canvas);
  EXPECT_NEAR(b.y, 8, 1e-9);
  EXPECT_NEAR(b.height, 20, 1e-9);
  EXPECT_NEAR(b.width, 46, 1e-9);
}

// A loop that adds the step to a position would never reach the radius with 0 or -1, so returning
// at all is the main thing tested here.
TEST(CanvasExtended, AStepThatDoesNotAdvanceStillEnds) {
  EXPECT_FALSE(CanvasExtended::roundRectangleOutline(0, 0, 20, 20, 5, 0).empty());
  EXPECT_FALSE(CanvasExtended::roundRectangleOutline(0, 0, 20, 20, 5, -1).empty());
}
