#include "gameDisplay/other/TouchMeRect.h"

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/utils/Destroyer.h"
#include "velora/PictureCache.h"
#include "velora/Transitions.h"

namespace gameDisplay::other {

namespace {
constexpr double kTextHeight = 30;
// The caption's two lines sit close together, as one short phrase.
constexpr double kTextLeading = -4;
}  // namespace

std::shared_ptr<velora::Texture> TouchMeRect::handTexture() {
  return velora::PictureCache::get("iTouchHand", 1, 1);
}

TouchMeRect::TouchMeRect(double width, double height, std::uint32_t color, double alpha)
    : rect_(std::make_shared<velora::Quad>(width, height, color)),
      text_(std::make_shared<velora::TextField>(width, kTextHeight,
                                                AppStrings::touchHere.toString(),
                                                AppFonts::NEW_MAIN_FONT, 10, 0xFFFFFF)),
      img_(std::make_shared<velora::Image>(handTexture())) {
  rect_->setAlpha(alpha);
  addChild(rect_);
  text_->setLeading(kTextLeading);
  text_->setY(height / 2 - kTextHeight);
  addChild(text_);
  img_->setSmoothing(velora::TextureSmoothing::Trilinear);
  img_->setPivot(img_->width() / 2, img_->height() / 2);
  img_->setScale(Main::scaleHDtoCD);
  img_->setPosition(width / 2, height / 2 + img_->height() / 2);
  addChild(img_);
}

// The juggler may outlive the hint for a moment; a cancelled pulse touches nothing.
TouchMeRect::~TouchMeRect() {
  if (pulse_) pulse_->cancel();
}

void TouchMeRect::play() {
  if (pulse_) pulse_->cancel();
  img_->setScale(Main::scaleHDtoCD);
  pulse_ = Main::animClock->tween(img_, PULSE_TIME);
  pulse_->scaleTo(Main::scaleHDtoCD * PULSE_SCALE).reverse().repeatCount(0);
}

void TouchMeRect::destroy() {
  auto keep = self();
  if (pulse_) {
    Main::animClock->remove(pulse_.get());
    pulse_.reset();
  }
  // The hand picture is shared by every hint.
  engine::utils::Destroyer::destroySprite(this, false);
}

}  // namespace gameDisplay::other
