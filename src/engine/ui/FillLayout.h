#pragma once
// A ripple layer: a translucent circle grows from the touch point to fill a rectangle.
#include <cstdint>
#include <memory>

#include "velora/DisplayObject.h"
#include "velora/Geometry.h"
#include "velora/Image.h"
#include "velora/Juggler.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/Texture.h"

namespace engine::ui {

class FillLayout : public velora::Sprite {
 public:
  static constexpr const char* TOUCH = "touchFillLayout";
  // An end at least this far from the start is no tap of the layer.
  static constexpr double TAP_DISTANCE = 10;

  FillLayout(velora::Juggler& animClock, velora::DisplayObject* touchObject,
             const velora::Rect& size);
  ~FillLayout() override;

  // -1 leaves that one as it is; both -1 changes nothing.
  void changeFillColor(double color = -1, double alpha = -1);

  // The circle picture (made on first touch) and its side in units.
  const std::shared_ptr<velora::Texture>& getCircleTexture() const { return circleTexture_; }
  static int circleSide(const velora::Rect& size);
  double fillTime = 2;

 private:
  void onTouch(velora::Event& e);
  void makeCircleTexture();
  void grow(const std::shared_ptr<velora::Image>& circle, bool fingerDown);
  void fadeOut(const std::shared_ptr<velora::Image>& circle);

  velora::Juggler& clock_;
  velora::DisplayObject* touchObject_;
  std::weak_ptr<velora::DisplayObject> touchObjectRef_;
  bool touchObjectShared_ = false;
  velora::Rect size_;
  std::shared_ptr<velora::Texture> circleTexture_;
  std::shared_ptr<velora::Image> circle_;
  std::shared_ptr<velora::Quad> maskQuad_;
  velora::Point beginGlobal_;
  std::uint32_t circleColor_ = 0x000000;
  double circleAlpha_ = 0.1;
  // Cleared at teardown, so a ripple's late tween callback does nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine::ui
