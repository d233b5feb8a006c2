/*
 * Fits a stage of fixed proportions into a window of any size and draws its background colour
 * beneath the children. Setting either size recomputes one scale and a centred viewport, which the
 * point conversions in both directions then share.
 */
#include "velora/Stage.h"

#include <algorithm>

namespace velora {

Stage::Stage(double width, double height, std::uint32_t color)
    : stageW_(width), stageH_(height), color_(color & 0xffffff) {
  setWindowSize(static_cast<int>(width), static_cast<int>(height));
}

void Stage::setStageSize(double width, double height) {
  stageW_ = width;
  stageH_ = height;
  setWindowSize(windowW_, windowH_);
}

void Stage::setWindowSize(int pixelsW, int pixelsH) {
  windowW_ = std::max(pixelsW, 0);
  windowH_ = std::max(pixelsH, 0);
  // With no area to fit, scale 1 keeps windowToStage from dividing by zero.
  if (stageW_ <= 0 || stageH_ <= 0 || windowW_ == 0 || windowH_ == 0) {
    scale_ = 1;
    viewport_ = {0, 0, stageW_, stageH_};
    return;
  }
  // The smaller ratio lets the whole stage fit: 800 x 600 in a 1000 x 600 window gives scale 1 and
  // a viewport starting at x 100.
  scale_ = std::min(windowW_ / stageW_, windowH_ / stageH_);
  double w = stageW_ * scale_, h = stageH_ * scale_;
  viewport_ = {(windowW_ - w) / 2, (windowH_ - h) / 2, w, h};
}

Point Stage::windowToStage(double px, double py) const {
  return {(px - viewport_.x) / scale_, (py - viewport_.y) / scale_};
}

Point Stage::stageToWindow(double sx, double sy) const {
  return {viewport_.x + sx * scale_, viewport_.y + sy * scale_};
}

void Stage::requestSoftKeyboard(bool show) {
  softKeyboard_ = show;
  if (softKeyboardHandler_) softKeyboardHandler_(show);
}

Rect Stage::getBounds(const DisplayObject* targetSpace) const {
  if (!targetSpace || targetSpace == this) return {0, 0, stageW_, stageH_};
  return getTransformationMatrix(targetSpace).transformRect({0, 0, stageW_, stageH_});
}

DisplayObject* Stage::hitTest(Point local) {
  if (!visible() || !touchable()) return nullptr;
  if (DisplayObject* hit = Sprite::hitTest(local)) return hit;
  // A touch that hits no child still lands on the stage itself, but only inside its rectangle.
  return Rect{0, 0, stageW_, stageH_}.contains(local.x, local.y) ? this : nullptr;
}

void Stage::render(Painter& painter, const Matrix& toStage, double alpha) {
  // The canvas colour under everything.
  Vertex v[4];
  // Moves the colour above an opaque alpha byte: 0x336699 becomes 0x336699ff.
  std::uint32_t rgba = (color_ << 8) | 0xff;
  float w = static_cast<float>(stageW_), h = static_cast<float>(stageH_);
  v[0] = {0, 0, 0, 0, rgba};
  v[1] = {w, 0, 1, 0, rgba};
  v[2] = {0, h, 0, 1, rgba};
  v[3] = {w, h, 1, 1, rgba};
  static constexpr int indices[6] = {0, 1, 2, 1, 3, 2};
  painter.drawTriangles(nullptr, v, 4, indices, 6, BlendMode::None, TextureSmoothing::None, false);
  Sprite::render(painter, toStage, alpha);
}

}  // namespace velora
