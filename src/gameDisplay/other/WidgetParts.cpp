#include "gameDisplay/other/WidgetParts.h"

namespace gameDisplay::other {

std::shared_ptr<velora::TextField> WidgetParts::label(double w, double h, const std::string& s,
                                                      const char* font, double size,
                                                      std::uint32_t color, velora::HAlign align) {
  auto tf = std::make_shared<velora::TextField>(w, h, s, font, size, color);
  tf->setHAlign(align);
  tf->setTouchable(false);
  return tf;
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
