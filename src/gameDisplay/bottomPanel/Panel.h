#pragma once
// The base of the bottom-bar pages: shown and hidden by the bar, closing itself only by
// announcing "hidingPanel".
#include <memory>

#include "velora/Sprite.h"

namespace engine::ui {
class TouchDispetcher;
}

namespace gameDisplay::bottomPanel {

class Panel : public velora::Sprite {
 public:
  static constexpr const char* HIDING = "hidingPanel";
  static constexpr std::uint32_t VEIL_COLOR = 0x000000;
  static constexpr double VEIL_ALPHA = 0.6;

  Panel() = default;
  ~Panel() override;

  virtual void show() {}
  // Safe to call at any moment, hidden or not: the bar calls it at registration too.
  virtual void hide() {}

 protected:
  void dispatchHiding();
  // The page's lowest layer: black over width x height at VEIL_ALPHA; a tap on it calls hide()
  // and then dispatchHiding(), the only way a page closes itself.
  velora::Sprite& addVeil(double width, double height);

 private:
  std::shared_ptr<velora::Sprite> veil_;
  std::shared_ptr<engine::ui::TouchDispetcher> veilTouch_;
};

}  // namespace gameDisplay::bottomPanel
