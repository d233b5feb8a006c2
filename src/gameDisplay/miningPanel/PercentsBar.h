#pragma once
// The bid picker of the crypto exchange: three cells of percents of the money under a caption.
#include <array>
#include <memory>

#include "engine/ui/FillLayout.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::miningPanel {

class PercentsBar : public velora::Sprite {
 public:
  static constexpr const char* TOUCH = "touchPercentsBar";
  static constexpr int CELLS = 3;
  static constexpr std::array<double, CELLS> PERCENTS{25, 50, 90};
  static constexpr double WIDTH = 150;
  static constexpr double BAR_Y = 15;
  static constexpr double BAR_HEIGHT = 24;
  static constexpr double CELL_WIDTH = WIDTH / CELLS;

  PercentsBar();
  ~PercentsBar() override;

  // NaN before the first tap.
  double getLastTouchPercent() const { return lastTouchPercent_; }
  velora::TextField& getCellText(int cell) { return *texts_[cell]; }

 private:
  std::array<std::shared_ptr<velora::TextField>, CELLS> texts_;
  std::array<std::shared_ptr<engine::ui::FillLayout>, CELLS> ripples_;
  double lastTouchPercent_;
};

}  // namespace gameDisplay::miningPanel
