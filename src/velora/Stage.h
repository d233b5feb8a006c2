#pragma once
// The root of the display tree: the logical canvas, fitted into the window with kept aspect.
#include <cstdint>
#include <functional>

#include "velora/Sprite.h"

namespace velora {

class Stage : public Sprite {
 public:
  static constexpr const char* RESIZE = "resize";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  // Data: the wheel delta as int.
  static constexpr const char* MOUSE_WHEEL = "mouseWheel";

  Stage(double width, double height, std::uint32_t color = 0x000000);

  double stageWidth() const { return stageW_; }
  double stageHeight() const { return stageH_; }
  void setStageSize(double width, double height);
  // The canvas colour and the colour of the window's bars around it (0xRRGGBB).
  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t rgb) { color_ = rgb & 0xffffff; }
  std::uint32_t nativeColor() const { return nativeColor_; }
  void setNativeColor(std::uint32_t rgb) { nativeColor_ = rgb & 0xffffff; }

  // Fits the canvas into a window of that many pixels, centred, aspect kept.
  void setWindowSize(int pixelsW, int pixelsH);
  int windowWidth() const { return windowW_; }
  int windowHeight() const { return windowH_; }
  // Where the canvas lies in the window, in pixels.
  const Rect& viewport() const { return viewport_; }
  // Window pixels per stage unit.
  double viewportScale() const { return scale_; }
  Point windowToStage(double px, double py) const;
  Point stageToWindow(double sx, double sy) const;

  // Marks the stage as one that takes typing, so the platform keeps room for a soft keyboard;
  // raising it is asked for apart.
  void setNeedsSoftKeyboard(bool v) { needsSoftKeyboard_ = v; }
  bool needsSoftKeyboard() const { return needsSoftKeyboard_; }
  // Asks the platform to raise (true) or lower the soft keyboard.
  void requestSoftKeyboard(bool show);
  bool softKeyboardRequested() const { return softKeyboard_; }
  void setSoftKeyboardHandler(std::function<void(bool)> fn) {
    softKeyboardHandler_ = std::move(fn);
  }

  // The stage ignores position, scale and the like: it always spans the canvas.
  Rect getBounds(const DisplayObject* targetSpace) const override;
  // Empty canvas areas hit the stage itself.
  DisplayObject* hitTest(Point local) override;
  void render(Painter& painter, const Matrix& toStage, double alpha) override;

 private:
  double stageW_, stageH_;
  std::uint32_t color_, nativeColor_ = 0x000000;
  int windowW_ = 0, windowH_ = 0;
  Rect viewport_;
  double scale_ = 1;
  bool softKeyboard_ = false;
  bool needsSoftKeyboard_ = false;
  std::function<void(bool)> softKeyboardHandler_;
};

}  // namespace velora
