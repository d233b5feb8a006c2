/*
 * Stacks a background quad, a ripple layer and a caption, and turns taps on the button into its
 * own TOUCH event. The order of these children matters: the ripple must cover the background but
 * stay under the text. Recolouring swaps the background for a new quad in the same place and keeps
 * the other layers.
 */
#include "gameDisplay/other/FillButton.h"

#include "AppFonts.h"
#include "Main.h"

namespace gameDisplay::other {

FillButton::FillButton(double width, double height)
    : width_(width),
      height_(height),
      back_(std::make_shared<velora::Quad>(width, height, BACK_COLOR)),
      label_(std::make_shared<velora::TextField>(width, height - 1, "", AppFonts::MAIN_FONT, 9,
                                                 0xFFFFFF)) {
  addChild(back_);
  ripple_ = std::make_shared<engine::ui::FillLayout>(*Main::animClock, this,
                                                     velora::Rect{0, 0, width, height});
  ripple_->changeFillColor(RIPPLE_COLOR, RIPPLE_ALPHA);
  addChild(ripple_);
  label_->setY(1);
  // The caption covers nearly the whole button, so it must not take the touches.
  label_->setTouchable(false);
  addChild(label_);
  router_ = std::make_shared<engine::ui::TouchDispetcher>(this);
  router_->addEventListener(engine::ui::TouchDispetcher::TOUCH, this, &FillButton::onTap);
}

FillButton::~FillButton() {
  router_->destroy();
  // The ripple listens on this button: let it go while the button is still whole.
  removeChildren();
  ripple_.reset();
}

void FillButton::onTap() { dispatchEventWith(TOUCH); }

void FillButton::changeText(const std::string& text) { label_->setText(text); }

void FillButton::changeTextFormat(double size, const std::string& fontName, double color,
                                  double leading) {
  // The size has no "keep" value and is applied on every call.
  label_->setFontSize(size);
  if (!fontName.empty()) label_->setFontName(fontName);
  // Colours come in as double so that -1 stays distinct from every 32-bit colour, all of which a
  // double holds exactly.
  if (color != -1) label_->setColor(static_cast<std::uint32_t>(color));
  if (leading != -1) label_->setLeading(leading);
}

void FillButton::changeColor(double color, double rippleColor, double rippleAlpha, double alpha,
                             double bottomColor) {
  auto back = std::make_shared<velora::Quad>(width_, height_, static_cast<std::uint32_t>(color));
  // Vertices 2 and 3 are the bottom corners; the top ones keep the main colour, which gives the
  // gradient.
  if (bottomColor != -1) {
    back->setVertexColor(2, static_cast<std::uint32_t>(bottomColor));
    back->setVertexColor(3, static_cast<std::uint32_t>(bottomColor));
  }
  if (alpha != -1) back->setAlpha(alpha);
  // Read before the removal, because afterwards the old quad has no index. If it is not a child,
  // the new one goes to the very bottom.
  const int at = getChildIndex(back_.get());
  back_->removeFromParent();
  back_ = back;
  addChildAt(back_, at < 0 ? 0 : at);
  ripple_->changeFillColor(rippleColor, rippleAlpha);
}

}  // namespace gameDisplay::other
