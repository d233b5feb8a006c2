#include "gameDisplay/filmsPanel/distributor/FeedBackPanel.h"

#include "AppFonts.h"
#include "AppStrings.h"

namespace gameDisplay::filmsPanel::distributor {

FeedBackPanel::FeedBackPanel(double width) {
  const auto text = [&](double w, const std::string& s, double size, std::uint32_t color,
                        double y) {
    auto tf =
        std::make_shared<velora::TextField>(w, size + 6, s, AppFonts::NEW_MAIN_FONT, size, color);
    // One line each: a caption that is too long for its box gets smaller, down to a size that
    // reads, and narrower past that; it never wraps.
    tf->setWordWrap(false);
    tf->setHAlign(velora::HAlign::Left);
    tf->shrinkToWidth(w, MIN_TEXT_SIZE);
    if (tf->textBounds().width > w) {
      tf->setAutoSize(velora::TextFieldAutoSize::Horizontal);
      tf->squeezeToWidth(w);
    }
    tf->setY(y);
    addChild(tf);
    return tf;
  };
  tfTitle = text(width, AppStrings::feedbackAnalyse.toString(), 9.5, 0x7898EB, 0);
  tfTitle->setHAlign(velora::HAlign::Center);
  // The labels keep clear of their values ("10 /10" at the most).
  const double labelWidth = width - VALUE_ROOM;
  tfThemes = text(labelWidth, AppStrings::themes.toString(), 8.5, 0xFFFFFF, 16);
  tfThemesValue = text(width, "0", 8.5, 0x15B8FF, 16);
  tfThemesValue->setHAlign(velora::HAlign::Right);
  tfAllocation = text(labelWidth, AppStrings::attributesAlloc.toString(), 8.5, 0xFFFFFF, 30);
  tfAllocationValue = text(width, "0", 8.5, 0x15B8FF, 30);
  tfAllocationValue->setHAlign(velora::HAlign::Right);
}

}  // namespace gameDisplay::filmsPanel::distributor
