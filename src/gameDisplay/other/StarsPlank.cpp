/*
 * Sets a number to the right of a star, centred on the star's height. The number is written once
 * in the constructor, so another number takes another plank.
 */
#include "gameDisplay/other/StarsPlank.h"

#include "AppFonts.h"
#include "Main.h"
#include "engine/utils/Destroyer.h"
#include "engine/utils/MathExtended.h"
#include "engine/utils/NumberText.h"
#include "velora/PictureCache.h"

namespace gameDisplay::other {

std::shared_ptr<velora::Texture> StarsPlank::starTexture() {
  return velora::PictureCache::get("iStar", 1, 1);
}

StarsPlank::StarsPlank(double n)
    : star_(std::make_shared<velora::Image>(starTexture())),
      text_(std::make_shared<velora::TextField>(10, 10, engine::utils::numberText(n),
                                                AppFonts::MONEY_AND_STARS_FONT, 15, 0x3C4852)) {
  star_->setScale(Main::scaleFHDtoCD * 0.75);
  star_->setSmoothing(velora::TextureSmoothing::Trilinear);
  addChild(star_);
  // The 10 by 10 field is just a start: autosizing fits it to the number, and it must come before
  // the text's height is read for centring.
  text_->setAutoSize(velora::TextFieldAutoSize::BothDirections);
  text_->setSkewX(engine::utils::MathExtended::convertToRad(-8));
  text_->setPosition(star_->width() + TEXT_GAP, (star_->height() - text_->height()) / 2);
  addChild(text_);
}

// Passing false spares the star's texture, which other planks may still be showing.
void StarsPlank::destroy() { engine::utils::Destroyer::destroySprite(this, false); }

}  // namespace gameDisplay::other
