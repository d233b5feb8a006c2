#pragma once
// A rectangle of colour, with a colour and an alpha per corner.
#include <array>
#include <cstdint>

#include "velora/DisplayObject.h"

namespace velora {

class Quad : public DisplayObject {
 public:
  // Corners: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
  explicit Quad(double width = 32, double height = 32, std::uint32_t color = 0xffffff);

  // The size of the rectangle itself, before scaling.
  void setSize(double width, double height);
  double quadWidth() const { return w_; }
  double quadHeight() const { return h_; }

  // 0xRRGGBB; color() is the top-left corner's, setColor sets every corner.
  std::uint32_t color() const { return colors_[0]; }
  virtual void setColor(std::uint32_t rgb);
  std::uint32_t vertexColor(int corner) const { return colors_[corner & 3]; }
  void setVertexColor(int corner, std::uint32_t rgb) { colors_[corner & 3] = rgb & 0xffffff; }
  double vertexAlpha(int corner) const { return alphas_[corner & 3]; }
  void setVertexAlpha(int corner, double a);

  Rect getBounds(const DisplayObject* targetSpace) const override;
  void render(Painter& painter, const Matrix& toStage, double alpha) override;

  // The four corners in stage units after toStage, in corner order.
  std::array<Point, 4> cornersIn(const Matrix& m) const;

 protected:
  // Fills 4 vertices (no texture coordinates) for toStage and the tree alpha.
  void fillVertices(Vertex* out, const Matrix& toStage, double alpha) const;

 private:
  double w_, h_;
  std::array<std::uint32_t, 4> colors_;
  std::array<double, 4> alphas_{1, 1, 1, 1};
};

}  // namespace velora
