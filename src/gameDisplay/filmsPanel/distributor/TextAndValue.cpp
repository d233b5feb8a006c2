#include "gameDisplay/filmsPanel/distributor/TextAndValue.h"

#include "AppFonts.h"

namespace gameDisplay::filmsPanel::distributor {

TextAndValue::TextAndValue(double width, const std::string& caption, double valueSize,
                           double valueOffset) {
  caption_ = std::make_shared<velora::TextField>(width, 14, caption, AppFonts::NEW_MAIN_FONT, 10.5,
                                                 0x7898EB);
  // The caption keeps to one line over its value, getting smaller when it is too long.
  caption_->setWordWrap(false);
  caption_->shrinkToWidth(width, 6);
  addChild(caption_);
  value_ = std::make_shared<velora::TextField>(width, valueSize + 8, "$ 0", AppFonts::NEW_MAIN_FONT,
                                               valueSize, 0x00E553);
  value_->setY(12 + valueOffset);
  addChild(value_);
}

void TextAndValue::changeValue(const std::string& text, long long color) {
  value_->setText(text);
  if (color != -1) value_->setColor(static_cast<std::uint32_t>(color));
}

}  // namespace gameDisplay::filmsPanel::distributor
