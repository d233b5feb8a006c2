#include "gameDisplay/other/SimpleTextButton.h"

namespace gameDisplay::other {

SimpleTextButton::SimpleTextButton(velora::Juggler& animClock, double width, double height,
                                   std::uint32_t color, const std::string& text,
                                   const std::string& fontName, double textSize,
                                   std::uint32_t textColor)
    : SimpleButton(animClock, width, height, color),
      label_(std::make_shared<velora::TextField>(width - 2 * LABEL_MARGIN, height - 1, text,
                                                 fontName, textSize, textColor)),
      textSize_(textSize) {
  label_->setPosition(LABEL_MARGIN, 1);
  label_->setTouchable(false);
  fitLabel();
  getLayout().addChild(label_);
}

// A destroyed button has no label left to change.
void SimpleTextButton::changeText(const std::string& text) {
  if (!label_) return;
  label_->setText(text);
  fitLabel();
}

void SimpleTextButton::fitLabel() {
  // One line on the face: a longer caption in another language takes a smaller size, and where
  // that would be too small to read, two lines.
  for (bool twoLines : {false, true}) {
    label_->setWordWrap(twoLines);
    label_->setLeading(twoLines ? TWO_LINES_LEADING : 0);
    label_->setFontSize(textSize_);
    label_->shrinkToFit(label_->fieldWidth(), label_->fieldHeight(), MIN_TEXT_SIZE);
    if (label_->textBounds().width <= label_->fieldWidth() && !label_->wrapsInsideWord()) return;
  }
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
