/*
 * Builds a black cover with a title and a countdown line under it; changeLeftTime only rewrites
 * the text, so the caller does the counting.
 */
#include "gameDisplay/InterstitialCap.h"

#include <string>

#include "AppFonts.h"
#include "AppStrings.h"
#include "velora/Quad.h"

namespace gameDisplay {

InterstitialCap::InterstitialCap(double width, double height) {
  // Opaque and touchable: nothing below can be touched while it is up.
  addChild(std::make_shared<velora::Quad>(width, height, 0x000000));

  tfTitle_ = std::make_shared<velora::TextField>(width, 10, AppStrings::adLoading.toString(),
                                                 AppFonts::NEW_MAIN_FONT, 24, 0xFFFFFF);
  tfTitle_->setAutoSize(velora::TextFieldAutoSize::Vertical);
  tfTitle_->setTouchable(false);
  // Needs the auto-sized height, so it follows setAutoSize; with height 480 and a title 30 high it
  // gives 225 - 24 = 201.
  tfTitle_->setY((height - tfTitle_->height()) / 2 - 0.05 * height);
  addChild(tfTitle_);

  tfTime_ =
      std::make_shared<velora::TextField>(width, 10, "0:10", AppFonts::NEW_MAIN_FONT, 19, 0xFFFFFF);
  tfTime_->setAutoSize(velora::TextFieldAutoSize::Vertical);
  tfTime_->setTouchable(false);
  tfTime_->setY(tfTitle_->y() + 30);
  addChild(tfTime_);
}

void InterstitialCap::changeLeftTime(int seconds) {
  // Minutes are not split off, so the argument belongs in 0 to 59: 7 gives 0:07.
  tfTime_->setText((seconds < 10 ? "0:0" : "0:") + std::to_string(seconds));
}

}  // namespace gameDisplay
