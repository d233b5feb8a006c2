#pragma once
// A button whose content shrinks and fades while pressed and springs back when released.
#include <memory>

#include "engine/ui/TouchDispetcher.h"
#include "velora/Juggler.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"

namespace engine::ui {

class AnimButton : public velora::Sprite {
 public:
  AnimButton(velora::Juggler& animClock, double width, double height);
  ~AnimButton() override;

  // The content, in coordinates 0..width, 0..height; it scales about the button's centre.
  velora::Sprite& getLayout() { return *layout_; }
  const std::shared_ptr<velora::Sprite>& getLayoutPtr() const { return layout_; }
  // Taps are its TOUCH; the button sends nothing of its own.
  TouchDispetcher& getTouchDispetcher() { return *router_; }
  double getWidth() const { return width_; }
  double getHeight() const { return height_; }
  // The scale of the content while pressed.
  void changeScale(double scale) { scale_ = scale; }
  void changeSize(double width, double height);
  void destroy();

 private:
  void onTouchStarted();
  void onTouchEnded();

  velora::Juggler& clock_;
  std::shared_ptr<velora::Sprite> layout_;
  std::shared_ptr<velora::Quad> hitQuad_;
  std::shared_ptr<TouchDispetcher> router_;
  double width_, height_;
  double scale_ = 0.8;
  double touchAlpha_ = 0.5;
};

}  // namespace engine::ui
