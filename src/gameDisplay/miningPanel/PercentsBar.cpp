/*
 * Hands its base class a fixed style and the list of percents, and adds no behaviour of its own.
 */
#include "gameDisplay/miningPanel/PercentsBar.h"

namespace gameDisplay::miningPanel {

namespace {
// The values are matched by position, so their order must follow the members of Style.
constexpr other::PercentCellsBar::Style kStyle{PercentsBar::TOUCH,
                                               PercentsBar::WIDTH,
                                               PercentsBar::BAR_Y,
                                               PercentsBar::BAR_HEIGHT,
                                               0xF29F14,
                                               4,
                                               0.2,
                                               9,
                                               0xE9E4F0,
                                               12,
                                               0};
}

// The base takes a vector, so the fixed array is copied into one.
PercentsBar::PercentsBar()
    : other::PercentCellsBar(kStyle, std::vector<double>(PERCENTS.begin(), PERCENTS.end())) {}

}  // namespace gameDisplay::miningPanel
