#pragma once
// The bid picker: four cells of percents under a caption; a tap on a cell picks its percent.
#include <vector>

#include "gameDisplay/other/PercentCellsBar.h"

namespace gameDisplay::other {

class BidPercentsPanel : public PercentCellsBar {
 public:
  static constexpr const char* TOUCH = "touchRatePercentsPanel";
  static constexpr int CELLS = 4;
  static constexpr double WIDTH = 150;
  static constexpr double BAR_Y = 15;
  static constexpr double BAR_HEIGHT = 26;
  static constexpr double CELL_WIDTH = WIDTH / CELLS;

  // The first four percents are used; none given means 10, 25, 50 and 90.
  explicit BidPercentsPanel(std::vector<double> percents = {});
};

}  // namespace gameDisplay::other
