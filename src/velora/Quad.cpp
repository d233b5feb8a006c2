/*
 * Keeps a size with a colour and alpha per corner, and turns them into four stage vertices for the
 * painter. Image reuses fillVertices and then sets its own texture coordinates.
 */
#include "velora/Quad.h"

#include <algorithm>
#include <cmath>

namespace velora {

namespace {
// Rounds alpha to a byte below the colour: 0xff8000 at 0.5 gives 127.5, rounded to 128, so
// 0xff800080.
std::uint32_t packColor(std::uint32_t rgb, double alpha) {
  long a = std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0);
  return ((rgb & 0xffffff) << 8) | static_cast<std::uint32_t>(a);
}
}  // namespace

Quad::Quad(double width, double height, std::uint32_t color) : w_(width), h_(height) {
  colors_.fill(color & 0xffffff);
}

void Quad::setSize(double width, double height) {
  w_ = width;
  h_ = height;
}

void Quad::setColor(std::uint32_t rgb) { colors_.fill(rgb & 0xffffff); }

// The mask keeps the index within the array: corner 5 means corner 1.
void Quad::setVertexAlpha(int corner, double a) { alphas_[corner & 3] = std::clamp(a, 0.0, 1.0); }

std::array<Point, 4> Quad::cornersIn(const Matrix& m) const {
  return {m.transform(0, 0), m.transform(w_, 0), m.transform(0, h_), m.transform(w_, h_)};
}

Rect Quad::getBounds(const DisplayObject* targetSpace) const {
  return getTransformationMatrix(targetSpace).transformRect({0, 0, w_, h_});
}

void Quad::fillVertices(Vertex* out, const Matrix& toStage, double alpha) const {
  auto c = cornersIn(toStage);
  static constexpr float uv[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (int i = 0; i < 4; ++i) {
    out[i] = {static_cast<float>(c[i].x), static_cast<float>(c[i].y), uv[i][0], uv[i][1],
              packColor(colors_[i], alphas_[i] * alpha)};
  }
}

void Quad::render(Painter& painter, const Matrix& toStage, double alpha) {
  // Two triangles sharing the diagonal from corner 1 to 2. SdlPainter recognises a quad by exactly
  // this order, so another one would miss its faster paths.
  static constexpr int indices[6] = {0, 1, 2, 1, 3, 2};
  Vertex v[4];
  fillVertices(v, toStage, alpha);
  painter.drawTriangles(nullptr, v, 4, indices, 6, currentBlend(), TextureSmoothing::None, false);
}

}  // namespace velora
