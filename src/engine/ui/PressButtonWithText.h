#pragma once
// A press key with a centred upper-case label.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/PressButton.h"
#include "velora/TextField.h"

namespace engine::ui {

class PressButtonWithText : public PressButton {
 public:
  static constexpr const char* DEFAULT_FONT = "openSansExtraBM";
  static constexpr double LABEL_HEIGHT = 16;
  // Room kept free at each side of the label, and the least size a long label shrinks to.
  static constexpr double LABEL_MARGIN = 2;
  static constexpr double MIN_TEXT_SIZE = 6;

  PressButtonWithText(velora::Juggler& animClock, int width, int height, std::uint32_t faceColor,
                      const std::vector<std::uint32_t>& colors = {},
                      const std::string& fontName = DEFAULT_FONT);

  // Shown in upper case, Cyrillic and accented letters too.
  void changeText(const std::string& text);
  // The size is a whole number: a fraction is cut off. A label too wide for the key, less its
  // margins, takes a smaller size.
  void changeTextFormat(double size);
  const velora::TextField* getLabel() const { return label_.get(); }
  void destroy() override;

 private:
  void fitLabel();

  std::shared_ptr<velora::TextField> label_;
  double textSize_ = 11;
};

}  // namespace engine::ui
