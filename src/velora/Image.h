#pragma once
// A quad showing a texture, tinted per corner.
#include <array>
#include <memory>

#include "velora/Quad.h"
#include "velora/Texture.h"

namespace velora {

class Image : public Quad {
 public:
  // Takes its size from the texture (0 x 0 without one); tint white.
  explicit Image(std::shared_ptr<Texture> texture = nullptr);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // Keeps the current size; call readjustSize() to take the new texture's.
  void setTexture(std::shared_ptr<Texture> texture);
  void readjustSize();

  // Texture coordinates per corner, in [0, 1] of this texture's frame (beyond 1 with repeat).
  Point texCoords(int corner) const { return uv_[corner & 3]; }
  void setTexCoords(int corner, double u, double v) { uv_[corner & 3] = {u, v}; }
  // Texture coordinates outside [0, 1] wrap around (tiling).
  bool textureRepeat() const { return repeat_; }
  void setTextureRepeat(bool v) { repeat_ = v; }
  // Shows the texture in tiles of tileW x tileH units over the current size (repeat on).
  void setTileSize(double tileW, double tileH);
  TextureSmoothing smoothing() const { return smoothing_; }
  void setSmoothing(TextureSmoothing s) { smoothing_ = s; }

  void render(Painter& painter, const Matrix& toStage, double alpha) override;

 private:
  std::shared_ptr<Texture> texture_;
  std::array<Point, 4> uv_{Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}};
  bool repeat_ = false;
  TextureSmoothing smoothing_ = TextureSmoothing::Bilinear;
};

}  // namespace velora
