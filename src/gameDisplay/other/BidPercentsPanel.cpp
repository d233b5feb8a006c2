#include "gameDisplay/other/BidPercentsPanel.h"

#include <limits>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/utils/MathExtended.h"
#include "engine/utils/NumberText.h"
#include "velora/Quad.h"

namespace gameDisplay::other {

BidPercentsPanel::BidPercentsPanel(std::vector<double> percents)
    : lastTouchPercent_(std::numeric_limits<double>::quiet_NaN()) {
  for (int i = 0; i < CELLS && i < static_cast<int>(percents.size()); ++i)
    percents_[i] = percents[i];

  auto caption = std::make_shared<velora::TextField>(WIDTH, 14, AppStrings::selectBid.toString(),
                                                     AppFonts::MAIN_FONT, 10, 0x464646);
  caption->setTouchable(false);
  addChild(caption);

  auto bar = std::make_shared<engine::ui::CanvasExtended>();
  bar->beginFill(0x32A719);
  bar->drawRoundRectangle(0, BAR_Y, WIDTH, BAR_HEIGHT, 1.5);
  bar->endFill();
  addChild(bar);

  for (int i = 1; i < CELLS; ++i) {
    auto line = std::make_shared<velora::Quad>(1, BAR_HEIGHT / 2, 0x000000);
    line->setAlpha(35.0 / 255.0);
    line->setPosition(CELL_WIDTH * i - 0.5, BAR_Y + BAR_HEIGHT / 4);
    line->setTouchable(false);
    addChild(line);
  }

  for (int i = 0; i < CELLS; ++i) {
    auto text = std::make_shared<velora::TextField>(
        CELL_WIDTH, BAR_HEIGHT, engine::utils::numberText(percents_[i]) + " %",
        AppFonts::MONEY_AND_STARS_ECOFONT, 11, 0xFFFFFF);
    // Slanted about its middle line, so the slant stays inside the cell.
    text->setPivotY(BAR_HEIGHT / 2);
    text->setSkewX(engine::utils::MathExtended::convertToRad(-8));
    text->setPosition(CELL_WIDTH * i, BAR_Y + BAR_HEIGHT / 2);
    addChild(text);
    texts_[i] = text;

    auto ripple = std::make_shared<engine::ui::FillLayout>(
        *Main::animClock, text.get(), velora::Rect{0, 0, CELL_WIDTH, BAR_HEIGHT});
    ripple->setPosition(CELL_WIDTH * i, BAR_Y);
    ripple->setTouchable(false);
    addChild(ripple);
    ripples_[i] = ripple;
    const double percent = percents_[i];
    ripple->on(engine::ui::FillLayout::TOUCH, [this, percent](velora::Event&) {
      lastTouchPercent_ = percent;
      dispatchEventWith(TOUCH);
    });
  }
}

BidPercentsPanel::~BidPercentsPanel() {
  // The ripples listen on the cells' texts: let them go first.
  for (auto& r : ripples_) {
    if (r) r->removeFromParent();
    r.reset();
  }
}

}  // namespace gameDisplay::other
