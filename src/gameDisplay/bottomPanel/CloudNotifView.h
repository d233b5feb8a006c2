#pragma once
// A speech bubble with a notice's text; its origin is the tip of its tail.
#include <memory>
#include <string>

#include "engine/ui/CanvasExtended.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::bottomPanel {

class CloudNotifView : public velora::Sprite {
 public:
  static constexpr double TEXT_SIZE = 10.5;
  static constexpr std::uint32_t TEXT_COLOR = 0x3D3342;
  static constexpr double TEXT_SQUEEZE = 0.95;
  static constexpr double SIDE_MARGIN = 16;
  static constexpr double TOP_MARGIN = 10;
  static constexpr double CORNER = 2;
  static constexpr double TAIL_WIDTH = 8;
  static constexpr double TAIL_LENGTH = 7;

  explicit CloudNotifView(const std::string& text, double columnWidth = 100);

  const velora::TextField& getText() const { return *text_; }
  // The box without the tail, in the view's space.
  velora::Rect getBoxBounds() const { return box_; }
  void destroy();

 private:
  std::shared_ptr<engine::ui::CanvasExtended> back_;
  std::shared_ptr<velora::TextField> text_;
  velora::Rect box_;
};

}  // namespace gameDisplay::bottomPanel
