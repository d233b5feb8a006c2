#include "gameDisplay/filmsPanel/distributor/TextAndValue.h"

#include "AppFonts.h"

namespace gameDisplay::filmsPanel::distributor {

TextAndValue::TextAndValue(double width, const std::string& caption, double valueSize,
                           double valueOffset) {
  caption_ = std::make_shared<velora::TextField>(width, CAPTION_HEIGHT, caption,
                                                 AppFonts::NEW_MAIN_FONT, CAPTION_SIZE, 0x7898EB);
  // One line over the value, getting smaller when it is too long; where that would make it
  // hard to read, two lines, and the value moves down by the second. Either way it keeps a
  // margin at each side, so captions of columns side by side read as two.
  const double room = width - 2 * CAPTION_MARGIN;
  caption_->setWordWrap(false);
  caption_->shrinkToWidth(room, MIN_ONE_LINE_SIZE);
  double valueY = 12 + valueOffset;
  if (caption_->textBounds().width > room) {
    caption_->setWordWrap(true);
    caption_->setLeading(-3);
    caption_->setFontSize(TWO_LINES_SIZE);
    caption_->setWidth(room);
    caption_->setX(CAPTION_MARGIN);
    caption_->setHeight(2 * CAPTION_HEIGHT - 6);
    caption_->shrinkToFit(room, caption_->fieldHeight(), MIN_TWO_LINES_SIZE);
    valueY += caption_->fieldHeight() - CAPTION_HEIGHT;
  }
  addChild(caption_);
  value_ = std::make_shared<velora::TextField>(width, valueSize + 8, "$ 0", AppFonts::NEW_MAIN_FONT,
                                               valueSize, 0x00E553);
  value_->setY(valueY);
  addChild(value_);
}

void TextAndValue::changeValue(const std::string& text, long long color) {
  value_->setText(text);
  if (color != -1) value_->setColor(static_cast<std::uint32_t>(color));
}

}  // namespace gameDisplay::filmsPanel::distributor
