#include "gameDisplay/businessesPanel/other/LevelView.h"

#include <algorithm>

#include "AppFonts.h"
#include "AppStrings.h"

namespace gameDisplay::businessesPanel::other {

LevelView::LevelView(double width) {
  tfLevel_ =
      std::make_shared<velora::TextField>(width, 16, "", AppFonts::LEVEL_FONT, 10.5, 0xffffff);
  addChild(tfLevel_);
  const double x = (width - FULL_FILL) / 2;
  back_ = std::make_shared<velora::Quad>(FULL_FILL + 2, 6, 0x2A2A2A);
  back_->setPosition(x - 1, 15);
  back_->setAlpha(0.8);
  addChild(back_);
  fill_ = std::make_shared<velora::Quad>(0, 4, 0xFFC41F);
  fill_->setPosition(x, 16);
  addChild(fill_);
  mark_ = std::make_shared<velora::Quad>(5, 5, 0x7CFC3C);
  mark_->setPosition(x + FULL_FILL + (width - x - FULL_FILL) / 2 - 2.5, 15);
  mark_->setVisible(false);
  addChild(mark_);
  // Touchable, so a tap on the level bar does not reach the picture under it.
  changeLevel(1);
}

void LevelView::changeLevel(int level) {
  tfLevel_->setText(AppStrings::get("lvl").toString() + " " + std::to_string(level));
}

void LevelView::setProgress(double progress) {
  fill_->setSize(FULL_FILL * std::clamp(progress, 0.0, 1.0), 4);
}

void LevelView::changeAvailUpgr(bool available) { mark_->setVisible(available); }

}  // namespace gameDisplay::businessesPanel::other
