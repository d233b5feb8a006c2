/*
 * Builds the cover from a tinted quad with a thin line on top, and restyles a title that the
 * caller passes in; no state is kept between calls.
 */
#include "gameDisplay/businessesPanel/other/LockLayer.h"

#include "velora/Quad.h"

namespace gameDisplay::businessesPanel::other {

std::shared_ptr<velora::Sprite> LockLayer::make(double width, double height) {
  auto layer = std::make_shared<velora::Sprite>();
  auto back = std::make_shared<velora::Quad>(width, height, 0x373D4B);
  back->setAlpha(252.0 / 255);
  layer->addChild(back);
  auto line = std::make_shared<velora::Quad>(width, 1, 0x000000);
  line->setAlpha(0.05);
  // The line takes no touches, leaving them to the quad under it.
  line->setTouchable(false);
  layer->addChild(line);
  return layer;
}

void LockLayer::dimTitle(velora::TextField& title) {
  title.setAlpha(70.0 / 255);
  title.setBlendMode(velora::BlendMode::Screen);
}

}  // namespace gameDisplay::businessesPanel::other
