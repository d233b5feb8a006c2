/*
 * A cell made of a number with a lid drawn above it. A tap on the lid goes through lidRouter_ to
 * onLidTap, which only announces TOUCH; the cell opens when open() is called. The lid's tween runs
 * on a clock the cell does not own, so whatever ends or replaces the animation first takes the old
 * tween off that clock.
 */
#include "gameDisplay/pyramidPanel/PyramidItem.h"

#include <cstdlib>

#include "AppFonts.h"
#include "Main.h"
#include "engine/utils/NumberText.h"
#include "velora/PictureCache.h"
#include "velora/Transitions.h"

namespace gameDisplay::pyramidPanel {

namespace {
// One lid picture shared by every cell.
std::shared_ptr<velora::Texture> lidPicture() {
  return velora::PictureCache::get("iPyramidCell", Main::scaleFHDtoCD, 3);
}
}  // namespace

PyramidItem::PyramidItem(velora::Juggler& animClock) : clock_(animClock) {
  tfMultiplier_ =
      std::make_shared<velora::TextField>(SIZE, SIZE, "", AppFonts::X_FONT, 15, VALUE_COLOR);
  tfMultiplier_->setTouchable(false);
  addChild(tfMultiplier_);

  lid_ = std::make_shared<velora::Image>(lidPicture());
  lid_->setSize(SIZE, SIZE);
  addChild(lid_);
  lidRouter_ = std::make_shared<engine::ui::TouchDispetcher>(lid_.get());
  lidRouter_->addEventListener(engine::ui::TouchDispetcher::TOUCH, this, &PyramidItem::onLidTap);
}

PyramidItem::~PyramidItem() {
  clock_.removeTweens(lid_.get());
  // The router was given bare pointers to the lid and to this cell, so it is shut down before
  // either goes.
  lidRouter_->destroy();
}

void PyramidItem::reset() {
  // A rise still under way would go on moving and fading the lid after the lines below put it
  // back.
  clock_.removeTweens(lid_.get());
  lid_->setY(0);
  lid_->setAlpha(1);
  lid_->setTouchable(true);
  opened_ = false;
}

void PyramidItem::open() {
  // Set before the animation starts, so isOpened() is true while the lid is still rising.
  opened_ = true;
  lid_->setTouchable(false);
  clock_.removeTweens(lid_.get());
  clock_.tween(lid_, OPEN_TIME, velora::Transitions::easeOut)
      ->animate(velora::TweenProperty::Y, -OPEN_RISE)
      .fadeTo(0);
}

double PyramidItem::getMultiplier() const {
  // The game counts with the value exactly as the cell shows it.
  return std::strtod(tfMultiplier_->text().c_str(), nullptr);
}

void PyramidItem::changeMultiplier(double value) {
  tfMultiplier_->setText(engine::utils::numberText(value));
  tfMultiplier_->setColor(value == 0 ? ZERO_COLOR : VALUE_COLOR);
}

void PyramidItem::onLidTap() {
  if (!opened_) dispatchEventWith(TOUCH);
}

}  // namespace gameDisplay::pyramidPanel
