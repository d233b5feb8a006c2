#pragma once
// The top bar's strip for the notices of finished crypto deals: one line on a dark band.
#include <memory>
#include <string>

#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::topPanel {

class NotificationPanel : public velora::Sprite {
 public:
  static constexpr double HEIGHT = 21;
  static constexpr double BACK_ALPHA = 0.6;
  static constexpr double TEXT_SIZE = 11;

  explicit NotificationPanel(double width);

  void changeText(const std::string& text);
  const velora::TextField& getText() const { return *text_; }

 private:
  std::shared_ptr<velora::Quad> back_;
  std::shared_ptr<velora::TextField> text_;
};

}  // namespace gameDisplay::topPanel
