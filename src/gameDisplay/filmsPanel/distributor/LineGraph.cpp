/*
 * Draws a bar in proportion to a scale, either at once or through a tween on the given clock. Both
 * ways end in apply, which keeps scale_, the bar and the amount's position in step. At most one
 * tween is held at a time, and starting or setting a new length drops the old one.
 */
#include "gameDisplay/filmsPanel/distributor/LineGraph.h"

#include <algorithm>

#include "AppFonts.h"

namespace gameDisplay::filmsPanel::distributor {

LineGraph::LineGraph(velora::Juggler& animClock, double width, std::uint32_t color)
    : clock_(animClock), fullLength_(width - 30) {
  caption_ =
      std::make_shared<velora::TextField>(width, 14, "", AppFonts::NEW_MAIN_FONT, 10.5, 0x7898EB);
  caption_->setHAlign(velora::HAlign::Right);
  addChild(caption_);
  bar_ = std::make_shared<velora::Quad>(fullLength_, HEIGHT - CAPTION_HEIGHT, color);
  bar_->setY(CAPTION_HEIGHT);
  addChild(bar_);
  value_ = std::make_shared<velora::TextField>(60, 16, "$ 0", AppFonts::NEW_MAIN_FONT, 10, color);
  value_->setVAlign(velora::VAlign::Center);
  value_->setY(14);
  addChild(value_);
  apply(0);
}

LineGraph::~LineGraph() {
  // The tween's callbacks capture this, so the clock must not run it any longer.
  if (tween_) clock_.remove(tween_.get());
}

void LineGraph::apply(double scale) {
  scale_ = scale;
  // The scale is kept as given; the bar is drawn within its track whatever it is.
  const double length = fullLength_ * std::clamp(scale, 0.0, 1.0);
  bar_->setVisible(length > 0);
  bar_->setWidth(std::max(length, 0.01));
  value_->setX(length + 5);
}

void LineGraph::setLineWidth(double scale, bool animated, std::function<void()> completion) {
  if (tween_) {
    clock_.remove(tween_.get());
    tween_.reset();
  }
  // An immediate change does not call the completion.
  if (!animated) {
    apply(scale);
    return;
  }
  tween_ = std::make_shared<velora::Tween>(static_cast<const void*>(this), GROW_SECONDS);
  tween_->animate([this] { return scale_; }, [this](double v) { apply(v); }, scale);
  tween_->onComplete([this, completion = std::move(completion)] {
    // Cleared before the completion runs, so the completion may start another growth on this bar
    // without losing its handle.
    tween_.reset();
    if (completion) completion();
  });
  clock_.add(tween_);
}

void LineGraph::setLineText(const std::string& text) { value_->setText(text); }

void LineGraph::changeDescr(const std::string& text) { caption_->setText(text); }

}  // namespace gameDisplay::filmsPanel::distributor
