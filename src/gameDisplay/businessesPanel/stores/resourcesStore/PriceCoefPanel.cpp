/*
 * Turns the drag of a knob along a bar into a percent and back. The knob's centre is the only
 * stored position; placeKnob() sets it and moves the picture and the green fill with it. Drags are
 * clamped and announced with CHANGED, while setPercent() does neither, so its caller keeps the
 * value in 0 to 100 and refreshes whatever depends on it.
 */
#include "gameDisplay/businessesPanel/stores/resourcesStore/PriceCoefPanel.h"

#include <algorithm>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "TextureStorage.h"
#include "engine/ui/TouchDispetcher.h"
#include "engine/utils/Utf8Text.h"

namespace gameDisplay::businessesPanel::stores::resourcesStore {

using engine::ui::TouchDispetcher;

namespace {

std::shared_ptr<velora::TextField> caption(double w, const std::string& s, velora::HAlign align) {
  auto tf = std::make_shared<velora::TextField>(w, 12, engine::utils::Utf8Text::toLower(s),
                                                AppFonts::NEW_MAIN_FONT, 8, 0xffffff);
  tf->setHAlign(align);
  tf->setAlpha(0.6);
  tf->setTouchable(false);
  return tf;
}

}  // namespace

PriceCoefPanel::PriceCoefPanel(double width) : width_(width) {
  auto sales = caption(width_ / 2, AppStrings::sales.toString(), velora::HAlign::Left);
  sales->setY(-CAPTION_RISE);
  addChild(sales);
  auto price = caption(width_ / 2, AppStrings::price.toString(), velora::HAlign::Right);
  price->setPosition(width_ / 2, -CAPTION_RISE);
  addChild(price);

  bar_ = std::make_shared<velora::Quad>(width_, BAR_HEIGHT, 0x000000);
  bar_->setAlpha(110.0 / 255);
  addChild(bar_);
  fill_ = std::make_shared<velora::Quad>(KNOB_HALF, BAR_HEIGHT, 0x22DB5A);
  fill_->setTouchable(false);
  addChild(fill_);

  knob_ = std::make_shared<velora::Image>(TextureStorage::tShopCircle());
  if (!knob_->texture()) knob_->setSize(24, 24);
  knob_->setPivot(knob_->quadWidth() / 2, knob_->quadHeight() / 2);
  knob_->setScale(Main::scaleHDtoCD * 1.2);
  knob_->setSmoothing(velora::TextureSmoothing::None);
  knob_->setY(BAR_HEIGHT / 2);
  addChild(knob_);
  knobTouch_ = std::make_shared<TouchDispetcher>(knob_.get());
  // A drag of the knob must not scroll the list.
  knobTouch_->setBubbles(false);
  knobTouch_->addEventListener(TouchDispetcher::TOUCH_STARTED, this,
                               &PriceCoefPanel::onKnobStarted);
  knobTouch_->addEventListener(TouchDispetcher::TOUCH_MOVED, this, &PriceCoefPanel::onKnobMoved);
  placeKnob(KNOB_HALF);
}

PriceCoefPanel::~PriceCoefPanel() {
  // The dispatcher holds the knob's raw pointer and listeners bound to this panel.
  if (knobTouch_) knobTouch_->destroy();
}

void PriceCoefPanel::setPercent(double percent) {
  // The centre travels from 5 to width - 5. At width 120, 50 % gives 0.5 * 110 + 5 = 60. The width
  // must be over 10, or getPercent() has no travel to divide by.
  placeKnob(percent / 100 * (width_ - 2 * KNOB_HALF) + KNOB_HALF);
}

double PriceCoefPanel::getPercent() const {
  return (knobCentre_ - KNOB_HALF) / (width_ - 2 * KNOB_HALF) * 100;
}

void PriceCoefPanel::placeKnob(double centre) {
  knobCentre_ = centre;
  knob_->setX(centre);
  fill_->setSize(std::max(0.0, centre), BAR_HEIGHT);
}

void PriceCoefPanel::onKnobStarted() {
  // Takes the touched point, not the knob's centre, so the first move brings the centre under the
  // finger.
  dragStartX_ = globalToLocal(knobTouch_->getBeginGlobalPoint()).x;
}

void PriceCoefPanel::onKnobMoved() {
  // The movement comes in the knob's own units.
  const double centre = dragStartX_ + knobTouch_->getMovement().x * knob_->scaleX();
  // Keeps getPercent() within 0 to 100 however far the finger goes.
  placeKnob(std::clamp(centre, KNOB_HALF, width_ - KNOB_HALF));
  dispatchEventWith(CHANGED);
}

}  // namespace gameDisplay::businessesPanel::stores::resourcesStore
