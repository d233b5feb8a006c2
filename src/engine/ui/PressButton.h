#pragma once
// A flat two-layer key whose face sinks onto its edge while pressed, with a locked look.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/TouchDispetcher.h"
#include "velora/Juggler.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"

namespace engine::ui {

class PressButton : public velora::Sprite {
 public:
  static constexpr const char* TOUCH = "touchPressButton";
  static constexpr int EDGE_HEIGHT = 2;

  // colors, as far as given: the bottom colour, the lock colour, the bottom lock colour.
  PressButton(velora::Juggler& animClock, int width, int height, std::uint32_t faceColor,
              const std::vector<std::uint32_t>& colors = {});
  ~PressButton() override;

  // Changes the look only; a locked key still sends its taps.
  void lock();
  void unlock();
  bool isLocked() const { return locked_; }
  TouchDispetcher& getTouchDispetcher() { return *router_; }
  virtual void destroy();

  // The face and the edge under it, for a look at the key's state.
  const velora::Quad& getFace() const { return *face_; }
  const velora::Quad& getBottom() const { return *bottom_; }
  bool isPressed() const { return shadow_->parent() != nullptr; }

 protected:
  velora::Sprite& getLayout() { return *layout_; }
  int buttonWidth() const { return width_; }
  int buttonHeight() const { return height_; }

 private:
  void onTouchStarted();
  void onTouchEnded();
  void onTap();
  void moveFaceTo(double y);

  velora::Juggler& clock_;
  int width_, height_;
  std::uint32_t faceColor_, bottomColor_;
  std::uint32_t lockColor_ = 0x7D7D7D;
  std::uint32_t bottomLockColor_ = 0x555555;
  bool locked_ = false;
  std::shared_ptr<velora::Quad> bottom_, face_, shadow_;
  std::shared_ptr<velora::Sprite> layout_;
  std::shared_ptr<TouchDispetcher> router_;
};

}  // namespace engine::ui
