/*
 * Checks that a canvas fills and hits the same shape. Drawing goes to a recording painter, whose
 * triangles are added up and compared with the area worked out by hand, while hit tests probe
 * points in and out of the outline. Concave, reversed and degenerate outlines run through one
 * parameterised test; circles, rectangles and clearing have their own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/CaseName.h"
#include "velora/Canvas.h"
#include "velora/RecordingPainter.h"

using namespace velora;

namespace {

// Half the cross product of two edges is a triangle's area; the absolute value makes winding
// irrelevant. Triangles that overlap are counted twice, so a wrong split of a concave shape shows
// as a sum that is too large.
double drawnArea(const RecordingPainter& p) {
  double area = 0;
  for (const auto& d : p.draws)
    for (size_t i = 0; i + 2 < d.indices.size(); i += 3) {
      const Vertex &a = d.vertices[d.indices[i]], &b = d.vertices[d.indices[i + 1]],
                   &c = d.vertices[d.indices[i + 2]];
      area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
  return area;
}

struct PolygonCase {
  const char* what;
  std::vector<Point> points;
  double area;
  Point inside, outside;
};

// googletest finds this by its name and prints the case's label instead of its raw bytes.
void PrintTo(const PolygonCase& c, std::ostream* os) { *os << c.what; }

class CanvasPolygon : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(CanvasPolygon, FillsExactlyTheShape) {
  const PolygonCase& c = GetParam();
  auto canvas = std::make_shared<Canvas>();
  canvas->beginFill(0x00ff00, 0.5);
  canvas->drawPolygon(c.points);
  canvas->endFill();
  RecordingPainter p;
  canvas->draw(p, Matrix{}, 1);
  EXPECT_NEAR(drawnArea(p), c.area, 1e-6) << c.what;
  EXPECT_EQ(canvas->hitTest(c.inside), canvas.get()) << c.what;
  EXPECT_EQ(canvas->hitTest(c.outside), nullptr) << c.what;
  ASSERT_FALSE(p.draws.empty());
  // Colour fills the upper three bytes and alpha the lowest: 0.5 * 255 = 127.5, rounded up to
  // 0x80.
  EXPECT_EQ(p.draws[0].vertices[0].rgba, 0x00ff0080u);
}

// Each L is a 10 x 10 square less a 6 x 6 corner, 100 - 36 = 64. The arrow is a triangle of 50
// less a notch of 10 * 3 / 2 = 15, and its outside point lies in that notch. Repeated and closing
// points add no area.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CanvasPolygon,
    ::testing::Values(
        PolygonCase{"clockwise L",
                    {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}},
                    64,
                    {2, 8},
                    {8, 8}},
        PolygonCase{"anticlockwise L",
                    {{0, 10}, {4, 10}, {4, 4}, {10, 4}, {10, 0}, {0, 0}},
                    64,
                    {8, 2},
                    {6, 6}},
        PolygonCase{"arrow with a notch", {{0, 0}, {10, 5}, {0, 10}, {3, 5}}, 35, {5, 5}, {1, 5}},
        PolygonCase{"closed ring with a repeated point",
                    {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}},
                    100,
                    {5, 5},
                    {11, 5}}),
    [](const auto& info) { return testsupport::caseName(info.param.what); });

TEST(Canvas, CircleRectangleAndClear) {
  Canvas c;
  // With alpha 0 the triangles must still reach the painter, as the area check below relies on
  // them.
  c.beginFill(0xffffff, 0);
  c.drawCircle(50, 50, 10);
  c.drawRectangle(0, 0, 5, 5);
  c.endFill();
  RecordingPainter p;
  c.render(p, Matrix{}, 1);
  // The inscribed polygon is close to the true circle.
  EXPECT_NEAR(drawnArea(p), 3.14159265 * 100 + 25, 3.14159265 * 100 * 0.02);
  // The circle spans 40..60 both ways and the rectangle 0..5, so their union runs from 0 to 60.
  EXPECT_EQ(c.getBounds(&c), (Rect{0, 0, 60, 60}));
  c.clear();
  EXPECT_EQ(c.hitTest({50, 50}), nullptr);
  // Without this the draws recorded before the clear would still be in the list.
  p.reset();
  c.render(p, Matrix{}, 1);
  EXPECT_TRUE(p.draws.empty());
}

}  // namespace
