#pragma once
// The tiled city behind a business list narrower than the canvas, moving at a third of its speed.
#include <memory>

#include "velora/Sprite.h"

namespace engine::ui::stackScroll {
class StackScroll;
}

namespace gameDisplay {

class MovingBackground : public velora::Sprite {
 public:
  static constexpr int ROWS = 3;
  static constexpr int COLUMNS = 4;

  MovingBackground(double width, double height, engine::ui::stackScroll::StackScroll* list = nullptr);
  ~MovingBackground() override;

  // The layer of tiles that follows the list.
  velora::Sprite& getTiles() const { return *tiles_; }

 private:
  void onListMoved();

  engine::ui::stackScroll::StackScroll* list_;
  std::shared_ptr<velora::Sprite> tiles_;
};

}  // namespace gameDisplay
