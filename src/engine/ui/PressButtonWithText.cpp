#include "engine/ui/PressButtonWithText.h"

#include <utf8proc.h>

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
  if (label_) label_->setText(toUpper(text));
}

void PressButtonWithText::changeTextFormat(double size) {
  if (label_) label_->setFontSize(static_cast<int>(size));
}

void PressButtonWithText::destroy() {
  label_.reset();
  PressButton::destroy();
}

std::string PressButtonWithText::toUpper(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
  utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(utf8.size());
  while (left > 0) {
    utf8proc_int32_t cp = 0;
    utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
    if (n <= 0) {  // a broken byte is kept as it is
      out.push_back(static_cast<char>(*p));
      ++p;
      --left;
      continue;
    }
    utf8proc_uint8_t buf[4];
    utf8proc_ssize_t m = utf8proc_encode_char(utf8proc_toupper(cp), buf);
    out.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(m));
    p += n;
    left -= n;
  }
  return out;
}

}  // namespace engine::ui
