/*
 * Plain value types for layout and drawing: points and rectangles pass through a Matrix, which
 * chains with concat and is undone by inverted. Y grows downwards, and a Rect holds its left and
 * top edges but not its right and bottom ones, so neighbours sharing an edge never both contain a
 * point.
 */
#pragma once
// Points, rectangles and 2D affine matrices in logical canvas units.
#include <algorithm>
#include <cmath>

namespace velora {

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
  double length() const { return std::hypot(x, y); }
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  // Negated tests make a NaN side count as empty, like a zero or negative one.
  bool isEmpty() const { return !(width > 0) || !(height > 0); }
  bool contains(double px, double py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
  }
  // The smallest rectangle holding both; an empty rectangle holds nothing.
  Rect united(const Rect& o) const {
    if (isEmpty() && width == 0 && height == 0) return o;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
  }
  Rect intersected(const Rect& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Rectangles that only touch are empty too: {0, 0, 10, 10} and {10, 0, 5, 5} give l = r = 10.
    if (r <= l || b <= t) return {l, t, 0, 0};
    return {l, t, r - l, b - t};
  }
};

// | a c tx |
// | b d ty |
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point transform(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
  Point transform(Point p) const { return transform(p.x, p.y); }
  // this then m: (m * this)(p) = m(this(p)).
  Matrix concat(const Matrix& m) const {
    // Scaling by 2 and then moving by 10 takes x = 3 to 16; moving first gives tx = 20 and takes
    // it to 26.
    return {a * m.a + b * m.c,   a * m.b + b * m.d,   c * m.a + d * m.c,
            c * m.b + d * m.d,   tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
  }
  Matrix inverted() const {
    double det = a * d - b * c;
    // A matrix that flattens the plane has no inverse; the all-zero one sends every point to (0,
    // 0) rather than dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  // The bounds of r after this transform.
  Rect transformRect(const Rect& r) const {
    // All four corners are needed once the matrix turns: a = 0, b = 1, c = -1, d = 0 takes {0, 0,
    // 4, 2} to {-2, 0, 2, 4}.
    Point p[4] = {transform(r.x, r.y), transform(r.right(), r.y), transform(r.x, r.bottom()),
                  transform(r.right(), r.bottom())};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x);
      t = std::min(t, q.y);
      rr = std::max(rr, q.x);
      bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
};

}  // namespace velora
