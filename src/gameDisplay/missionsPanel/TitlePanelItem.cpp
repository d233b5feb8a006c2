/*
 * Lays a section title over a grey background, both as wide and high as the row itself; the text
 * is put in capitals and the label takes no touches.
 */
#include "gameDisplay/missionsPanel/TitlePanelItem.h"

#include <memory>

#include "AppFonts.h"
#include "engine/utils/Utf8Text.h"
#include "velora/Quad.h"
#include "velora/TextField.h"

namespace gameDisplay::missionsPanel {

TitlePanelItem::TitlePanelItem(double width, const std::string& text) : PanelItem(width, HEIGHT) {
  addChild(std::make_shared<velora::Quad>(width, HEIGHT, 0xE6E6E6));
  auto label = std::make_shared<velora::TextField>(
      width, HEIGHT, engine::utils::Utf8Text::toUpper(text), AppFonts::NEW_MAIN_FONT, 10, 0x676767);
  label->setTouchable(false);
  addChild(label);
}

}  // namespace gameDisplay::missionsPanel
