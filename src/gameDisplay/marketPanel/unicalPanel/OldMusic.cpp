/*
 * Sells a one-time music extra and then turns the item into a small player. The constructor builds
 * both arrows at once but hides their layout; showBought swaps the buy button for them. A purchase
 * and a loaded bought flag both end in showBought and addDravelMusic, so the item looks and works
 * the same after a restart. The arrows only pass touches on to the music controller.
 */
#include "gameDisplay/marketPanel/unicalPanel/OldMusic.h"

#include "AppStrings.h"
#include "Main.h"
#include "engine/Counter.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/MusicController.h"
#include "gameDisplay/SoundsNames.h"
#include "velora/Image.h"
#include "velora/PictureCache.h"
#include "velora/Texture.h"

namespace gameDisplay::marketPanel::unicalPanel {

namespace {

std::shared_ptr<engine::ui::AnimButton> arrowButton(const std::shared_ptr<velora::Texture>& t,
                                                    bool mirrored) {
  constexpr double s = OldMusic::ARROW_SIZE;
  auto b = std::make_shared<engine::ui::AnimButton>(*Main::animClock, s, s);
  auto arrow = std::make_shared<velora::Image>(t);
  // Scaled by height, so a picture 52 high gets 0.5 and fills the 26 of the button.
  arrow->setScale(s / arrow->height());
  if (mirrored) {
    // A negative scale flips the picture to the left of its origin; moving it right by s brings a
    // square one back inside the button.
    arrow->setScaleX(-arrow->scaleX());
    arrow->setX(s);
  }
  arrow->setTouchable(false);
  b->getLayout().addChild(arrow);
  return b;
}

}  // namespace

OldMusic::OldMusic(double width, int price, engine::Counter& stars,
                   MusicController* musicController, PlaySound playSound)
    : UnicalBasis(width, ID),
      price_(price),
      stars_(stars),
      musicController_(musicController),
      playSound_(std::move(playSound)) {
  changeIcon(velora::PictureCache::get("iUnicalMusic", 1.0, 2.0), 0.5);
  changeCost(std::to_string(price), -1, STARS_COST_TYPE);
  changeTitle(engine::utils::Utf8Text::toUpper(AppStrings::playerTitle.toString()), 0xFF8621);
  changeDescription(AppStrings::playerDescription.toString());
  getButton().changeText(AppStrings::buy.toString());

  auto arrow = velora::PictureCache::get("iMusicArrow", 1.0, 2.0);
  prev_ = arrowButton(arrow, false);
  prev_->setX(10);
  next_ = arrowButton(arrow, true);
  // The first arrow covers 10 to 36, which leaves a gap of 10 before this one.
  next_->setX(46);
  prev_->getTouchDispetcher().on(engine::ui::TouchDispetcher::TOUCH, [this](velora::Event&) {
    if (musicController_) musicController_->playPrevMusic();
  });
  next_->getTouchDispetcher().on(engine::ui::TouchDispetcher::TOUCH, [this](velora::Event&) {
    if (musicController_) musicController_->playNextMusic();
  });
  getElementsLayout().addChild(prev_);
  getElementsLayout().addChild(next_);
  // The room stays while the buttons wait for the purchase.
  reserveElementsHeight(ARROW_SIZE);
  getElementsLayout().setVisible(false);
  updateSize();
}

void OldMusic::destroy() {
  prev_->destroy();
  next_->destroy();
  UnicalBasis::destroy();
}

void OldMusic::onButtonTouch() {
  // The order matters: once bought, getSome is not reached and no stars are taken.
  if (isBought_ || !stars_.getSome(price_)) return;
  if (playSound_) playSound_(SoundsNames::CASH_REGISTER);
  isBought_ = true;
  showBought();
  if (musicController_) musicController_->addDravelMusic();
}

void OldMusic::showBought() {
  getButton().setVisible(false);
  getElementsLayout().setVisible(true);
}

platform::StoreValue OldMusic::getDataArray() const { return platform::StoreList{isBought_}; }

void OldMusic::setDataArray(const platform::StoreValue& array) {
  const platform::StoreList* a = array.list();
  if (!a || a->empty()) return;
  const bool* b = (*a)[0].boolean();
  // A missing or non-boolean entry leaves the item unbought and the buy button in place.
  if (!b) return;
  isBought_ = *b;
  if (!isBought_) return;
  showBought();
  // The save holds only the flag, not the tracks, so they are added again on loading.
  if (musicController_) musicController_->addDravelMusic();
}

}  // namespace gameDisplay::marketPanel::unicalPanel
