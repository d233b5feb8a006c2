#include "gameDisplay/other/SimpleTextButton.h"

namespace gameDisplay::other {

SimpleTextButton::SimpleTextButton(velora::Juggler& animClock, double width, double height,
                                   std::uint32_t color, const std::string& text,
                                   const std::string& fontName, double textSize,
                                   std::uint32_t textColor)
    : SimpleButton(animClock, width, height, color),
      label_(std::make_shared<velora::TextField>(width, height - 1, text, fontName, textSize,
                                                 textColor)) {
  label_->setY(1);
  label_->setTouchable(false);
  getLayout().addChild(label_);
}

// A destroyed button has no label left to change.
void SimpleTextButton::changeText(const std::string& text) {
  if (label_) label_->setText(text);
}

void SimpleTextButton::changeTextFormat(std::uint32_t color) {
  if (label_) label_->setColor(color);
}

void SimpleTextButton::destroy() {
  auto keep = self();
  SimpleButton::destroy();
  label_.reset();
}

}  // namespace gameDisplay::other
