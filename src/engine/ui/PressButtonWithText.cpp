/*
 * Puts an upper-cased text label into the press key's content sprite, so that it moves with the
 * face. changeText and changeTextFormat both end in fitLabel, and both do nothing once destroy has
 * dropped the label.
 */
#include "engine/ui/PressButtonWithText.h"

#include "engine/utils/Utf8Text.h"

namespace engine::ui {

PressButtonWithText::PressButtonWithText(velora::Juggler& animClock, int width, int height,
                                         std::uint32_t faceColor,
                                         const std::vector<std::uint32_t>& colors,
                                         const std::string& fontName)
    : PressButton(animClock, width, height, faceColor, colors) {
  label_ = std::make_shared<velora::TextField>(width, LABEL_HEIGHT, "text", fontName, 11, 0xFFFFFF);
  label_->setTouchable(false);
  label_->setHAlign(velora::HAlign::Center);
  label_->setY((height - LABEL_HEIGHT) / 2);
  getLayout().addChild(label_);
}

void PressButtonWithText::changeText(const std::string& text) {
  if (!label_) return;
  label_->setText(engine::utils::Utf8Text::toUpper(text));
  fitLabel();
}

void PressButtonWithText::changeTextFormat(double size) {
  if (!label_) return;
  textSize_ = static_cast<int>(size);
  fitLabel();
}

void PressButtonWithText::fitLabel() {
  // Starts again from the requested size, so a short text set after a long one does not keep the
  // shrunken size.
  label_->setFontSize(textSize_);
  label_->shrinkToWidth(label_->fieldWidth() - 2 * LABEL_MARGIN, MIN_TEXT_SIZE);
}

void PressButtonWithText::destroy() {
  label_.reset();
  PressButton::destroy();
}

}  // namespace engine::ui
