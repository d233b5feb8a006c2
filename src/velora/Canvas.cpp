/*
 * Turns circles, polygons and rectangles into triangles once, when they are drawn, and keeps them
 * in three shared lists: points, a colour per point, and index triples. Each draw call goes
 * through addTriangles, which appends to those lists with the fill set at that moment, so a later
 * beginFill leaves earlier shapes alone. Rendering, hit tests, bounds and the hull then work from
 * the stored lists, in local units. Rendering sends them all as one batch.
 */
#include "velora/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velora {

namespace {
// Twice the signed area of o, a, b: above 0 when b lies to the left of the line o to a in maths
// axes, 0 when the three are collinear. (0,0), (1,0), (0,1) gives 1.
double cross(Point o, Point a, Point b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Accepts either winding, since only mixed signs mean outside; a point on an edge counts as
// inside.
bool inTriangle(Point p, Point a, Point b, Point c) {
  double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// Ear clipping of a simple polygon; returns index triples into ring.
std::vector<int> triangulate(const std::vector<Point>& ring) {
  int n = static_cast<int>(ring.size());
  std::vector<int> out;
  if (n < 3) return out;
  double area = 0;
  for (int i = 0; i < n; ++i) {
    const Point &p = ring[i], &q = ring[(i + 1) % n];
    area += p.x * q.y - q.x * p.y;
  }
  // Work counter-clockwise in the maths sense (area > 0).
  std::vector<int> idx(n);
  // A ring of four with negative area is walked 3, 2, 1, 0, so a positive cross means a convex
  // corner below. The indices still refer to the ring as given.
  for (int i = 0; i < n; ++i) idx[i] = area >= 0 ? i : n - 1 - i;
  int guard = 0;
  while (idx.size() > 3 && guard < 4 * n * n) {
    ++guard;
    int m = static_cast<int>(idx.size());
    bool clipped = false;
    for (int i = 0; i < m; ++i) {
      int ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
      Point a = ring[ia], b = ring[ib], c = ring[ic];
      if (cross(a, b, c) <= 0) continue;  // reflex or flat: not an ear
      bool empty = true;
      for (int j = 0; j < m && empty; ++j) {
        int k = idx[j];
        if (k == ia || k == ib || k == ic) continue;
        Point p = ring[k];
        // A repeat of a corner would count as inside and block a valid ear.
        if ((p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y) || (p.x == c.x && p.y == c.y))
          continue;
        if (inTriangle(p, a, b, c)) empty = false;
      }
      if (!empty) continue;
      out.insert(out.end(), {ia, ib, ic});
      idx.erase(idx.begin() + i);
      clipped = true;
      break;
    }
    if (!clipped) {
      // Degenerate rest (repeated or collinear points): drop a flat vertex and go on.
      bool dropped = false;
      for (int i = 0; i < m; ++i) {
        Point a = ring[idx[(i + m - 1) % m]], b = ring[idx[i]], c = ring[idx[(i + 1) % m]];
        if (std::abs(cross(a, b, c)) < 1e-12) {
          idx.erase(idx.begin() + i);
          dropped = true;
          break;
        }
      }
      // With neither an ear nor a flat vertex left, the triangles found so far are kept and the
      // rest stays unfilled.
      if (!dropped) break;
    }
  }
  if (idx.size() == 3 && std::abs(cross(ring[idx[0]], ring[idx[1]], ring[idx[2]])) > 0)
    out.insert(out.end(), {idx[0], idx[1], idx[2]});
  return out;
}
}  // namespace

void Canvas::beginFill(std::uint32_t color, double alpha) {
  fillColor_ = color & 0xffffff;
  fillAlpha_ = std::clamp(alpha, 0.0, 1.0);
}

void Canvas::endFill() {
  fillColor_ = 0xffffff;
  fillAlpha_ = 1;
}

void Canvas::addTriangles(const std::vector<Point>& ring, const std::vector<int>& triangles) {
  // Read before the points are appended: after a first rectangle it is 4, so the next one's 0, 1,
  // 2 becomes 4, 5, 6.
  int base = static_cast<int>(points_.size());
  auto a = static_cast<std::uint32_t>(std::lround(fillAlpha_ * 255));
  for (const Point& p : ring) {
    points_.push_back(p);
    rgba_.push_back((fillColor_ << 8) | a);
  }
  for (int t : triangles) indices_.push_back(base + t);
}

void Canvas::drawPolygon(const std::vector<Point>& points) {
  std::vector<Point> ring = points;
  // A closing point equal to the first adds nothing.
  while (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
  addTriangles(ring, triangulate(ring));
}

void Canvas::drawRectangle(double x, double y, double w, double h) {
  addTriangles({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, {0, 1, 2, 0, 2, 3});
}

void Canvas::drawCircle(double x, double y, double radius) { drawEllipse(x, y, radius, radius); }

void Canvas::drawEllipse(double x, double y, double rx, double ry) {
  // Negated comparisons also refuse NaN.
  if (!(rx > 0) || !(ry > 0)) return;
  // Enough sides that the edge looks round at any usual size.
  int sides = std::clamp(static_cast<int>(std::ceil(std::max(rx, ry) * 0.75)) + 12, 16, 128);
  // Radius 10 gives 8 + 12 = 20 sides.
  std::vector<Point> ring;
  ring.reserve(sides + 1);
  ring.push_back({x, y});
  std::vector<int> tri;
  for (int i = 0; i < sides; ++i) {
    double t = 2 * std::numbers::pi * i / sides;
    ring.push_back({x + rx * std::cos(t), y + ry * std::sin(t)});
    tri.insert(tri.end(), {0, 1 + i, 1 + (i + 1) % sides});
  }
  addTriangles(ring, tri);
}

void Canvas::clear() {
  points_.clear();
  rgba_.clear();
  indices_.clear();
}

bool Canvas::hitsShape(Point p) const {
  // Written as i + 2 because size() - 2 would wrap round on an empty list.
  for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
    if (inTriangle(p, points_[indices_[i]], points_[indices_[i + 1]], points_[indices_[i + 2]]))
      return true;
  }
  return false;
}

// Transforms each point instead of a local box's corners, so the result stays tight under
// rotation. Without points it is an empty rectangle at the transformed origin.
Rect Canvas::getBounds(const DisplayObject* targetSpace) const {
  Matrix m = getTransformationMatrix(targetSpace);
  if (points_.empty()) {
    Point o = m.transform(0, 0);
    return {o.x, o.y, 0, 0};
  }
  Point f = m.transform(points_[0]);
  double l = f.x, t = f.y, r = f.x, b = f.y;
  for (const Point& p : points_) {
    Point q = m.transform(p);
    l = std::min(l, q.x);
    t = std::min(t, q.y);
    r = std::max(r, q.x);
    b = std::max(b, q.y);
  }
  return {l, t, r - l, b - t};
}

DisplayObject* Canvas::hitTest(Point local) {
  if (!visible() || !touchable() || isMask()) return nullptr;
  if (mask() && !hitTestMask(local)) return nullptr;
  return hitsShape(local) ? this : nullptr;
}

void Canvas::render(Painter& painter, const Matrix& toStage, double alpha) {
  if (indices_.empty()) return;
  scratch_.resize(points_.size());
  for (size_t i = 0; i < points_.size(); ++i) {
    Point q = toStage.transform(points_[i]);
    std::uint32_t c = rgba_[i];
    // A stored 128 drawn at alpha 0.5 becomes 64. Above 255 the result would spill into the colour
    // bits.
    auto a = static_cast<std::uint32_t>(std::lround((c & 0xff) * alpha));
    scratch_[i] = {static_cast<float>(q.x), static_cast<float>(q.y), 0, 0, (c & 0xffffff00u) | a};
  }
  painter.drawTriangles(nullptr, scratch_.data(), static_cast<int>(scratch_.size()),
                        indices_.data(), static_cast<int>(indices_.size()), currentBlend(),
                        TextureSmoothing::None, false);
}

std::vector<Point> Canvas::convexOutline() const {
  // Andrew's monotone chain.
  std::vector<Point> p = points_;
  if (p.size() < 3) return p;
  std::sort(p.begin(), p.end(),
            [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Point> h(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // t keeps the upper chain from popping points of the finished lower one.
  for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
    h[k++] = p[i - 1];
  }
  // The walk ends on its starting point again, so the last entry is cut.
  h.resize(k - 1);
  return h;
}

}  // namespace velora
