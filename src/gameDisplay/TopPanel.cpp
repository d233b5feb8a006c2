/*
 * Builds the bar's whole display tree once in the constructor; start() then attaches the frame,
 * stars and informator listeners and stop() takes them off again. Money is polled from the frame
 * event, stars are rewritten when their counter reports a change, and saves come from the save
 * button or the TIME_FROM_START event, both ending in writeStores(). Crypto notices run on a cycle
 * of their own: a notification opens the notice panel, and a one-shot timer pulls the next one
 * from the centre until none is left. That cycle and the taps are wired in the constructor, so
 * they don't depend on start().
 */
#include "gameDisplay/TopPanel.h"

#include <cmath>

#include "AppFonts.h"
#include "AppStrings.h"
#include "MainVelora.h"
#include "TextureStorage.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/MathExtended.h"
#include "gameDisplay/InformatorNames.h"
#include "velora/PictureCache.h"

namespace gameDisplay {

namespace {

constexpr std::uint32_t kRowTop = 0x3B6FC4;
constexpr std::uint32_t kRowBottom = 0x2A559E;
constexpr std::uint32_t kStripTop = 0x5A9BE0;
constexpr std::uint32_t kStripBottom = 0x4683CC;
constexpr double kStarsWidth = 90;
constexpr double kStarsRight = 8;
constexpr double kStarHeight = 19;
constexpr double kIconSize = 27;
// The touch area for the multiplier begins at the save button's right edge, 33 + 47 = 80, and runs
// from there to the end of the bar.
constexpr double kMultiplierLeft = TopPanel::SAVE_BUTTON_X + TopPanel::BUTTON_SIZE;

// The cast cuts the value to a whole number, so 5.0 reads "x5" without the decimals std::to_string
// would give a double.
std::string multiplierText(double value) {
  return AppStrings::multiplier.toString() + " x" + std::to_string(static_cast<long long>(value));
}

}  // namespace

TopPanel::TopPanel(velora::Velora& framework, engine::Counter& money, engine::Counter& stars,
                   std::function<void()> settingsToggle, double width,
                   ResourceStorage& resourceStorage, engine::storageSystem::Storage& gameStorage,
                   PlaySound playSound, engine::Informator& informator,
                   CurrentResourceFocus& resourceFocus,
                   engine::notificationsCenter::NotificationsCenter& cryptoNotifications)
    : clock_(framework.juggler()),
      money_(money),
      stars_(stars),
      settingsToggle_(std::move(settingsToggle)),
      width_(width),
      gameStorage_(gameStorage),
      playSound_(std::move(playSound)),
      informator_(informator),
      cryptoCentre_(cryptoNotifications) {
  setName("topPanel");
  // Goes in before all other children, so the rest of the bar is drawn over it. It reads width_,
  // which the initializer list has already set.
  buildBackground();

  settingsButton_ = iconButton("iSettingsButton", 0);
  settingsButton_->getTouchDispetcher().addEventListener(engine::ui::TouchDispetcher::TOUCH, this,
                                                         &TopPanel::onSettingsTap);
  saveButton_ = iconButton("iSaveButton", SAVE_BUTTON_X);
  saveButton_->getTouchDispetcher().addEventListener(engine::ui::TouchDispetcher::TOUCH, this,
                                                     &TopPanel::onSaveTap);

  tfMoney_ = std::make_shared<velora::TextField>(10, 28, "$ 0", AppFonts::MONEY_AND_STARS_FONT,
                                                 MONEY_SIZE, 0xFFFFFF);
  tfMoney_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  tfMoney_->setWordWrap(false);
  tfMoney_->setSkewX(engine::utils::MathExtended::convertToRad(-7));
  tfMoney_->setTouchable(false);
  tfMoney_->setY(3);
  addChild(tfMoney_);
  // No text has a length of -1, so the first refresh is sure to centre the field.
  prevLength_ = -1;

  tfMultiplier_ = std::make_shared<velora::TextField>(120, 12, multiplierText(1),
                                                      AppFonts::NEW_MAIN_FONT, 8, 0xFFFFFF);
  tfMultiplier_->setAlpha(0.8);
  tfMultiplier_->setTouchable(false);
  // Shifted 10 to the left of the bar's centre, like the money text: on a bar 320 wide the field
  // starts at (320 - 120) / 2 - 10 = 90.
  tfMultiplier_->setPosition((width - 120) / 2 - 10, 30);
  addChild(tfMultiplier_);

  tfStars_ = std::make_shared<velora::TextField>(
      kStarsWidth, 28, "0", AppFonts::MONEY_AND_STARS_FONT, MONEY_SIZE, 0xFFFFFF);
  tfStars_->setHAlign(velora::HAlign::Right);
  tfStars_->setWordWrap(false);
  tfStars_->setSkewX(engine::utils::MathExtended::convertToRad(-7));
  tfStars_->setTouchable(false);
  // The field's right edge stays 8 from the bar's end: at width 320 it starts at 320 - 8 - 90 =
  // 222.
  tfStars_->setPosition(width - kStarsRight - kStarsWidth, 9);
  addChild(tfStars_);

  star_ = std::make_shared<velora::Image>(TextureStorage::tStar());
  star_->setHeight(kStarHeight);
  // Fitting the height changed the vertical scale; the same scale sideways keeps the star's
  // proportions.
  star_->setScaleX(star_->scaleY());
  star_->setSmoothing(velora::TextureSmoothing::Trilinear);
  star_->setTouchable(false);
  // Centred on the height of the stars field: 9 + (28 - 19) / 2 = 13.5.
  star_->setY(tfStars_->y() + (tfStars_->fieldHeight() - kStarHeight) / 2);
  addChild(star_);
  // Needs both tfStars_ and star_ to exist, as the star is placed from the bounds of the text.
  updateStars();

  // Nearly invisible, yet it takes the touches over the money and the stars.
  multiplierArea_ =
      std::make_shared<velora::Quad>(width - kMultiplierLeft, MAIN_ROW_HEIGHT, 0xFFFFFF);
  multiplierArea_->setAlpha(0.01);
  multiplierArea_->setX(kMultiplierLeft);
  addChild(multiplierArea_);
  multiplierRouter_ = std::make_shared<engine::ui::TouchDispetcher>(multiplierArea_.get());
  multiplierRouter_->addEventListener(engine::ui::TouchDispetcher::TOUCH, this,
                                      &TopPanel::onMultiplierTap);

  saveAnim_ = std::make_shared<topPanel::SaveAnim>(clock_);
  // Placed at the middle of the save button, x = 33 + 47 / 2 = 56.5. It joins the tree last, after
  // the notices, so the badge is drawn on top of everything else here.
  saveAnim_->setPosition(SAVE_BUTTON_X + BUTTON_SIZE / 2, BUTTON_SIZE / 2);

  resources_ =
      std::make_shared<topPanel::ResourceStorageView>(width, resourceStorage, resourceFocus);
  // The strip starts at 46.5 while the main row ends at 47, so the two overlap by half a unit and
  // leave no gap.
  resources_->setY(STRIP_Y);
  addChild(resources_);

  notices_ = std::make_shared<topPanel::NotificationPanel>(width);
  notices_->setY(NOTICE_Y);
  // Visibility doubles as the state of the notice cycle: onCryptoNotification() takes a visible
  // panel to mean that a notice is still running.
  notices_->setVisible(false);
  addChild(notices_);
  addChild(saveAnim_);

  noticeTimer_.addEventListener(velora::Timer::TIMER_COMPLETE, this, &TopPanel::onNoticeTimer);
  // The listener is a lambda, so its id is kept for the destructor to remove it by.
  cryptoAddedId_ =
      cryptoCentre_.on(engine::notificationsCenter::NotificationsCenter::NOTIFICATION_ADDED,
                       [this](velora::Event&) { onCryptoNotification(); });
}

// The counters, the informator and the notification centre are only referenced and may live longer
// than the bar, so every listener that points back here has to come off first.
TopPanel::~TopPanel() {
  stop();
  noticeTimer_.stop();
  cryptoCentre_.removeEventListener(
      engine::notificationsCenter::NotificationsCenter::NOTIFICATION_ADDED, cryptoAddedId_);
  // The router was given a raw pointer to multiplierArea_, so it is taken down while that member
  // still exists.
  multiplierRouter_->destroy();
}

void TopPanel::buildBackground() {
  auto row = std::make_shared<velora::Quad>(width_, MAIN_ROW_HEIGHT, kRowTop);
  // Vertices 2 and 3 get the second colour while the other two keep the constructor's, which gives
  // the row its gradient.
  row->setVertexColor(2, kRowBottom);
  row->setVertexColor(3, kRowBottom);
  addChild(row);

  auto strip =
      std::make_shared<velora::Quad>(width_, topPanel::ResourceStorageView::HEIGHT, kStripTop);
  strip->setVertexColor(2, kStripBottom);
  strip->setVertexColor(3, kStripBottom);
  strip->setY(STRIP_Y);
  addChild(strip);

  auto line = std::make_shared<velora::Quad>(width_, 1, 0xFFFFFF);
  line->setAlpha(0.3);
  line->setY(STRIP_Y);
  addChild(line);

  auto shadow = std::make_shared<velora::Image>(velora::PictureCache::get("iTopShadow"));
  shadow->setWidth(width_);
  shadow->setHeight(8);
  shadow->setY(STRIP_Y + topPanel::ResourceStorageView::HEIGHT);
  shadow->setTouchable(false);
  addChild(shadow);
}

// Adds the button to the bar itself and returns it so that the caller can attach its tap handler.
// The icon is centred in the square with a margin of (47 - 27) / 2 = 10 on each side.
std::shared_ptr<engine::ui::AnimButton> TopPanel::iconButton(const char* name, double x) {
  auto button = std::make_shared<engine::ui::AnimButton>(clock_, BUTTON_SIZE, BUTTON_SIZE);
  auto icon = std::make_shared<velora::Image>(velora::PictureCache::get(name));
  icon->setWidth(kIconSize);
  icon->setHeight(kIconSize);
  icon->setSmoothing(velora::TextureSmoothing::Trilinear);
  icon->setPosition((BUTTON_SIZE - kIconSize) / 2, (BUTTON_SIZE - kIconSize) / 2);
  button->getLayout().addChild(icon);
  button->setX(x);
  addChild(button);
  return button;
}

// Takes the previous button off the bar first; a null button just leaves the place empty. On a
// running bar onStart is called at once, otherwise start() calls it later, so the two may come in
// either order.
void TopPanel::setBonusButton(std::shared_ptr<velora::DisplayObject> button,
                              std::function<void()> onStart) {
  if (bonusButton_) bonusButton_->removeFromParent();
  bonusButton_ = std::move(button);
  bonusStart_ = std::move(onStart);
  if (!bonusButton_) return;
  bonusButton_->setX(width_ - BONUS_BUTTON_FROM_RIGHT);
  // Above the multiplier area, under the badge.
  addChildAt(bonusButton_, getChildIndex(multiplierArea_.get()) + 1);
  if (started_ && bonusStart_) bonusStart_();
}

// A repeated call does nothing, which keeps the listeners from being attached twice. After a
// stop() the bar can be started again, and the bonus button's start function then runs again too.
void TopPanel::start() {
  if (started_) return;
  started_ = true;
  updateStars();
  // The money shows at once; from here on it follows every fifth frame.
  counter_ = MONEY_REFRESH_FRAMES - 1;
  // The counter stands at 4, so this call raises it to 5 and gets past the check in
  // onEnterFrame().
  onEnterFrame();
  addEventListener(ENTER_FRAME, this, &TopPanel::onEnterFrame);
  stars_.addEventListener(engine::Counter::NUMBER_CHANGED, this, &TopPanel::updateStars);
  informator_.addEventListener(InformatorNames::TIME_FROM_START, this, &TopPanel::onTimeFromStart);
  resources_->onStart();
  if (bonusStart_) bonusStart_();
}

// Leaves the notice timer and the crypto listener alone; those last until the destructor.
void TopPanel::stop() {
  if (!started_) return;
  started_ = false;
  removeEventListener(ENTER_FRAME, this, &TopPanel::onEnterFrame);
  stars_.removeEventListener(engine::Counter::NUMBER_CHANGED, this, &TopPanel::updateStars);
  informator_.removeEventListener(InformatorNames::TIME_FROM_START, this,
                                  &TopPanel::onTimeFromStart);
  resources_->onStop();
}

void TopPanel::onEnterFrame() {
  if (++counter_ < MONEY_REFRESH_FRAMES) return;
  counter_ = 0;
  tfMoney_->setText(
      "$ " + engine::utils::LargeNumbers::getLargeString(money_.getNumber(), "B", true, " "));
  const int length = static_cast<int>(tfMoney_->text().size());
  // The field is centred again only when the number of characters changes, so digits changing
  // within the same length don't shift it sideways.
  if (length != prevLength_) {
    prevLength_ = length;
    tfMoney_->setX((width_ - tfMoney_->width()) / 2 - 10);
  }
}

void TopPanel::updateStars() {
  // Infinity and NaN come out as "0", because converting them to long long has no defined result.
  const double n = stars_.getNumber();
  // Stars are whole; anything else is shown as its whole part.
  tfStars_->setText(std::isfinite(n) ? std::to_string(static_cast<long long>(std::floor(n))) : "0");
  // The text is right-aligned, so its first character moves left as the number grows and the star
  // has to follow. With the field at 222 and the text starting 60 into it, the first character is
  // at 282 and the star's right edge at 278.
  const double firstChar = tfStars_->x() + tfStars_->textBounds().x;
  star_->setX(firstChar - 4 - star_->width());
}

// Saves with the badge on each such event, so the rhythm is set by whatever updates that
// informator value.
void TopPanel::onTimeFromStart() { save(); }

void TopPanel::onSaveTap() {
  if (playSound_) playSound_(BUTTON_SOUND);
  save();
}

// With no app-level storage set, that half counts as stored and the result depends on the game
// store alone. The after-save callback runs before the result is returned, so also before the
// badge.
bool TopPanel::writeStores() {
  // Both stores are always written, the app-level one first.
  const bool appStored = MainVelora::storage ? MainVelora::storage->store() : true;
  // Kept in a variable of its own: inside the && below, this write would be skipped whenever the
  // app-level one failed.
  const bool gameStored = gameStorage_.store();
  if (afterSave_) afterSave_();
  return appStored && gameStored;
}

void TopPanel::save() {
  // Only a save that reached the device shows the badge.
  if (writeStores()) saveAnim_->animate();
}

void TopPanel::saveQuietly() { writeStores(); }

void TopPanel::onSettingsTap() {
  if (playSound_) playSound_(BUTTON_SOUND);
  if (settingsToggle_) settingsToggle_();
}

// Switches between 1 and 5, reading the current value from the informator and not from the label:
// 5 becomes 1, and whatever else is stored becomes 5.
void TopPanel::onMultiplierTap() {
  const double value = informator_.getNumber(InformatorNames::UPGRADES_MULTIPLIER) == 5 ? 1 : 5;
  informator_.changeValue(InformatorNames::UPGRADES_MULTIPLIER, value);
  tfMultiplier_->setText(multiplierText(value));
}

// While a notice is on screen a new one just waits in the centre, and onNoticeTimer() fetches it.
// Of two posted together, the second appears when the first has had its 3 seconds.
void TopPanel::onCryptoNotification() {
  if (notices_->visible()) return;
  showNextCryptoNotice();
}

// Returns false and leaves the panel untouched when nothing is waiting. A notice is removed from
// the centre as it is shown, so the next call moves on to another.
bool TopPanel::showNextCryptoNotice() {
  const auto record = cryptoCentre_.getNotification();
  if (!record) return false;
  cryptoCentre_.removeNotification(record->getId());
  notices_->changeText(record->getText());
  notices_->setVisible(true);
  // The timer runs once per start, so its finished run is cleared before it is started for the
  // next notice.
  noticeTimer_.reset();
  noticeTimer_.start();
  return true;
}

// The panel is hidden only when the queue is empty; otherwise the text changes in place with no
// gap between notices.
void TopPanel::onNoticeTimer() {
  if (!showNextCryptoNotice()) notices_->setVisible(false);
}

}  // namespace gameDisplay
