/*
 * Lays equal cells over one rounded bar and turns a tap on a cell into an event of the bar itself.
 * Each cell is a text with a FillLayout over it; the layout's TOUCH handler stores the cell's
 * percent and then dispatches the style's touchEvent. That dispatch passes the event name alone,
 * so a listener asks getLastTouchPercent for the choice.
 */
#include "gameDisplay/other/PercentCellsBar.h"

#include <limits>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/utils/MathExtended.h"
#include "engine/utils/NumberText.h"
#include "velora/Quad.h"

namespace gameDisplay::other {

PercentCellsBar::PercentCellsBar(const Style& style, std::vector<double> percents)
    : percents_(std::move(percents)), lastTouchPercent_(std::numeric_limits<double>::quiet_NaN()) {
  const int cells = static_cast<int>(percents_.size());
  // With no percents this quotient goes unused, as neither loop runs; the caption and the bare bar
  // still show.
  const double cellWidth = style.width / cells;
  const double barY = style.barY;
  const double barHeight = style.barHeight;

  auto caption = std::make_shared<velora::TextField>(
      style.width, 14, AppStrings::selectBid.toString(), AppFonts::MAIN_FONT, style.captionSize,
      style.captionColor);
  caption->setTouchable(false);
  addChild(caption);

  auto bar = std::make_shared<engine::ui::CanvasExtended>();
  bar->beginFill(style.barColor);
  bar->drawRoundRectangle(0, barY, style.width, barHeight, style.barCorner);
  bar->endFill();
  addChild(bar);

  // Starting at 1 gives n cells n - 1 dividers, with none on the outer edges. A width of 200 and 4
  // cells put them at x = 49.5, 99.5 and 149.5, each 1 wide and centred on its boundary.
  for (int i = 1; i < cells; ++i) {
    auto line = std::make_shared<velora::Quad>(1, barHeight / 2, 0x000000);
    line->setAlpha(style.dividerAlpha);
    line->setPosition(cellWidth * i - 0.5, barY + barHeight / 4);
    line->setTouchable(false);
    addChild(line);
  }

  for (int i = 0; i < cells; ++i) {
    auto text = std::make_shared<velora::TextField>(
        cellWidth, barHeight, engine::utils::numberText(percents_[i]) + " %",
        AppFonts::MONEY_AND_STARS_ECOFONT, style.cellTextSize, 0xFFFFFF);
    if (style.slantDegrees != 0) {
      // Slanted about its middle line, so the slant stays inside the cell.
      text->setPivotY(barHeight / 2);
      text->setSkewX(engine::utils::MathExtended::convertToRad(style.slantDegrees));
      // y now places the pivot, so half the bar's height is added to keep the text level with an
      // upright one.
      text->setPosition(cellWidth * i, barY + barHeight / 2);
    } else {
      text->setPosition(cellWidth * i, barY);
    }
    addChild(text);
    texts_.push_back(text);

    auto ripple = std::make_shared<engine::ui::FillLayout>(
        *Main::animClock, text.get(), velora::Rect{0, 0, cellWidth, barHeight});
    ripple->setPosition(cellWidth * i, barY);
    ripple->setTouchable(false);
    addChild(ripple);
    ripples_.push_back(ripple);
    const double percent = percents_[i];
    // Copied for the handler because style is a reference that may be gone by the time of a tap.
    // This copies just the pointer, so the characters of the event name must live as long as the
    // bar.
    const char* touchEvent = style.touchEvent;
    ripple->on(engine::ui::FillLayout::TOUCH, [this, percent, touchEvent](velora::Event&) {
      // Stored before the dispatch, so that a listener reads this tap's percent and not the
      // previous one.
      lastTouchPercent_ = percent;
      dispatchEventWith(touchEvent);
    });
  }
}

PercentCellsBar::~PercentCellsBar() {
  // The ripples listen on the cells' texts: let them go first.
  for (auto& r : ripples_) {
    if (r) r->removeFromParent();
    r.reset();
  }
}

}  // namespace gameDisplay::other
