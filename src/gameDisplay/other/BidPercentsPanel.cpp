/*
 * Sets up the shared percent bar with this panel's sizes, colours and event name, and makes sure
 * it gets exactly four percents. Tap handling and drawing are left to the base class.
 */
#include "gameDisplay/other/BidPercentsPanel.h"

namespace gameDisplay::other {

namespace {
// The values are positional and must stay in the order Style expects.
constexpr PercentCellsBar::Style kStyle{BidPercentsPanel::TOUCH,
                                        BidPercentsPanel::WIDTH,
                                        BidPercentsPanel::BAR_Y,
                                        BidPercentsPanel::BAR_HEIGHT,
                                        0x32A719,
                                        1.5,
                                        35.0 / 255.0,
                                        10,
                                        0x464646,
                                        11,
                                        -8};

// Given values replace the defaults from the left: 5 and 20 yield 5, 20, 50, 90. Values past the
// fourth are ignored.
std::vector<double> cellPercents(const std::vector<double>& given) {
  std::vector<double> percents{10, 25, 50, 90};
  for (int i = 0; i < BidPercentsPanel::CELLS && i < static_cast<int>(given.size()); ++i)
    percents[i] = given[i];
  return percents;
}
}  // namespace

BidPercentsPanel::BidPercentsPanel(std::vector<double> percents)
    : PercentCellsBar(kStyle, cellPercents(percents)) {}

}  // namespace gameDisplay::other
