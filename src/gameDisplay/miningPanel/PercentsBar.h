#pragma once
// The bid picker of the crypto exchange: three cells of percents of the money under a caption.
#include <array>

#include "gameDisplay/other/PercentCellsBar.h"

namespace gameDisplay::miningPanel {

class PercentsBar : public other::PercentCellsBar {
 public:
  static constexpr const char* TOUCH = "touchPercentsBar";
  static constexpr int CELLS = 3;
  static constexpr std::array<double, CELLS> PERCENTS{25, 50, 90};
  static constexpr double WIDTH = 150;
  static constexpr double BAR_Y = 15;
  static constexpr double BAR_HEIGHT = 24;
  static constexpr double CELL_WIDTH = WIDTH / CELLS;

  PercentsBar();
};

}  // namespace gameDisplay::miningPanel
