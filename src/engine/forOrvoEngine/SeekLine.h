#pragma once
// A horizontal slider without a cursor, moved by relative drags anywhere on it.
#include <cstdint>
#include <memory>

#include "engine/utils/IDestroyable.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"

namespace engine::forOrvoEngine {

class SeekLine : public velora::Sprite, public utils::IDestroyable {
 public:
  static constexpr const char* POSITION_CHANGED = "positionChanged";

  SeekLine(double width, double height);
  ~SeekLine() override;

  // Clamped to 0..1; sends nothing.
  void setPosition(double f);
  using velora::Sprite::setPosition;
  double getPosition() const;
  void setColor(std::uint32_t color);
  // Rounded ends, once.
  void setRound();
  void destroy() override;

 private:
  void onTouch(velora::Event& e);

  double width_, height_;
  bool dragging_ = false;
  bool listening_ = true;
  std::shared_ptr<velora::Quad> background_, fill_;
};

}  // namespace engine::forOrvoEngine
