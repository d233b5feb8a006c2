#pragma once
// A flat tab button with a caption; a ripple grows from the finger.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/FillLayout.h"
#include "engine/ui/TouchDispetcher.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::other {

class FillButton : public velora::Sprite {
 public:
  static constexpr const char* TOUCH = "fillButtonTouch";
  static constexpr std::uint32_t BACK_COLOR = 0x58B52F;
  static constexpr std::uint32_t RIPPLE_COLOR = 0x30631A;
  static constexpr double RIPPLE_ALPHA = 115.0 / 255.0;

  explicit FillButton(double width = 48, double height = 23);
  ~FillButton() override;

  void changeText(const std::string& text);
  // An empty font name and -1 keep what is there.
  void changeTextFormat(double size, const std::string& fontName = "", double color = -1,
                        double leading = -1);
  // A new background of the colour under the ripple and the caption; -1 keeps the rest.
  // A bottom colour makes the background a vertical gradient.
  void changeColor(double color, double rippleColor = -1, double rippleAlpha = -1,
                   double alpha = -1, double bottomColor = -1);

  const velora::Quad& getBackground() const { return *back_; }
  engine::ui::FillLayout& getRipple() { return *ripple_; }
  velora::TextField& getLabel() { return *label_; }
  engine::ui::TouchDispetcher& getTouchDispetcher() { return *router_; }

 private:
  void onTap();

  double width_, height_;
  std::shared_ptr<velora::Quad> back_;
  std::shared_ptr<engine::ui::FillLayout> ripple_;
  std::shared_ptr<velora::TextField> label_;
  std::shared_ptr<engine::ui::TouchDispetcher> router_;
};

}  // namespace gameDisplay::other
