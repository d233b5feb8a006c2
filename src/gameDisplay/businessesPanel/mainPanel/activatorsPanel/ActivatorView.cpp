/*
 * Draws one boost button and keeps it in step with its Activator. Two layouts lie over the
 * animated button: the boost's own content, faint while locked, and the price in stars, which is
 * dropped on unlocking. Taps go to the Activator, and the view changes only when the Activator's
 * events come back: unlocking reveals the content, activation starts the glow and the countdown,
 * loading stops the glow, and readiness brings back the GO text. onStart has to be called after
 * construction, since it brings the view up to the boost's present state.
 */
#include "gameDisplay/businessesPanel/mainPanel/activatorsPanel/ActivatorView.h"

#include <cmath>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "TextureStorage.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/utils/Destroyer.h"
#include "gameDisplay/Activator.h"
#include "gameDisplay/ActivatorStates.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/businessesPanel/PanelItem.h"
#include "gameDisplay/businessesPanel/mainPanel/MainPanelPictures.h"
#include "velora/Image.h"

namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel {

using velora::TextField;

namespace {

constexpr const char* GO_TEXT = "GO";

// Makes a text field that takes no touches, since the fields lie over the button that has to
// receive them.
std::shared_ptr<TextField> text(double w, double h, const std::string& s, const char* font,
                                double size, std::uint32_t color) {
  auto tf = std::make_shared<TextField>(w, h, s, font, size, color);
  tf->setTouchable(false);
  return tf;
}

}  // namespace

ActivatorView::ActivatorView(Activator& activator, ResPack pack, PlaySound playSound)
    : activator_(activator), pack_(std::move(pack)), playSound_(std::move(playSound)) {
  button_ = std::make_shared<engine::ui::AnimButton>(Main::juggler(), WIDTH, HEIGHT);
  button_->changeScale(0.9);
  auto face = std::make_shared<velora::Image>(MainPanelPictures::get("iBoostFace"));
  face->setSize(WIDTH, HEIGHT);
  // The first two corners get the upper colour and the last two the lower one, which gives a
  // vertical gradient over the face.
  face->setVertexColor(0, pack_.color1);
  face->setVertexColor(1, pack_.color1);
  face->setVertexColor(2, pack_.color2);
  face->setVertexColor(3, pack_.color2);
  face->setTouchable(false);
  button_->getLayout().addChild(face);
  // Masked: the rising band would otherwise show past the button's edges.
  lightAnim_ = std::make_shared<gameDisplay::other::LightAnim>(WIDTH, HEIGHT, true);
  lightAnim_->setTouchable(false);
  button_->getLayout().addChild(lightAnim_);
  button_->getTouchDispetcher().addEventListener(engine::ui::TouchDispetcher::TOUCH, this,
                                                 &ActivatorView::onTap);
  addChild(button_);

  // The content is built even for a locked boost, so unlocking only has to raise its alpha and
  // drop the price layout above it.
  buildUnlockLayout();
  if (!activator_.isUnlocked()) buildLockLayout();

  activator_.addEventListener(Activator::UNLOCKED, this, &ActivatorView::onUnlocked);
  activator_.addEventListener(ActivatorStates::ACTIVATED, this, &ActivatorView::onActivated);
  activator_.addEventListener(ActivatorStates::LOADING, this, &ActivatorView::onLoading);
  activator_.addEventListener(ActivatorStates::READY_TO_ACTIVATE, this,
                              &ActivatorView::onReadyToActivate);
}

// The boost outlives the view, so its listeners go first; otherwise its next event would call into
// a destroyed object. The button is destroyed last, once its touch listener is gone.
ActivatorView::~ActivatorView() {
  activator_.removeListenersOf(this);
  lightAnim_->stop();
  button_->getTouchDispetcher().removeListenersOf(this);
  button_->destroy();
}

void ActivatorView::buildUnlockLayout() {
  unlockLayout_ = std::make_shared<velora::Sprite>();
  unlockLayout_->setTouchable(false);
  // It stays this faint until removeLockLayout, even for a boost already bought, which is why
  // onStart calls that method.
  unlockLayout_->setAlpha(LOCKED_CONTENT_ALPHA);

  auto icon = std::make_shared<velora::Image>(pack_.iconTexture);
  icon->setScale(Main::scaleFHDtoCD);
  icon->setSmoothing(velora::TextureSmoothing::Trilinear);
  auto x3 = text(30, 16, "x3", AppFonts::X_FONT, 13, pack_.color3);
  x3->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  // Icon and x3 are centred as one group in a column 42 wide that starts at 4. With an icon 14
  // wide and a text 16 wide the group takes 32, so it begins at 4 + 10 / 2 = 9.
  const double groupWidth = icon->width() + 2 + x3->width();
  const double left = 4 + (42 - groupWidth) / 2;
  icon->setPosition(left, 11 - icon->height() / 2);
  x3->setPosition(left + icon->width() + 2, 11 - x3->height() / 2);
  unlockLayout_->addChild(icon);
  unlockLayout_->addChild(x3);

  auto title = text(42, 12, pack_.title, AppFonts::MAIN_FONT, 9, pack_.color3);
  // A longer word in another language takes a smaller size instead of breaking.
  title->shrinkToFit(42, 12, 6.5);
  title->setPosition(4, 16.5);
  unlockLayout_->addChild(title);

  const double boxW = 22, boxH = 20, boxX = WIDTH - 4 - boxW, boxY = 5;
  auto box = std::make_shared<engine::ui::CanvasExtended>();
  box->beginFill(0x000000, 0.4);
  box->drawRoundRectangle(0, 0, boxW, boxH, 3);
  box->endFill();
  box->setPosition(boxX, boxY);
  box->setTouchable(false);
  unlockLayout_->addChild(box);
  // The field is 3 units wider than the box on each side, which gives the text more room while its
  // centre stays on that of the box.
  tfTime_ = text(boxW + 6, boxH, GO_TEXT, AppFonts::TIME_FONT, 10, pack_.color3);
  tfTime_->setVAlign(velora::VAlign::Center);
  tfTime_->setLeading(-3.5);
  tfTime_->setPosition(boxX - 3, boxY);
  unlockLayout_->addChild(tfTime_);

  mProgressLine_ = std::make_shared<ProgressLine>();
  // The same margin is used at the sides and below: (72 - 64) / 2 = 4.
  const double margin = (WIDTH - ProgressLine::FULL_WIDTH) / 2;
  mProgressLine_->setPosition(margin, HEIGHT - margin - mProgressLine_->getLineHeight());
  unlockLayout_->addChild(mProgressLine_);
  addChild(unlockLayout_);
}

void ActivatorView::buildLockLayout() {
  lockLayout_ = std::make_shared<velora::Sprite>();
  lockLayout_->setTouchable(false);
  auto star = std::make_shared<velora::Image>(TextureStorage::tStar());
  star->setScale(Main::scaleFHDtoCD * 0.75);
  star->setSmoothing(velora::TextureSmoothing::Trilinear);
  auto price = text(40, 18, std::to_string(activator_.getStarsForUnlock()),
                    AppFonts::MONEY_AND_STARS_FONT, 15, 0x000000);
  price->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  price->setAlpha(0.6);
  price->setBlendMode(velora::BlendMode::Multiply);
  // Star and price are centred as one group, measured after the price has sized itself to its
  // digits.
  const double groupWidth = star->width() + 3 + price->width();
  const double left = (WIDTH - groupWidth) / 2;
  const double starCentreY = HEIGHT / 2 - 3.5;
  star->setPosition(left, starCentreY - star->height() / 2);
  price->setPosition(left + star->width() + 3, starCentreY - price->height() / 2);
  lockLayout_->addChild(star);
  lockLayout_->addChild(price);
  auto locked =
      text(WIDTH, 12, AppStrings::locked.toString(), AppFonts::MAIN_FONT, 9, pack_.color3);
  locked->setY(starCentreY + star->height() / 2 - 1);
  lockLayout_->addChild(locked);
  addChild(lockLayout_);
}

void ActivatorView::removeLockLayout() {
  // Comes before the null check because a boost bought earlier has no lock layout but still needs
  // its content at full alpha. Repeated calls change nothing more.
  unlockLayout_->setAlpha(1);
  if (!lockLayout_) return;
  lockLayout_->removeFromParent();
  engine::utils::Destroyer::destroySprite(lockLayout_.get(), false);
  lockLayout_.reset();
}

// The flag lets the progress listener be added and removed once per change, however often the
// callers ask for the same state.
void ActivatorView::followProgress(bool on) {
  if (on == followingProgress_) return;
  followingProgress_ = on;
  if (on)
    activator_.addEventListener(Activator::PROGRESS_CHANGED, this,
                                &ActivatorView::onProgressChanged);
  else
    activator_.removeEventListener(Activator::PROGRESS_CHANGED, this,
                                   &ActivatorView::onProgressChanged);
}

void ActivatorView::onStart() {
  if (activator_.isUnlocked()) removeLockLayout();
  // A boost already loading gets its bar and seconds here, without waiting for an event; following
  // then keeps them current.
  if (activator_.getState() == ActivatorStates::LOADING) {
    onProgressChanged();
    followProgress(true);
  }
}

// Changes nothing in the view itself: a purchase or a start shows up through onUnlocked or
// onActivated.
void ActivatorView::onTap() {
  // The boost itself ignores a start unless it is ready.
  if (activator_.isUnlocked())
    activator_.activate();
  else
    activator_.tryUnlock();
}

void ActivatorView::onUnlocked() {
  removeLockLayout();
  if (playSound_) playSound_(SoundsNames::BOOSTER_UNLOCK);
}

void ActivatorView::onActivated() {
  if (playSound_) playSound_(SoundsNames::BOOSTER_ACTIVATE);
  onProgressChanged();
  lightAnim_->play();
  // Following goes on through loading as well and ends in onReadyToActivate.
  followProgress(true);
}

void ActivatorView::onLoading() { lightAnim_->stop(); }

// Following ends here, so no later progress event can write seconds over the GO text.
void ActivatorView::onReadyToActivate() {
  tfTime_->setText(GO_TEXT);
  followProgress(false);
}

void ActivatorView::onProgressChanged() {
  const double p = activator_.getProgress();
  // The bar drains while the boost acts and fills while it loads: a progress of 0.25 shows as 0.75
  // in the first case and 0.25 in the second.
  mProgressLine_->changeProgress(activator_.getState() == ActivatorStates::ACTIVATED ? 1 - p : p);
  // The left time is turned into seconds and rounded to the nearest one: 0.51 gives 30.6, shown as
  // 31.
  const auto seconds = static_cast<long long>(std::floor(activator_.getLeftTime() * 60 + 0.5));
  tfTime_->setText(std::to_string(seconds) + "\n" + AppStrings::sec.toString());
}

}  // namespace gameDisplay::businessesPanel::mainPanel::activatorsPanel
