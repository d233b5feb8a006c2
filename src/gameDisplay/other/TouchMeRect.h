#pragma once
// A touch-here hint laid over a picture: a tinted rectangle, a caption and a pulsing hand.
#include <cstdint>
#include <memory>

#include "engine/utils/IDestroyable.h"
#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"
#include "velora/Texture.h"
#include "velora/Tween.h"

namespace gameDisplay::other {

class TouchMeRect : public velora::Sprite, public engine::utils::IDestroyable {
 public:
  static constexpr double PULSE_SCALE = 1.2;
  static constexpr double PULSE_TIME = 0.5;

  TouchMeRect(double width, double height, std::uint32_t color = 0x59B137, double alpha = 0.75);
  ~TouchMeRect() override;

  // Starts the endless pulse of the hand.
  void play();
  // Stops the pulse and tears the hint down.
  void destroy() override;

  const velora::Quad& getRect() const { return *rect_; }
  const velora::TextField& getText() const { return *text_; }
  const velora::Image& getHand() const { return *img_; }
  // The one hand picture every hint shows.
  static std::shared_ptr<velora::Texture> handTexture();

 private:
  std::shared_ptr<velora::Quad> rect_;
  std::shared_ptr<velora::TextField> text_;
  std::shared_ptr<velora::Image> img_;
  std::shared_ptr<velora::Tween> pulse_;
};

}  // namespace gameDisplay::other
