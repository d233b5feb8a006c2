#pragma once
// A horizontal slider with a round cursor that follows the finger.
#include <memory>

#include "velora/Canvas.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"

namespace engine::forOrvoEngine {

class SeekBar : public velora::Sprite {
 public:
  static constexpr const char* POSITION_CHANGED = "positionChanged";

  SeekBar(double width, double height);
  ~SeekBar() override;

  // Clamped to 0..1; sends nothing.
  void setCursorPosition(double f);
  double getCursorPosition() const;
  const velora::Canvas& getCursor() const { return *cursor_; }
  velora::Canvas* cursorObject() { return cursor_.get(); }

 private:
  void onTouch(velora::Event& e);

  double width_, height_;
  bool dragging_ = false;
  std::shared_ptr<velora::Quad> background_, fill_;
  std::shared_ptr<velora::Canvas> cursor_;
};

}  // namespace engine::forOrvoEngine
