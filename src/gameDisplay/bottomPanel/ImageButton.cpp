/*
 * Puts an icon and a caption inside an animated button, with a selection shade below it and a glow
 * above it. Taps on the inner button are passed on as the base class's TOUCH event. All parts are
 * placed by changeSize(), and the shade's fades run on the shared animation clock, so destroy()
 * has to clear them from it.
 */
#include "gameDisplay/bottomPanel/ImageButton.h"

#include "AppFonts.h"
#include "Main.h"
#include "engine/utils/Destroyer.h"
#include "velora/Random.h"

namespace gameDisplay::bottomPanel {

ImageButton::ImageButton(const std::string& caption, std::shared_ptr<velora::Texture> icon,
                         double iconScale)
    : shade_(std::make_shared<velora::Quad>(1, 1, 0x000000)),
      button_(std::make_shared<engine::ui::AnimButton>(*Main::animClock, 1, 1)),
      icon_(std::make_shared<velora::Image>(std::move(icon))),
      caption_(std::make_shared<velora::TextField>(
          1, CAPTION_HEIGHT, caption, AppFonts::BOTTOM_BUTTONS_FONT, CAPTION_SIZE, 0xFFFFFF)),
      light_(std::make_shared<other::LightRect>(1, 1)) {
  // Starts clear and outside the display list: addSelection() puts it in when it is first needed.
  shade_->setAlpha(0);
  shade_->setTouchable(false);

  icon_->setScale(iconScale * 0.85);
  icon_->setSmoothing(velora::TextureSmoothing::Trilinear);
  icon_->setTouchable(false);
  caption_->setTouchable(false);
  caption_->setVAlign(velora::VAlign::Bottom);
  button_->getLayout().addChild(icon_);
  button_->getLayout().addChild(caption_);
  button_->getTouchDispetcher().addEventListener(engine::ui::TouchDispetcher::TOUCH, this,
                                                 &ImageButton::onTap);
  addChild(button_);

  light_->setTouchable(false);
  addChild(light_);
  // The parts were made one unit wide, so this first call gives them a real layout.
  changeSize(60, 49);
}

// The shade's tweens hold it weakly and end with it; the clock may be gone by now.
ImageButton::~ImageButton() = default;

void ImageButton::onTap() { dispatchTouch(); }

void ImageButton::changeSize(double width, double height) {
  shade_->setSize(width, height);
  button_->changeSize(width, height);
  light_->changeSize(width, height);
  caption_->setWidth(width);
  caption_->setPosition(0, height - CAPTION_HEIGHT);
  const double above = height - CAPTION_HEIGHT;
  // At a height of 49 there are 32 units above the caption, so an icon 24 high sits at (32 - 24) /
  // 2 + 4 = 8.
  icon_->setPosition((width - icon_->width()) / 2, (above - icon_->height()) / 2 + ICON_DROP);
}

void ImageButton::addSelection() {
  velora::Juggler& clock = *Main::animClock;
  // Drops a running fade-out together with its callback, which would otherwise take the shade away
  // from a button just selected.
  clock.removeTweens(shade_.get());
  shade_->setAlpha(0);
  addChildAt(shade_, 0);
  clock.tween(shade_, SHADE_TIME)->fadeTo(SHADE_ALPHA);
}

void ImageButton::removeSelection() {
  velora::Juggler& clock = *Main::animClock;
  clock.removeTweens(shade_.get());
  // The shade leaves the button only when the fade ends; a selection before that keeps it.
  std::weak_ptr<velora::Quad> shade = shade_;
  clock.tween(shade_, SHADE_TIME)->fadeTo(0).onComplete([shade] {
    if (auto s = shade.lock()) s->removeFromParent();
  });
}

void ImageButton::showLighting() {
  // A second call would restart the glow with a new period.
  if (lightActivated_) return;
  // A random part of 0.5 gives 1.8 + 0.5 * 0.4 = 2 seconds. The spread keeps several glowing
  // buttons from pulsing in step.
  light_->playCycleAnim(GLOW_PERIOD + velora::Random::next() * GLOW_SPREAD);
  lightActivated_ = true;
}

void ImageButton::hideLighting() {
  light_->stopAnim();
  lightActivated_ = false;
}

void ImageButton::destroy() {
  light_->stopAnim();
  // The clock may already be gone at teardown, unlike in the selection methods, which need it.
  if (Main::animClock) Main::animClock->removeTweens(shade_.get());
  button_->getTouchDispetcher().removeListenersOf(this);
  button_->destroy();
  // The icons are shared by the bar for the whole run.
  engine::utils::Destroyer::destroySprite(this, false);
}

}  // namespace gameDisplay::bottomPanel
