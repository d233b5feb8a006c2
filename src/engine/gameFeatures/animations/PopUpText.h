#pragma once
// A layer of short texts that drift and fade (a money gain, the seconds a tap took off).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "velora/Geometry.h"
#include "velora/Sprite.h"

namespace velora {
class Juggler;
class TextField;
}  // namespace velora

namespace engine::gameFeatures::animations {

class PopUpText : public velora::Sprite {
 public:
  explicit PopUpText(velora::Juggler& clock);

  // Centred on pos; moves by (moveX, moveY) and fades out in time seconds, then leaves.
  void showText(velora::Point pos, const std::string& text, const std::string& font,
                std::uint32_t color, double moveY = -50, double time = 0.5, double moveX = 0,
                double scaleX = 1, int textSize = 11, double skewX = 0);

  // Every field made so far; one outside the layer is free.
  const std::vector<std::shared_ptr<velora::TextField>>& pool() const { return aTextFields_; }

 private:
  velora::Juggler& clock_;
  std::vector<std::shared_ptr<velora::TextField>> aTextFields_;
};

}  // namespace engine::gameFeatures::animations
