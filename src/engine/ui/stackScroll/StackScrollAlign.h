#pragma once

namespace engine::ui::stackScroll {

// The horizontal alignment of rows added to a list.
class StackScrollAlign {
 public:
  static constexpr const char* LEFT = "stackScrollAlignLeft";
  static constexpr const char* CENTER = "stackScrollAlignCenter";
  static constexpr const char* RIGHT = "stackScrollAlignRight";
};

}  // namespace engine::ui::stackScroll
