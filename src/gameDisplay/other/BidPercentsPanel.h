#pragma once
// The bid picker: four cells of percents under a caption; a tap on a cell picks its percent.
#include <array>
#include <memory>
#include <vector>

#include "engine/ui/FillLayout.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::other {

class BidPercentsPanel : public velora::Sprite {
 public:
  static constexpr const char* TOUCH = "touchRatePercentsPanel";
  static constexpr int CELLS = 4;
  static constexpr double WIDTH = 150;
  static constexpr double BAR_Y = 15;
  static constexpr double BAR_HEIGHT = 26;
  static constexpr double CELL_WIDTH = WIDTH / CELLS;

  // The first four percents are used; none given means 10, 25, 50 and 90.
  explicit BidPercentsPanel(std::vector<double> percents = {});
  ~BidPercentsPanel() override;

  // NaN before the first tap.
  double getLastTouchPercent() const { return lastTouchPercent_; }
  double getPercent(int cell) const { return percents_[cell]; }
  velora::TextField& getCellText(int cell) { return *texts_[cell]; }

 private:
  std::array<double, CELLS> percents_{10, 25, 50, 90};
  std::array<std::shared_ptr<velora::TextField>, CELLS> texts_;
  std::array<std::shared_ptr<engine::ui::FillLayout>, CELLS> ripples_;
  double lastTouchPercent_;
};

}  // namespace gameDisplay::other
