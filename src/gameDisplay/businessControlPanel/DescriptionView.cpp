/*
 * Fills a fixed-height list row with one centred, untouchable text about upgrades, taken from the
 * string table when the row is built.
 */
#include "gameDisplay/businessControlPanel/DescriptionView.h"

#include "AppFonts.h"
#include "AppStrings.h"

namespace gameDisplay::businessControlPanel {

DescriptionView::DescriptionView(double width) : StackScrollItem(width, HEIGHT) {
  tfText_ = std::make_shared<velora::TextField>(
      width, HEIGHT, AppStrings::upgradesDescription.toString(), AppFonts::MAIN_FONT, 8, 0x8C93A0);
  tfText_->setHAlign(velora::HAlign::Center);
  tfText_->setTouchable(false);
  addChild(tfText_);
}

}  // namespace gameDisplay::businessControlPanel
