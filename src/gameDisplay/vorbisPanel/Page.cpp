/*
 * Lays the card and title bar that pages share, back to front, so a page must add its own title
 * afterwards.
 */
#include "gameDisplay/vorbisPanel/Page.h"

#include "velora/Quad.h"

namespace gameDisplay::vorbisPanel {

void Page::addCardAndTitleBar(const std::shared_ptr<velora::DisplayObject>& band) {
  addChild(std::make_shared<velora::Quad>(WIDTH, HEIGHT, 0xF7F6F2));
  auto top = std::make_shared<velora::Quad>(BAR_WIDTH, 1.5, 0x2A2A2A);
  top->setPosition(BAR_X, BAR_Y);
  addChild(top);
  band->setWidth(BAR_WIDTH);
  band->setHeight(BAR_HEIGHT);
  band->setPosition(BAR_X, BAND_Y);
  addChild(band);
  auto bottom = std::make_shared<velora::Quad>(BAR_WIDTH, 1.5, 0x2A2A2A);
  // The band spans 17 to 52, so 1.5 units stay free on both sides of it.
  bottom->setPosition(BAR_X, BAR_Y + BAR_HEIGHT + 4.5);
  addChild(bottom);
}

}  // namespace gameDisplay::vorbisPanel
