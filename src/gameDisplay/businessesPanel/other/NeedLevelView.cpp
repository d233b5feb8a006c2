/*
 * Stacks a faint picture, a number over it and a caption under it in a column of fixed width. The
 * layout is done once in the constructor and hangs on the picture's scaled size, so the picture is
 * sized and scaled before the texts are placed.
 */
#include "gameDisplay/businessesPanel/other/NeedLevelView.h"

#include <string>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "gameDisplay/businessesPanel/other/RowPictures.h"

namespace gameDisplay::businessesPanel::other {

NeedLevelView::NeedLevelView(int level) {
  auto t = RowPictures::get("iXpBadge");
  picture_ = std::make_shared<velora::Image>(t);
  if (!t) picture_->setSize(96, 96);
  picture_->setScale(Main::scaleFHDtoCD * 1.3);
  picture_->setAlpha(0.4);
  picture_->setX((WIDTH - picture_->width()) / 2);
  addChild(picture_);
  const double numberHeight = 18;
  tfLevel_ = std::make_shared<velora::TextField>(WIDTH, numberHeight, std::to_string(level),
                                                 AppFonts::PLAYER_LEVEL_FONT, 17, 0xffffff);
  // Centres the number's box on the picture, one unit lower: a picture 40 high gives (40 - 18) / 2
  // + 1 = 12.
  tfLevel_->setPosition(0.5, (picture_->height() - numberHeight) / 2 + 1);
  addChild(tfLevel_);
  tfCaption_ = std::make_shared<velora::TextField>(
      WIDTH, CAPTION_HEIGHT, AppStrings::level.toString(), AppFonts::MAIN_FONT, 8.5, 0xffffff);
  tfCaption_->setAlpha(0.5);
  tfCaption_->setY(picture_->height());
  addChild(tfCaption_);
  // The lock layer under it takes the taps.
  setTouchable(false);
}

}  // namespace gameDisplay::businessesPanel::other
