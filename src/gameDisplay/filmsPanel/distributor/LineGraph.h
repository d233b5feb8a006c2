#pragma once
// A captioned bar whose length shows an amount, with the amount written past its end.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "velora/Juggler.h"
#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"
#include "velora/Tween.h"

namespace gameDisplay::filmsPanel::distributor {

class LineGraph : public velora::Sprite {
 public:
  static constexpr double GROW_SECONDS = 2.5;
  // The caption's line over the bar, and the caption and bar together.
  static constexpr double CAPTION_HEIGHT = 14, HEIGHT = 30;
  LineGraph(velora::Juggler& animClock, double width, std::uint32_t color);
  ~LineGraph() override;
  // Stops a running growth first (its completion is then never called). The scale is not clamped.
  void setLineWidth(double scale, bool animated = false, std::function<void()> completion = {});
  double getLineScale() const { return scale_; }
  // The drawn bar and the full track it stays within.
  double getBarLength() const { return bar_->visible() ? bar_->width() : 0; }
  double getTrackLength() const { return fullLength_; }
  void setLineText(const std::string& text);
  void changeDescr(const std::string& text);
  const velora::TextField& getValueText() const { return *value_; }
  const velora::TextField& getCaption() const { return *caption_; }

 private:
  void apply(double scale);
  velora::Juggler& clock_;
  double fullLength_;
  double scale_ = 0;
  std::shared_ptr<velora::Quad> bar_;
  std::shared_ptr<velora::TextField> caption_, value_;
  std::shared_ptr<velora::Tween> tween_;
};

}  // namespace gameDisplay::filmsPanel::distributor
