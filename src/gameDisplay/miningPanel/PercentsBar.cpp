#include "gameDisplay/miningPanel/PercentsBar.h"

#include <limits>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/utils/NumberText.h"
#include "velora/Quad.h"

namespace gameDisplay::miningPanel {

PercentsBar::PercentsBar() : lastTouchPercent_(std::numeric_limits<double>::quiet_NaN()) {
  auto caption = std::make_shared<velora::TextField>(WIDTH, 14, AppStrings::selectBid.toString(),
                                                     AppFonts::MAIN_FONT, 9, 0xE9E4F0);
  caption->setTouchable(false);
  addChild(caption);

  auto bar = std::make_shared<engine::ui::CanvasExtended>();
  bar->beginFill(0xF29F14);
  bar->drawRoundRectangle(0, BAR_Y, WIDTH, BAR_HEIGHT, 4);
  bar->endFill();
  addChild(bar);

  for (int i = 1; i < CELLS; ++i) {
    auto line = std::make_shared<velora::Quad>(1, BAR_HEIGHT / 2, 0x000000);
    line->setAlpha(0.2);
    line->setPosition(CELL_WIDTH * i - 0.5, BAR_Y + BAR_HEIGHT / 4);
    line->setTouchable(false);
    addChild(line);
  }

  for (int i = 0; i < CELLS; ++i) {
    auto text = std::make_shared<velora::TextField>(
        CELL_WIDTH, BAR_HEIGHT, engine::utils::numberText(PERCENTS[i]) + " %",
        AppFonts::MONEY_AND_STARS_ECOFONT, 12, 0xFFFFFF);
    text->setPosition(CELL_WIDTH * i, BAR_Y);
    addChild(text);
    texts_[i] = text;

    auto ripple = std::make_shared<engine::ui::FillLayout>(
        *Main::animClock, text.get(), velora::Rect{0, 0, CELL_WIDTH, BAR_HEIGHT});
    ripple->setPosition(CELL_WIDTH * i, BAR_Y);
    ripple->setTouchable(false);
    addChild(ripple);
    ripples_[i] = ripple;
    const double percent = PERCENTS[i];
    ripple->on(engine::ui::FillLayout::TOUCH, [this, percent](velora::Event&) {
      lastTouchPercent_ = percent;
      dispatchEventWith(TOUCH);
    });
  }
}

PercentsBar::~PercentsBar() {
  // The ripples listen on the cells' texts: let them go first.
  for (auto& r : ripples_) {
    if (r) r->removeFromParent();
    r.reset();
  }
}

}  // namespace gameDisplay::miningPanel
