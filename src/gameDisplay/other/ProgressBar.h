#pragma once
// A thin progress line with a caption under it.
#include <cstdint>
#include <memory>
#include <string>

#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::other {

class ProgressBar : public velora::Sprite {
 public:
  static constexpr double LINE_HEIGHT = 4;
  static constexpr double CAPTION_Y = 8;
  static constexpr double TWEEN_TIME = 0.5;
  static constexpr std::uint32_t TRACK_COLOR = 0x666666;
  static constexpr std::uint32_t LINE_COLOR = 0xCCCCCC;

  // The bar keeps its own colours whatever colour is given.
  ProgressBar(double width, double captionHeight, std::uint32_t color);

  // The line moves to that share of the width (above 1 counts as 1).
  void changeProgress(double fraction);
  void changeText(const std::string& text);
  void destroy();

  // The line's length now.
  double getLineWidth() const { return line_->width(); }
  const velora::TextField& getCaption() const { return *caption_; }

 private:
  double width_;
  std::shared_ptr<velora::Quad> track_, line_;
  std::shared_ptr<velora::TextField> caption_;
};

}  // namespace gameDisplay::other
