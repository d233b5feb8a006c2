#include "gameDisplay/businessesPanel/other/ProgressLine.h"

#include <algorithm>

#include "engine/utils/ColorChanger.h"
#include "gameDisplay/businessesPanel/PanelItem.h"
#include "velora/Tween.h"

namespace gameDisplay::businessesPanel::other {

using engine::utils::ColorChanger;

ProgressLine::ProgressLine(double width, double height, std::uint32_t color)
    : w_(width), h_(height), color_(color) {
  track_ = std::make_shared<velora::Quad>(w_, h_, 0x3B3B3B);
  track_->setVertexColor(0, 0x232323);
  track_->setVertexColor(1, 0x232323);
  addChild(track_);
  fill_ = std::make_shared<velora::Quad>(0, h_, color);
  fill_->setVertexColor(0, ColorChanger::changeBrightness(color, 1.05));
  fill_->setVertexColor(1, ColorChanger::changeBrightness(color, 1.05));
  fill_->setVertexColor(2, ColorChanger::changeBrightness(color, 0.95));
  fill_->setVertexColor(3, ColorChanger::changeBrightness(color, 0.95));
  addChild(fill_);
  stripes_ = std::make_shared<velora::Quad>(w_, h_, 0xffffff);
  stripes_->setAlpha(0.25);
  stripes_->setTouchable(false);
  setTouchable(false);
}

ProgressLine::~ProgressLine() { PanelItem::animClock().removeTweens(this); }

void ProgressLine::setFillWidth(double w) { fill_->setSize(std::clamp(w, 0.0, w_), h_); }

void ProgressLine::setProgress(double percent) {
  const double target = std::clamp(percent, 0.0, 100.0) / 100 * w_;
  auto& clock = PanelItem::animClock();
  clock.removeTweens(this);
  if (fill_->quadWidth() >= target) {
    setFillWidth(target);
    return;
  }
  auto t = std::make_shared<velora::Tween>(static_cast<const void*>(this), 0.1);
  t->animate([this] { return fill_->quadWidth(); }, [this](double v) { setFillWidth(v); }, target);
  clock.add(t);
}

void ProgressLine::showLight() {
  if (!stripes_->parent()) addChild(stripes_);
}

void ProgressLine::hideLight() {
  if (stripes_->parent()) removeChild(stripes_.get());
}

void ProgressLine::showTouchLight() { ++touchLights_; }

}  // namespace gameDisplay::businessesPanel::other
