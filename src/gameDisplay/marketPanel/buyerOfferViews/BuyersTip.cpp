/*
 * Builds a list row with a tinted sign on the left and a wrapped tip beside it, neither of which
 * takes touches.
 */
#include "gameDisplay/marketPanel/buyerOfferViews/BuyersTip.h"

#include "AppFonts.h"
#include "AppStrings.h"
#include "velora/Image.h"
#include "velora/PictureCache.h"
#include "velora/TextField.h"
#include "velora/Texture.h"

namespace gameDisplay::marketPanel::buyerOfferViews {

namespace {
constexpr double kSignSize = 14;
}

BuyersTip::BuyersTip(double width) : StackScrollItem(width, HEIGHT) {
  auto sign = std::make_shared<velora::Image>(velora::PictureCache::get("iImportant", 1.0, 2.0));
  sign->setScale(kSignSize / sign->height());
  sign->setColor(COLOR);
  sign->setY((HEIGHT - kSignSize) / 2);
  sign->setTouchable(false);
  addChild(sign);

  // The text starts at 34 and takes the rest of the row: at a width of 255 it is 221 wide. If one
  // of the two sums changes, the other must follow.
  auto text = std::make_shared<velora::TextField>(width - kSignSize - 20, HEIGHT,
                                                  AppStrings::buyersTip.toString(),
                                                  AppFonts::NEW_MAIN_FONT, 8, COLOR);
  text->setWordWrap(true);
  text->setHAlign(velora::HAlign::Left);
  text->setX(kSignSize + 20);
  text->setTouchable(false);
  addChild(text);
  setTouchable(false);
}

}  // namespace gameDisplay::marketPanel::buyerOfferViews
