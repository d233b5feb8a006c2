/*
 * Draws a bar from a track, a fill and optional moving stripes, and owns a dot burst that draws
 * into this same sprite. setProgress either snaps the fill down or hands a tween to the shared
 * juggler to widen it. showLight attaches the stripes and starts a frame listener that shifts
 * their texture window, and hideLight undoes both; the stripes' parent is the record of whether
 * they are in.
 */
#include "gameDisplay/businessesPanel/other/ProgressLine.h"

#include <algorithm>

#include "Main.h"
#include "engine/utils/ColorChanger.h"
#include "gameDisplay/businessesPanel/PanelItem.h"
#include "gameDisplay/businessesPanel/other/RowPictures.h"

namespace gameDisplay::businessesPanel::other {

using engine::utils::ColorChanger;

// The burst receives *this before construction has ended, which works because MiniLight's
// constructor only stores the reference.
ProgressLine::ProgressLine(double width, double height, std::uint32_t color)
    : w_(width),
      h_(height),
      track_(std::make_shared<velora::Quad>(width, height, 0x3B3B3B)),
      fill_(std::make_shared<velora::Quad>(0, height, color)),
      stripes_(std::make_shared<velora::Image>(RowPictures::getSpanning("iLineStripes", height))),
      miniLight_(*this, width, height, ColorChanger::changeBrightness(color, 1.35)) {
  track_->setVertexColor(0, 0x232323);
  track_->setVertexColor(1, 0x232323);
  addChild(track_);
  const auto top = ColorChanger::changeBrightness(color, 1.05);
  const auto bottom = ColorChanger::changeBrightness(color, 0.95);
  fill_->setVertexColor(0, top);
  fill_->setVertexColor(1, top);
  fill_->setVertexColor(2, bottom);
  fill_->setVertexColor(3, bottom);
  addChild(fill_);
  stripes_->setSize(w_, h_);
  stripes_->setTextureRepeat(true);
  stripes_->setAlpha(STRIPES_ALPHA);
  stripes_->setBlendMode(velora::BlendMode::Multiply);
  stripes_->setTouchable(false);
  placeStripeWindow();
  setTouchable(false);
}

// The juggler may hold the glide a little longer; cancelled, it touches nothing more.
ProgressLine::~ProgressLine() {
  if (glide_) glide_->cancel();
}

void ProgressLine::setFillWidth(double w) { fill_->setSize(std::clamp(w, 0.0, w_), h_); }

void ProgressLine::setProgress(double percent) {
  const double target = std::clamp(percent, 0.0, 100.0) / 100 * w_;
  // A glide left running would keep pulling the width towards its old target.
  if (glide_) {
    glide_->cancel();
    glide_.reset();
  }
  // On a bar 200 wide, 25 percent gives a target of 50: a fill at 80 snaps back to 50, while a
  // fill at 30 glides up.
  if (fill_->quadWidth() >= target) {
    setFillWidth(target);
    return;
  }
  glide_ = std::make_shared<velora::Tween>(static_cast<const void*>(fill_.get()), GLIDE_TIME);
  // Both closures hold a raw this, so the destructor has to cancel the glide.
  glide_->animate([this] { return fill_->quadWidth(); }, [this](double v) { setFillWidth(v); },
                  target);
  Main::juggler().add(glide_);
}

void ProgressLine::showLight() {
  if (isLightShown()) return;
  addChild(stripes_);
  addEventListener(ENTER_FRAME, this, &ProgressLine::onStripeFrame);
}

void ProgressLine::hideLight() {
  if (!isLightShown()) return;
  removeChild(stripes_.get());
  removeEventListener(ENTER_FRAME, this, &ProgressLine::onStripeFrame);
}

void ProgressLine::onStripeFrame() {
  if (++offset_ >= STRIPE_PERIOD) offset_ = 0;
  placeStripeWindow();
}

// The window starts at the offset and keeps the pattern's own width, repeating along the bar.
void ProgressLine::placeStripeWindow() {
  const auto& t = stripes_->texture();
  // Without a usable texture width the period stands in, which also keeps the division from
  // hitting zero. With tw 18, a bar 90 wide and offset 9, u runs from 0.5 to 5.5, five repeats.
  const double tw = t && t->width() > 0 ? t->width() : STRIPE_PERIOD;
  const double u0 = offset_ / tw, u1 = (offset_ + w_) / tw;
  stripes_->setTexCoords(0, u0, 0);
  stripes_->setTexCoords(1, u1, 0);
  stripes_->setTexCoords(2, u0, 1);
  stripes_->setTexCoords(3, u1, 1);
}

void ProgressLine::showTouchLight() {
  ++touchLights_;
  miniLight_.showLight();
}

}  // namespace gameDisplay::businessesPanel::other
