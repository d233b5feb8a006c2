#include "gameDisplay/businessesPanel/mainPanel/miniGameCard/Plank.h"

#include "AppFonts.h"

namespace gameDisplay::businessesPanel::mainPanel::miniGameCard {

Plank::Plank(std::uint32_t titleColor)
    : tfTitle_(std::make_shared<velora::TextField>(WIDTH, 11, "", AppFonts::NEW_MAIN_FONT,
                                                   TITLE_SIZE, titleColor)),
      tfValue_(std::make_shared<velora::TextField>(WIDTH, 15, "", AppFonts::NEW_MAIN_FONT,
                                                   VALUE_SIZE, 0xffffff)) {
  setTouchable(false);
  tfTitle_->setWordWrap(false);
  tfValue_->setWordWrap(false);
  tfTitle_->setY(2);
  // A unit lower than the title's box ends, so tall capitals keep clear of its descenders.
  tfValue_->setY(11);
  addChild(tfTitle_);
  addChild(tfValue_);
}

void Plank::change(const std::string& title, const std::string& value) {
  // Long words (and long amounts) shrink to stay on one line of the plank.
  auto fit = [](velora::TextField& tf, const std::string& text, double size) {
    tf.setText(text);
    tf.setFontSize(size);
    tf.shrinkToWidth(WIDTH, 6);
  };
  fit(*tfTitle_, title, TITLE_SIZE);
  fit(*tfValue_, value, VALUE_SIZE);
}

}  // namespace gameDisplay::businessesPanel::mainPanel::miniGameCard
