#include "gameDisplay/businessesPanel/other/NeedLevelView.h"

#include <memory>
#include <string>

#include "AppFonts.h"
#include "AppStrings.h"
#include "velora/Canvas.h"
#include "velora/TextField.h"

namespace gameDisplay::businessesPanel::other {

NeedLevelView::NeedLevelView(int level) {
  auto disc = std::make_shared<velora::Canvas>();
  disc->beginFill(0xffffff, 0.4);
  disc->drawCircle(20, 14, 13);
  disc->endFill();
  disc->beginFill(0x373D4B, 1);
  disc->drawCircle(20, 14, 11);
  disc->endFill();
  addChild(disc);
  auto num = std::make_shared<velora::TextField>(40, 18, std::to_string(level),
                                                 AppFonts::PLAYER_LEVEL_FONT, 17, 0xffffff);
  num->setPosition(0.5, 6);
  addChild(num);
  auto caption = std::make_shared<velora::TextField>(40, 10, AppStrings::level.toString(),
                                                     AppFonts::MAIN_FONT, 8.5, 0xffffff);
  caption->setAlpha(0.5);
  caption->setY(30);
  addChild(caption);
  setTouchable(false);
}

}  // namespace gameDisplay::businessesPanel::other
