/*
 * Draws a texture over the quad's corners, turning coordinates relative to the texture's frame
 * into those of the root texture, which is what the painter is given.
 */
#include "velora/Image.h"

namespace velora {

Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0, 0xffffff),
      texture_(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

void Image::readjustSize() {
  if (texture_) setSize(texture_->width(), texture_->height());
}

void Image::setTileSize(double tileW, double tileH) {
  if (!(tileW > 0) || !(tileH > 0)) return;
  // Counted in tiles from the size at this moment: 100 units over tiles of 40 give u = 2.5. A
  // later setSize stretches the tiles until this is called again.
  double u = quadWidth() / tileW, v = quadHeight() / tileH;
  uv_ = {Point{0, 0}, Point{u, 0}, Point{0, v}, Point{u, v}};
  repeat_ = true;
}

void Image::render(Painter& painter, const Matrix& toStage, double alpha) {
  if (!texture_ || texture_->disposed()) return;
  static constexpr int indices[6] = {0, 1, 2, 1, 3, 2};
  Vertex v[4];
  fillVertices(v, toStage, alpha);
  // Coordinates of this texture's frame to those of its root's pixels.
  const Rect& f = texture_->frame();
  std::shared_ptr<Texture> root = texture_->root();
  double rw = root->width() > 0 ? root->width() : 1, rh = root->height() > 0 ? root->height() : 1;
  for (int i = 0; i < 4; ++i) {
    // Replaces the plain 0 to 1 coordinates from fillVertices: a frame at x = 64, 32 wide, in a
    // root 256 wide puts u = 0.5 at (64 + 16) / 256 = 0.3125.
    v[i].u = static_cast<float>((f.x + uv_[i].x * f.width) / rw);
    v[i].v = static_cast<float>((f.y + uv_[i].y * f.height) / rh);
  }
  painter.drawTriangles(root, v, 4, indices, 6, currentBlend(), smoothing(), repeat_);
}

}  // namespace velora
