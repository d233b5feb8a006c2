/*
 * Stateless builders for small display pieces, plus a text fitter. The builders each return a new
 * object that the caller still has to add to its own display tree, while fitLines changes the size
 * and leading of a field it is handed.
 */
#include "gameDisplay/other/WidgetParts.h"

#include "velora/Quad.h"

namespace gameDisplay::other {

std::shared_ptr<velora::TextField> WidgetParts::label(double w, double h, const std::string& s,
                                                      const char* font, double size,
                                                      std::uint32_t color, velora::HAlign align) {
  auto tf = std::make_shared<velora::TextField>(w, h, s, font, size, color);
  tf->setHAlign(align);
  tf->setTouchable(false);
  return tf;
}

// Tries sizes from the largest down and returns at the first that passes, which leaves tf set to
// it. With size 12 and minSize 10 it tries 12, 11.5, 11, 10.5 and 10. When none passes, tf stays
// at the last size tried; when size is below minSize, tf is not touched.
void WidgetParts::fitLines(velora::TextField& tf, double maxWidth, double maxHeight, double size,
                           double minSize, double tighter) {
  for (double s = size; s >= minSize; s -= 0.5) {
    tf.setFontSize(s);
    // The leading depends on the size, so it is set anew at each step, before the text is
    // measured.
    tf.setLeading(-tighter * s);
    const velora::Rect used = tf.textBounds();
    if (used.width <= maxWidth && used.height <= maxHeight && !tf.wrapsInsideWord()) return;
  }
}

std::shared_ptr<velora::Sprite> WidgetParts::fadingBand(double width, double height,
                                                        std::uint32_t color, double alpha) {
  auto band = std::make_shared<velora::Sprite>();
  // For a width of 100 the side is 25: the middle covers 25 to 75 and the right piece starts at
  // 75.
  const double side = width / 4;
  auto left = std::make_shared<velora::Quad>(side, height, color);
  auto middle = std::make_shared<velora::Quad>(width - 2 * side, height, color);
  auto right = std::make_shared<velora::Quad>(side, height, color);
  middle->setX(side);
  right->setX(width - side);
  // Corners 0 and 2 are the left ones.
  for (int corner = 0; corner < 4; ++corner) {
    const bool leftCorner = corner % 2 == 0;
    // Each outer piece has the middle's alpha on the edge where they meet, so no step shows at the
    // joint.
    left->setVertexAlpha(corner, leftCorner ? 0 : alpha);
    middle->setVertexAlpha(corner, alpha);
    right->setVertexAlpha(corner, leftCorner ? alpha : 0);
  }
  band->addChild(left);
  band->addChild(middle);
  band->addChild(right);
  band->setTouchable(false);
  return band;
}

std::shared_ptr<engine::ui::CanvasExtended> WidgetParts::roundRect(double x, double y, double w,
                                                                   double h, double r,
                                                                   std::uint32_t color) {
  auto c = std::make_shared<engine::ui::CanvasExtended>();
  c->beginFill(color);
  c->drawRoundRectangle(x, y, w, h, r);
  c->endFill();
  return c;
}

}  // namespace gameDisplay::other
