#pragma once
// A flat colour button with a label, on one line where it fits at a readable size.
#include <cstdint>
#include <memory>
#include <string>

#include "gameDisplay/other/SimpleButton.h"
#include "velora/TextField.h"

namespace gameDisplay::other {

class SimpleTextButton : public SimpleButton {
 public:
  static constexpr double LABEL_MARGIN = 2;
  static constexpr double MIN_TEXT_SIZE = 8;
  // Two lines of a caption stand this much closer than the font's own spacing.
  static constexpr double TWO_LINES_LEADING = -2;

  SimpleTextButton(velora::Juggler& animClock, double width, double height, std::uint32_t color,
                   const std::string& text, const std::string& fontName, double textSize = 9.5,
                   std::uint32_t textColor = 0xFFFFFF);

  velora::TextField& getLabel() { return *label_; }
  void changeText(const std::string& text);
  void changeTextFormat(std::uint32_t color);
  void destroy() override;

 private:
  void fitLabel();

  std::shared_ptr<velora::TextField> label_;
  double textSize_;
};

}  // namespace gameDisplay::other
