/*
 * Stacks a text field of the same size on a translucent band; the text starts empty and
 * changeText() replaces it whole.
 */
#include "gameDisplay/topPanel/NotificationPanel.h"

#include "AppFonts.h"

namespace gameDisplay::topPanel {

NotificationPanel::NotificationPanel(double width)
    : back_(std::make_shared<velora::Quad>(width, HEIGHT, 0x000000)),
      text_(std::make_shared<velora::TextField>(width, HEIGHT, "", AppFonts::NEW_MAIN_FONT,
                                                TEXT_SIZE, 0xFFFFFF)) {
  back_->setAlpha(BACK_ALPHA);
  addChild(back_);
  // Without wrapping a notice stays on one line, as the 21-unit strip has no room for more.
  text_->setWordWrap(false);
  text_->setTouchable(false);
  addChild(text_);
}

void NotificationPanel::changeText(const std::string& text) { text_->setText(text); }

}  // namespace gameDisplay::topPanel
