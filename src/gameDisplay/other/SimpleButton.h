#pragma once
// A flat colour button: darkens and shrinks a little while pressed.
#include <cstdint>
#include <memory>

#include "engine/ui/TouchDispetcher.h"
#include "velora/Juggler.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"

namespace gameDisplay::other {

class SimpleButton : public velora::Sprite {
 public:
  static constexpr double PRESS_TIME = 0.05;
  static constexpr double PRESS_SCALE = 0.9;
  static constexpr double PRESS_BRIGHTNESS = 0.8;

  SimpleButton(velora::Juggler& animClock, double width, double height, std::uint32_t color);
  ~SimpleButton() override;

  // What the button shows, over the background; it takes no touches.
  velora::Sprite& getLayout() { return *layout_; }
  // Taps are its TOUCH.
  engine::ui::TouchDispetcher& getTouchDispetcher() { return *router_; }
  const velora::Quad& getBackground() const { return *back_; }
  std::uint32_t getBackColor() const { return color_; }
  double getWidth() const { return width_; }
  double getHeight() const { return height_; }

  // A new background colour at once.
  void changeBack(std::uint32_t color);
  virtual void destroy();

 protected:
  velora::Juggler& clock_;

 private:
  void onTouchStarted();
  void onTouchEnded();
  void tweenTo(double scale, std::uint32_t color);

  double width_, height_;
  std::uint32_t color_;
  bool pressed_ = false;
  std::shared_ptr<velora::Quad> back_;
  std::shared_ptr<velora::Sprite> layout_;
  std::shared_ptr<engine::ui::TouchDispetcher> router_;
};

}  // namespace gameDisplay::other
