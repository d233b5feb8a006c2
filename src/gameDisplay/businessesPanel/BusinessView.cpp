/*
 * Draws one business as a row of three columns, picture, production and upgrade, or as a single
 * lock panel while the business is still to be bought. The constructor builds both looks,
 * onStart() subscribes to the business and fills in its figures, and onStop() unsubscribes. In
 * between, a tap is handed to the business, the business sends an event, and the matching update
 * method reads the new value back and redraws its part. Unlocking drops the lock panel for good,
 * so its pointers double as a test of whether it still exists.
 */
#include "gameDisplay/businessesPanel/BusinessView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "TextureStorage.h"
#include "engine/Informator.h"
#include "engine/utils/ColorChanger.h"
#include "engine/utils/Destroyer.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/NumberText.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/Business.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/ResourceIcons.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/Upgrades.h"
#include "gameDisplay/businessesPanel/ResPack.h"
#include "gameDisplay/businessesPanel/other/BoostersLay.h"
#include "gameDisplay/businessesPanel/other/ForMoney.h"
#include "gameDisplay/businessesPanel/other/LevelView.h"
#include "gameDisplay/businessesPanel/other/LockLayer.h"
#include "gameDisplay/businessesPanel/other/MegaUpgradeAnim.h"
#include "gameDisplay/businessesPanel/other/NeedLevelView.h"
#include "gameDisplay/businessesPanel/other/ProgressLine.h"
#include "gameDisplay/businessesPanel/other/SuperUpgradeAnim.h"
#include "gameDisplay/businessesPanel/other/UpgradeAnim.h"
#include "gameDisplay/businessesPanel/other/starTitlePanel/StarTitlePanel.h"
#include "gameDisplay/other/NewResourceView.h"
#include "gameDisplay/other/TouchMeRect.h"
#include "velora/Canvas.h"
#include "velora/Tween.h"

namespace gameDisplay::businessesPanel {

using engine::ui::PressButton;
using engine::ui::PressButtonWithText;
using engine::ui::TouchDispetcher;
using engine::utils::ColorChanger;
using engine::utils::LargeNumbers;
using velora::HAlign;
using velora::TextField;

namespace {

// The title's size, the least it shrinks to, and its gap from the boost badges.
constexpr double TITLE_SIZE = 10, TITLE_MIN_SIZE = 8, HEAD_GAP = 3;
// The room between the level badge of a locked row and its title.
constexpr double LOCK_TITLE_GAP = 4;
// The small print of the row: the bar's figures, the strip's caption, the upgrade column's title.
constexpr double SMALL_SIZE = 8;

// Makes a label that takes no taps, so that a tap on it counts for the area it lies on.
std::shared_ptr<TextField> text(double w, double h, const std::string& s, const char* font,
                                double size, std::uint32_t color, HAlign align = HAlign::Center) {
  auto tf = std::make_shared<TextField>(w, h, s, font, size, color);
  tf->setHAlign(align);
  tf->setTouchable(false);
  return tf;
}

// The worker of the manager line: a head and shoulders.
std::shared_ptr<velora::Sprite> workerIcon() {
  auto s = std::make_shared<velora::Sprite>();
  auto c = std::make_shared<velora::Canvas>();
  c->beginFill(0x363636);
  c->drawCircle(4, 2.6, 2.4);
  c->drawEllipse(4, 8.6, 4, 3.2);
  c->endFill();
  c->beginFill(0xF5F5F5);
  c->drawRectangle(0, 8.8, 8, 4);
  c->endFill();
  s->addChild(c);
  s->setTouchable(false);
  return s;
}

// The warning of a business without a manager: an orange triangle with a mark.
std::shared_ptr<velora::Sprite> warningIcon() {
  auto s = std::make_shared<velora::Sprite>();
  auto c = std::make_shared<velora::Canvas>();
  c->beginFill(0xF39A1E);
  c->drawPolygon({{4.5, 0}, {9, 8.5}, {0, 8.5}});
  c->endFill();
  c->beginFill(0xffffff);
  c->drawRectangle(4, 2.6, 1, 3.4);
  c->drawRectangle(4, 6.6, 1, 1);
  c->endFill();
  s->addChild(c);
  s->setTouchable(false);
  return s;
}

}  // namespace

BusinessView::BusinessView(Business& business, double width, double height, ResPack& pack,
                           RowServices services, engine::Informator& informator, Upgrades& upgrades,
                           bool withTopShadow)
    : business_(business),
      businessId_(business.getId()),
      sizeWidth_(width),
      sizeHeight_(height),
      pack_(pack),
      mainColor_(pack.getMainColor()),
      services_(std::move(services)),
      informator_(informator),
      upgrades_(upgrades),
      withTopShadow_(withTopShadow) {
  // Both looks are built whatever the state, because the unlocked one must be ready when the
  // business is bought. Title, manager, percent and upgrade cost stay blank until onStart() fills
  // them.
  buildUnlockLayout();
  buildLockLayout();
  if (withTopShadow_) {
    shadow_ = std::make_shared<velora::Quad>(sizeWidth_, Main::scaleHDtoCD, 0x000000);
    shadow_->setAlpha(0.08);
    shadow_->setBlendMode(velora::BlendMode::Multiply);
    shadow_->setTouchable(false);
  }
  addChild(business_.isLocked() ? lockLayout_ : unlockLayout_);
  // Added last to lie over the layout. updateLockState() later inserts layouts at index 0 to keep
  // it on top.
  if (shadow_) addChild(shadow_);
}

// Works with or without an earlier onStop(). The business and the upgrades are held by reference
// and keep their own listener lists, so this row has to leave them before it goes. The lock parts
// and the touch hint may be null here, hence the checks.
BusinessView::~BusinessView() {
  business_.removeListenersOf(this);
  upgrades_.removeListenersOf(this);
  auto& clock = Main::juggler();
  if (tfUnlockCost_) clock.removeTweens(tfUnlockCost_.get());
  if (touchMeRect_) touchMeRect_->destroy();
  for (auto* r : {lockTouchDispetcher_.get(), pictureTouch_.get(), middleTouch_.get()})
    if (r) r->destroy();
  if (bUpgrade_) bUpgrade_->removeListenersOf(this);
}

// ---- building ----

void BusinessView::buildUnlockLayout() {
  const double W = sizeWidth_, H = sizeHeight_;
  unlockLayout_ = std::make_shared<velora::Sprite>();

  // Picture column.
  pictureColumn_ = std::make_shared<velora::Sprite>();
  picture_ = std::make_shared<velora::Image>(pack_.getMainPictTexture());
  picture_->setSize(PICTURE_WIDTH, H);
  picture_->setSmoothing(velora::TextureSmoothing::Trilinear);
  // Without a texture the picture becomes a plain block in the business's main colour.
  if (!picture_->texture()) picture_->setColor(mainColor_);
  pictureColumn_->addChild(picture_);
  // The order of adding is the order of drawing: the ordinary upgrade effect lies under the level
  // view, the super and mega effects over it, and the star title on top.
  upgradeAnim_ = std::make_shared<other::UpgradeAnim>(PICTURE_WIDTH, H);
  pictureColumn_->addChild(upgradeAnim_);
  levelView_ = std::make_shared<other::LevelView>(PICTURE_WIDTH);
  levelView_->setY(H - 5 - levelView_->getViewHeight());
  pictureColumn_->addChild(levelView_);
  superUpgradeAnim_ =
      std::make_shared<other::SuperUpgradeAnim>(PICTURE_WIDTH, H, services_.flyStars);
  megaUpgradeAnim_ = std::make_shared<other::MegaUpgradeAnim>(PICTURE_WIDTH, H, services_.flyStars);
  pictureColumn_->addChild(superUpgradeAnim_);
  pictureColumn_->addChild(megaUpgradeAnim_);
  starTitlePanel_ = std::make_shared<other::starTitlePanel::StarTitlePanel>();
  starTitlePanel_->setPosition(
      (PICTURE_WIDTH - other::starTitlePanel::StarTitlePanel::getPanelWidth()) / 2, 7);
  pictureColumn_->addChild(starTitlePanel_);
  unlockLayout_->addChild(pictureColumn_);
  pictureTouch_ = std::make_shared<TouchDispetcher>(picture_.get());
  pictureTouch_->addEventListener(TouchDispetcher::TOUCH, this, &BusinessView::onPictureTouch);

  // Middle area.
  const double mw = W - PICTURE_WIDTH - UPGRADE_COLUMN_WIDTH;
  middle_ = std::make_shared<velora::Sprite>();
  middle_->setX(PICTURE_WIDTH);
  // Covers the whole middle area, so gaps between the labels belong to it too, and
  // middleAreaBounds() measures it.
  middleBack_ = std::make_shared<velora::Quad>(mw, H, 0xF5F5F5);
  middle_->addChild(middleBack_);
  tfTitle_ = text(mw, 12, "", AppFonts::BUSINESS_TITLE_FONT, TITLE_SIZE, mainColor_);
  tfTitle_->setWordWrap(false);  // one line, above the manager line
  tfTitle_->setY(7);
  middle_->addChild(tfTitle_);
  managerIcon_ = workerIcon();
  warningIcon_ = warningIcon();
  tfManager_ = text(20, 11, "", AppFonts::NEW_MAIN_FONT, 10, 0x363636, HAlign::Left);
  // Sizing to the text lets updateManager() use the field's width to centre the icon and name as
  // one group.
  tfManager_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  tfManager_->setY(17);
  middle_->addChild(tfManager_);

  // The bar is 180 wide at most and gives way in narrow rows: a row of 320 gets 150. buildStrip()
  // repeats this formula, and the two must stay equal for the strip to line up with the bar.
  const double b = std::min(180.0, W - 170);
  const double barX = (mw - b) / 2, barY = 29.5, barH = 13.5;
  progressLine_ = std::make_shared<other::ProgressLine>(b, barH, mainColor_);
  progressLine_->setPosition(barX, barY);
  middle_->addChild(progressLine_);
  const double a = 150.0 / 255;
  auto approx = text(b / 2, barH, AppStrings::approximateProfit.toString(), AppFonts::NEW_MAIN_FONT,
                     SMALL_SIZE, 0xffffff, HAlign::Left);
  approx->setPosition(barX + 4, barY);
  approx->setAlpha(a);
  middle_->addChild(approx);
  auto perSec = text(20, barH, "/" + AppStrings::sec.toString(), AppFonts::NEW_MAIN_FONT,
                     SMALL_SIZE, 0xffffff, HAlign::Left);
  perSec->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  // Placed by its measured width, so the automatic sizing has to be switched on first. It ends 4
  // units inside the bar.
  perSec->setPosition(barX + b - 4 - perSec->width(), barY);
  perSec->setAlpha(a);
  middle_->addChild(perSec);
  tfAverage_ = text(b / 2, barH, "", AppFonts::NEW_MAIN_FONT, SMALL_SIZE, 0xffffff, HAlign::Right);
  // The box ends one unit before the suffix and its text is right-aligned, so a growing figure
  // extends to the left.
  tfAverage_->setPosition(perSec->x() - 1 - b / 2, barY);
  // Seven degrees, turned into radians.
  tfAverage_->setSkewX(-7 * std::numbers::pi / 180);
  tfAverage_->setAlpha(a);
  middle_->addChild(tfAverage_);

  auto caption = text(mw, 10, AppStrings::costs.toString() + " / " + AppStrings::profit.toString(),
                      AppFonts::NEW_MAIN_FONT, SMALL_SIZE, 0xB6B6B6);
  // Lower-cased after joining, so both words of the caption are treated alike.
  caption->setText(engine::utils::Utf8Text::toLower(caption->text()));
  caption->setY(barY + barH + 1.5);
  middle_->addChild(caption);
  strip_ = std::make_shared<velora::Sprite>();
  strip_->setPosition(barX, barY + barH + 12);
  strip_->setTouchable(false);
  middle_->addChild(strip_);
  buildStrip();
  unlockLayout_->addChild(middle_);
  middleTouch_ = std::make_shared<TouchDispetcher>(middle_.get());
  middleTouch_->addEventListener(TouchDispetcher::TOUCH, this, &BusinessView::onBusinessTouch);

  // The badges sit over the middle area but take no part in its taps.
  boostersLay_ = std::make_shared<other::BoostersLay>();
  // Anchored at the bar's right end; headRoom() counts the shown badges leftwards from this point.
  boostersLay_->setPosition(PICTURE_WIDTH + barX + b, barY - 20);
  unlockLayout_->addChild(boostersLay_);

  // Upgrade column.
  upgradeColumn_ = std::make_shared<velora::Sprite>();
  upgradeColumn_->setX(W - UPGRADE_COLUMN_WIDTH);
  upgradeColumn_->addChild(std::make_shared<velora::Quad>(UPGRADE_COLUMN_WIDTH, H, 0x303030));
  auto increase = text(UPGRADE_COLUMN_WIDTH - 6, 20, AppStrings::increaseBusiness.toString(),
                       AppFonts::NEW_MAIN_FONT, SMALL_SIZE, 0xffffff);
  increase->setPosition(3, 4);
  increase->setAlpha(0.5);
  increase->setLeading(-2);
  upgradeColumn_->addChild(increase);
  tfPercent_ = text(UPGRADE_COLUMN_WIDTH, 16, "", AppFonts::X_FONT, 13, 0xffffff);
  tfPercent_->setY(23);
  upgradeColumn_->addChild(tfPercent_);
  forUpgradeCost_ = std::make_shared<other::ForMoney>(48, 15);
  forUpgradeCost_->setY(40);
  upgradeColumn_->addChild(forUpgradeCost_);
  // The second colour is the main colour at three quarters of its brightness.
  bUpgrade_ = std::make_shared<PressButtonWithText>(
      Main::juggler(), 55, 25, mainColor_,
      std::vector<std::uint32_t>{ColorChanger::changeBrightness(mainColor_, 0.75)});
  bUpgrade_->changeText(AppStrings::upgrade.toString());
  bUpgrade_->changeTextFormat(9);
  bUpgrade_->setPosition((UPGRADE_COLUMN_WIDTH - 55) / 2, H - 25 - 5);
  bUpgrade_->addEventListener(PressButton::TOUCH, this, &BusinessView::onUpgradeTouch);
  upgradeColumn_->addChild(bUpgrade_);
  unlockLayout_->addChild(upgradeColumn_);
}

// Fills the strip with one cell for each input, an arrow, and a cell for the product. It empties
// the strip and the list of input views first, so a further call would not double them.
void BusinessView::buildStrip() {
  strip_->removeChildren();
  aCostResourcesViews_.clear();
  const double b = std::min(180.0, sizeWidth_ - 170);
  const auto& kinds = business_.getResourcesTypes();
  // Counts at least one input cell, because a business without costs shows a label in that place.
  const int n = std::max<int>(1, static_cast<int>(kinds.size()));
  double margin = n < 3 ? 10 : 0;
  const double gap = n < 3 ? 10 : 5;
  // With one input the cells would be too wide, so a quarter of the strip is left free on each
  // side. At 180 that leaves 90. At 150 it would leave 75, below the least of 80, so the margin
  // drops from 37.5 to 35.
  if (n <= 1) {
    margin = b / 4;
    if (b - 2 * margin < 80) margin = std::max(0.0, (b - 80) / 2);
  }
  // The inputs and the product share what the margins and the arrow's two gaps leave. In a strip
  // of 180, one input gives (180 - 90 - 20) / 2 = 35 for each cell, and three give (180 - 0 - 10)
  // / 4 = 42.5.
  const double cell = (b - 2 * margin - 2 * gap) / (n + 1);
  auto addCell = [&](double x, const std::string& type) {
    auto view = std::make_shared<gameDisplay::other::NewResourceView>(cell, type);
    view->setPosition(x, 0);
    view->setTouchable(false);
    strip_->addChild(view);
    return view;
  };
  double x = margin;
  if (business_.isNoCost()) {
    auto tf = text(cell, 18, AppStrings::noCost.toString(), AppFonts::NEW_MAIN_FONT, SMALL_SIZE,
                   0x4FA72A, HAlign::Right);
    tf->setLeading(-2.5);
    tf->setPosition(x, -2.5);
    strip_->addChild(tf);
    x += cell;
  } else {
    for (const auto& k : kinds) {
      // Kept in the order of the business's resource types, since updateStrip() pairs views and
      // amounts by index.
      aCostResourcesViews_.push_back(addCell(x, k));
      x += cell;
    }
  }
  // The arrow from inputs to output.
  auto arrow = std::make_shared<velora::Canvas>();
  arrow->beginFill(0x9A9A9A);
  arrow->drawPolygon({{0, 4.5}, {5, 4.5}, {5, 2}, {9, 6.5}, {5, 11}, {5, 8.5}, {0, 8.5}});
  arrow->endFill();
  // The arrow is 9 units wide, so taking off 4.5 centres it in the double gap.
  arrow->setPosition(x + gap - 4.5, 0);
  strip_->addChild(arrow);
  x += 2 * gap;
  rvProfit_ = addCell(x, business_.getProfitType());
}

// Builds the panel of a locked business: the needed level on the left, then the title over the
// money price, and the star price to the right of a thin divider. The prices and the level are
// read here once and not refreshed.
void BusinessView::buildLockLayout() {
  const double W = sizeWidth_, H = sizeHeight_;
  lockLayout_ = other::LockLayer::make(W, H);
  // The title and the money price end at this line, and the divider and star price are placed
  // rightwards from it.
  const double edge = W / 2 + 20;
  // The title keeps clear of the level badge at the left: a longer one takes a smaller size.
  const double titleLeft = (PICTURE_WIDTH + other::NeedLevelView::WIDTH) / 2 + LOCK_TITLE_GAP;
  auto title = text(edge - titleLeft, 14, AppStrings::unlockNewBusiness.toString(),
                    AppFonts::UNLOCK_TITLE_FONT, 9.5, 0xffffff, HAlign::Right);
  title->setWordWrap(false);
  title->shrinkToWidth(edge - titleLeft, SMALL_SIZE);
  title->setPosition(titleLeft, 22);
  other::LockLayer::dimTitle(*title);
  lockLayout_->addChild(title);
  tfUnlockCost_ =
      text(180, 22, "$ " + LargeNumbers::convertToLargeString(business_.getUnlockCost()),
           AppFonts::MONEY_AND_STARS_FONT, 15, 0xD1D1D1, HAlign::Right);
  tfUnlockCost_->setPosition(edge - 180, 37);
  // The rest position of the price: the shake in onUnlockTouch() measures from it and returns to
  // it.
  unlockCostPosX_ = tfUnlockCost_->x();
  lockLayout_->addChild(tfUnlockCost_);
  auto sep = std::make_shared<velora::Quad>(1, 34, 0xffffff);
  sep->setAlpha(0.12);
  sep->setPosition(edge + 9, 25);
  lockLayout_->addChild(sep);
  auto starImg = std::make_shared<velora::Image>(TextureStorage::tStar());
  starImg->setSize(20, 20);
  starImg->setPosition(edge + 19, 38);
  lockLayout_->addChild(starImg);
  auto starCost = text(80, 22, LargeNumbers::convertToLargeString(business_.getUnlockStarCost()),
                       AppFonts::MONEY_AND_STARS_FONT, 15, 0xFFC41F, HAlign::Left);
  starCost->setPosition(edge + 43, 37);
  lockLayout_->addChild(starCost);
  auto need = std::make_shared<other::NeedLevelView>(business_.getUnlockLevel());
  need->setPosition((PICTURE_WIDTH - need->getWidth()) / 2, (H - need->getHeight()) / 2);
  lockLayout_->addChild(need);
  lockTouchDispetcher_ = std::make_shared<TouchDispetcher>(lockLayout_.get());
  lockTouchDispetcher_->addEventListener(TouchDispetcher::TOUCH, this,
                                         &BusinessView::onUnlockTouch);
}

// ---- lifecycle ----

void BusinessView::onStart() {
  // A second call would register each listener again.
  if (started_) return;
  started_ = true;
  auto& b = business_;
  b.addEventListener(Business::UNLOCK_AVAILABLE_CHANGED, this, &BusinessView::updateUnlockFlash);
  b.addEventListener(Business::UPGRADE_AVAILABLE_CHANGED, this, &BusinessView::updateUpgradeButton);
  b.addEventListener(Business::PRODUCTION_PERCENT_CHANGED, this,
                     &BusinessView::updateProductionPercent);
  b.addEventListener(Business::UPGRDADE_COST_CHANGED, this, &BusinessView::updateUpgradeCost);
  b.addEventListener(Business::BUSINESS_PERCENT_CHANGED, this,
                     &BusinessView::updateBusinessPercent);
  b.addEventListener(Business::PROFIT_AND_COSTS_CHANGED, this, &BusinessView::updateStrip);
  b.addEventListener(Business::LEVEL_PROGRESS_CHANGED, this, &BusinessView::onLevelProgressChanged);
  b.addEventListener(Business::LEVEL_CHANGED, this, &BusinessView::onLevelChanged);
  b.addEventListener(Business::UNLOCK, this, &BusinessView::onUnlock);
  b.addEventListener(Business::MANAGER_CHANGED, this, &BusinessView::updateManager);
  b.addEventListener(Business::NAME_CHANGED, this, &BusinessView::updateTitle);
  b.addEventListener(Business::TIME_BOOST_CHANGED, this, &BusinessView::onTimeBoostChanged);
  b.addEventListener(Business::PROFIT_BOOST_CHANGED, this, &BusinessView::onProfitBoostChanged);
  b.addEventListener(Business::TIME_CHANGED, this, &BusinessView::onTimeChanged);

  // Events sent while the row was not listening are missed, so the values below are read afresh.
  // The lock state comes first, because it may drop the lock panel, and updateUnlockFlash() tests
  // for that panel's price field.
  updateLockState();
  updateManager();
  updateSeparator();
  updateTitle();
  updateStrip();
  starTitlePanel_->changeStars(b.getStars());
  updateUpgradeButton();
  updateBusinessPercent();
  updateUpgradeCost();
  updateUnlockFlash();
  progressLine_->setProgress(b.getProductionPercent());
  levelView_->setProgress(b.getLevelProgress());
  levelView_->changeLevel(b.getLevel());
  // A locked row does not follow the upgrades; onUnlock() adds this listener when the business is
  // bought.
  if (!b.isLocked()) {
    upgrades_.addEventListener(Upgrades::UPDATE, this, &BusinessView::onUpgradesUpdate);
    listensUpgrades_ = true;
  }
}

void BusinessView::onStop() {
  // Does nothing on a row that was never started or is already stopped.
  if (!started_) return;
  started_ = false;
  business_.removeListenersOf(this);
  upgrades_.removeListenersOf(this);
  listensUpgrades_ = false;
  removeEventListener(ENTER_FRAME, this, &BusinessView::onFlashFrame);
}

// ---- taps ----

void BusinessView::onBusinessTouch() {
  services_.sound(SoundsNames::MAIN_CLICK_SOUND);
  progressLine_->showTouchLight();
  // Has to be read before the tap is passed on, since the tap itself may change the production
  // state.
  const bool wasProducing = business_.isProductionStarted();
  business_.onTouch();
  const velora::Point begin = middleTouch_->getBeginGlobalPoint();
  // Shifts the message 4 units left and 12 up from where the finger went down, so that the finger
  // does not cover it.
  const velora::Point at{begin.x - 4, begin.y - 12};
  const std::uint32_t color = ColorChanger::changeBrightness(mainColor_, 0.9);
  if (!services_.showPopUp) return;
  // Production running before or after the tap counts as success, and the message shows the
  // CLICK_TIME figure. That includes a tap which has just started a cycle. If nothing ran before
  // and nothing runs now, the message tells of missing resources.
  if (wasProducing || business_.isProductionStarted()) {
    services_.showPopUp(
        "-" + engine::utils::numberText(informator_.getNumber(InformatorNames::CLICK_TIME)) + " " +
            AppStrings::sec.toString(),
        at, 15, color);
  } else {
    services_.showPopUp(AppStrings::notEnoughResources.toString(), at, 11, color);
  }
}

void BusinessView::onPictureTouch() {
  if (services_.openBusinessCard) services_.openBusinessCard(business_);
  services_.sound(SoundsNames::MAIN_CLICK_SOUND);
  // The hint has done its work once the picture is tapped, and showTouchMe() will not make
  // another.
  removeTouchMe();
}

void BusinessView::onUpgradeTouch() {
  services_.sound(SoundsNames::MAIN_CLICK_SOUND);
  business_.onUpgradeTouch();
}

// Tries to buy the business. If it stays locked, the price jerks to the left and slides back as a
// refusal.
void BusinessView::onUnlockTouch() {
  business_.onUnlockTouch();
  // A successful purchase has already destroyed the lock layer.
  if (!business_.isLocked() || !tfUnlockCost_ || !lockLayout_) return;
  // Taps during the shake push the price further from where it is now, but not once it is a full
  // SHAKE_DISTANCE away. With a distance of 10, a tap at 4 units out aims for 14, and a tap at 14
  // out is ignored.
  if (unlockCostPosX_ - tfUnlockCost_->x() >= SHAKE_DISTANCE) return;
  auto& clock = Main::juggler();
  // Removes the earlier shake so that two tweens do not pull the same x in different directions.
  clock.removeTweens(tfUnlockCost_.get());
  // The callback holds the field weakly and the rest position by value. It can therefore run after
  // the field or the row is gone, and then does nothing.
  std::weak_ptr<TextField> weak = tfUnlockCost_;
  const double rest = unlockCostPosX_;
  clock.tween(tfUnlockCost_, 0.25, velora::Transitions::easeOut)
      ->animate(velora::TweenProperty::X, tfUnlockCost_->x() - SHAKE_DISTANCE)
      .onComplete([weak, rest] {
        if (auto tf = weak.lock())
          Main::juggler()
              .tween(tf, 0.25, velora::Transitions::easeIn)
              ->animate(velora::TweenProperty::X, rest);
      });
}

// ---- the business's events ----

void BusinessView::updateLockState() {
  // While locked, swaps the lock panel in if it is not there yet. Repeated calls change nothing.
  if (business_.isLocked()) {
    if (unlockLayout_->parent()) removeChild(unlockLayout_.get());
    if (lockLayout_ && !lockLayout_->parent()) addChildAt(lockLayout_, 0);
    return;
  }
  // Runs once, at the first call after the business is unlocked. The tap dispatcher, the tweens
  // and the flash all refer to the panel or its price, so they are ended before the panel is
  // destroyed.
  if (lockLayout_) {
    lockTouchDispetcher_->destroy();
    lockTouchDispetcher_.reset();
    Main::juggler().removeTweens(tfUnlockCost_.get());
    removeEventListener(ENTER_FRAME, this, &BusinessView::onFlashFrame);
    isPlayFlash_ = false;
    // The star texture is shared: nothing of the layer's pictures is freed.
    engine::utils::Destroyer::destroySprite(lockLayout_.get(), false);
    // Cleared pointers tell the flash, the shake and later calls here that the panel is gone.
    lockLayout_.reset();
    tfUnlockCost_.reset();
  }
  // Index 0 puts the layout under the top shadow.
  if (!unlockLayout_->parent()) addChildAt(unlockLayout_, 0);
}

// Gives the width free for the title and manager lines, measured from the left edge of the middle
// area. Without badges that is the whole area. With the badges anchored 200 units into the area
// and 30 wide, it is 200 - 30 - 3 = 167.
double BusinessView::headRoom() const {
  const double mw = sizeWidth_ - PICTURE_WIDTH - UPGRADE_COLUMN_WIDTH;
  const double badges = boostersLay_->shownWidth();
  if (badges == 0) return mw;
  return std::min(mw, boostersLay_->x() - PICTURE_WIDTH - badges - HEAD_GAP);
}

// Both lines are centred in the room beside the badges, so both must be laid out again when a
// badge comes or goes.
void BusinessView::updateHead() {
  updateTitle();
  updateManager();
}

void BusinessView::updateManager() {
  // Centred in the room the boost badges leave, like the title above it.
  const double mw = headRoom();
  const bool has = business_.getManager() != nullptr;
  // The text is set before anything is measured, because the field's width follows it.
  tfManager_->setText(has ? business_.getManagerName() : AppStrings::notAppointed.toString());
  auto& icon = has ? managerIcon_ : warningIcon_;
  auto& other = has ? warningIcon_ : managerIcon_;
  // Only one of the two icons is in the middle area at a time; the other is kept for the next
  // change of manager.
  if (other->parent()) other->removeFromParent();
  if (!icon->parent()) middle_->addChild(icon);
  const double iconW = has ? 8 : 9;
  // With a manager and a name 40 wide the group is 8 + 3 + 40 = 51. In a room of 151 the icon goes
  // to 50 and the name to 61.
  const double total = iconW + 3 + tfManager_->width();
  icon->setPosition((mw - total) / 2, tfManager_->y() + 1.5);
  tfManager_->setX(icon->x() + iconW + 3);
}

void BusinessView::updateSeparator() {
  if (!shadow_) return;
  // The line spans the whole row over the lock panel, but starts after the picture once the
  // business is unlocked.
  const double x = business_.isLocked() ? 0 : PICTURE_WIDTH;
  shadow_->setX(x);
  shadow_->setSize(sizeWidth_ - x, Main::scaleHDtoCD);
}

void BusinessView::updateTitle() {
  // While boosts run the title is centred in the room left of their badges, and a long name
  // takes a smaller size rather than running under them.
  const double room = headRoom();
  // Undoes the squeeze, width and size left by an earlier name. Without this a short name would
  // inherit the narrow look of a long one.
  tfTitle_->setScaleX(1);
  tfTitle_->setWidth(room);
  tfTitle_->setFontSize(TITLE_SIZE);
  tfTitle_->setText(engine::utils::Utf8Text::toUpper(business_.getName()));
  tfTitle_->shrinkToWidth(room, TITLE_MIN_SIZE);
  // A name given by the player can be too long even at the least size: it is squeezed.
  const double inked = tfTitle_->textBounds().width;
  // The field is widened to hold the whole name and then scaled back to the room. A name of 150 in
  // a room of 120 gets a scale of 0.8 and fills exactly 120.
  if (inked > room) {
    tfTitle_->setWidth(inked);
    tfTitle_->setScaleX(room / inked);
  }
}

void BusinessView::updateStrip() {
  // Pairs amounts with the views by position and stops at the shorter list. With no inputs there
  // are no views, and only the product and the average are written.
  const auto& amounts = business_.getResources();
  // The inputs are rounded first; the product shows as the number formatting writes it.
  for (std::size_t i = 0; i < aCostResourcesViews_.size() && i < amounts.size(); ++i)
    aCostResourcesViews_[i]->changeNum(std::floor(amounts[i] + 0.5));
  rvProfit_->changeNum(business_.getProfit());
  updateAverage();
}

void BusinessView::updateAverage() {
  tfAverage_->setText("$ " + LargeNumbers::getLargeString(business_.getAverageDollarProfit()));
}

void BusinessView::updateUpgradeButton() {
  if (business_.isUpgradeAvailable())
    bUpgrade_->unlock();
  else
    bUpgrade_->lock();
}

void BusinessView::updateBusinessPercent() {
  tfPercent_->setText("+" + engine::utils::numberText(business_.getBusinessPercent()) + "%");
}

void BusinessView::updateUpgradeCost() {
  forUpgradeCost_->changeNum(business_.getUpgradeCost());
  // The width changes with the number of digits, so the price is centred again after each change.
  forUpgradeCost_->setX((UPGRADE_COLUMN_WIDTH - forUpgradeCost_->contentWidth()) / 2);
}

void BusinessView::updateUnlockFlash() {
  // Flashes only for a locked business that can be bought now, and only while the price field
  // exists.
  const bool on = business_.isLocked() && business_.isUnlockAvailable() && tfUnlockCost_;
  // An unchanged state returns early, which keeps the frame listener from being added twice.
  if (on == isPlayFlash_) return;
  isPlayFlash_ = on;
  flashCounter_ = 0;
  if (on) {
    addEventListener(ENTER_FRAME, this, &BusinessView::onFlashFrame);
  } else {
    removeEventListener(ENTER_FRAME, this, &BusinessView::onFlashFrame);
    // The flash may stop in its dim half, so the price is set back to full strength.
    if (tfUnlockCost_) tfUnlockCost_->setAlpha(1);
  }
}

void BusinessView::onFlashFrame() {
  // Counts frames and acts on every FLASH_FRAMES-th one, switching the price between full and half
  // strength.
  if (!tfUnlockCost_ || ++flashCounter_ < FLASH_FRAMES) return;
  flashCounter_ = 0;
  tfUnlockCost_->setAlpha(tfUnlockCost_->alpha() < 1 ? 1 : 0.5);
}

void BusinessView::updateProductionPercent() {
  // At light speed the bar stays full, and single cycle steps are not drawn.
  if (lightSpeedAchived_) return;
  progressLine_->setProgress(business_.getProductionPercent());
}

void BusinessView::onLevelProgressChanged() {
  levelView_->setProgress(business_.getLevelProgress());
  upgradeAnim_->animate();
}

void BusinessView::onLevelChanged() {
  // The two kinds of level-up have their own effect and sound. A super upgrade passes its star
  // prize to the effect, while any other type first sets the title to five stars. In both cases
  // the title ends with the business's real star count.
  if (business_.getLastUpgradeType() == Business::SUPER_UPGRADE_TYPE) {
    superUpgradeAnim_->play(business_.getStarPrizeForSuper(), 5);
    services_.sound(SoundsNames::BUSINESS_SUPER_UPGRADE);
  } else {
    starTitlePanel_->changeStars(5);
    megaUpgradeAnim_->play(10);
    services_.sound(SoundsNames::BUSINESS_MEGA_UPGRADE);
  }
  levelView_->changeLevel(business_.getLevel());
  starTitlePanel_->changeStars(business_.getStars());
}

void BusinessView::onUnlock() {
  // onStart() may have added this listener already, and the flag prevents a second one.
  if (!listensUpgrades_) {
    upgrades_.addEventListener(Upgrades::UPDATE, this, &BusinessView::onUpgradesUpdate);
    listensUpgrades_ = true;
  }
  services_.sound(SoundsNames::CASH_REGISTER);
  // Comes first, to replace the lock panel with the working row. The calls after it then read the
  // unlocked state and bring the separator, strip and button up to date.
  updateLockState();
  updateSeparator();
  updateStrip();
  updateUpgradeButton();
}

void BusinessView::onTimeChanged() {
  const double t = business_.getTime();
  // Enters light speed strictly below the limit and leaves it strictly above. A time equal to
  // LIGHT_SPEED_TIME keeps the present mode.
  if (!lightSpeedAchived_ && t < LIGHT_SPEED_TIME) {
    lightSpeedAchived_ = true;
    progressLine_->setProgress(100);
    progressLine_->showLight();
  } else if (lightSpeedAchived_ && t > LIGHT_SPEED_TIME) {
    lightSpeedAchived_ = false;
    progressLine_->hideLight();
  }
  // Refreshed whether or not the mode changed, because the average is a figure per second.
  updateAverage();
}

void BusinessView::onTimeBoostChanged() {
  if (business_.isTimeBoost())
    boostersLay_->showTimeBooster();
  else
    boostersLay_->hideTimeBooster();
  // Must follow the show or hide call, since headRoom() measures the badges shown at that moment.
  updateHead();
}

void BusinessView::onProfitBoostChanged() {
  if (business_.isProfitBoost())
    boostersLay_->showProfitBooster();
  else
    boostersLay_->hideProfitBooster();
  updateHead();
}

void BusinessView::onUpgradesUpdate() {
  levelView_->changeAvailUpgr(upgrades_.isPurchaseAvailable(businessId_));
}

// ---- touch hint ----

void BusinessView::showTouchMe() {
  // The flag outlives the hint, so a row shows it once at most, even after removeTouchMe().
  if (touchMeMade_) return;
  touchMeMade_ = true;
  touchMeRect_ = std::make_shared<gameDisplay::other::TouchMeRect>(PICTURE_WIDTH, sizeHeight_);
  // The picture under it still takes the tap that opens the business card.
  touchMeRect_->setTouchable(false);
  pictureColumn_->addChild(touchMeRect_);
  touchMeRect_->play();
}

void BusinessView::removeTouchMe() {
  if (!touchMeRect_) return;
  touchMeRect_->destroy();
  touchMeRect_.reset();
}

// ---- looks ----

std::vector<std::string> BusinessView::stripTexts() const {
  // Lists the inputs in strip order and the product last; the label shown for a business without
  // costs is left out.
  std::vector<std::string> out;
  for (const auto& v : aCostResourcesViews_) out.push_back(v->getText().text());
  out.push_back(rvProfit_->getText().text());
  return out;
}

velora::Rect BusinessView::middleAreaBounds() const { return middleBack_->getBounds(nullptr); }

velora::Rect BusinessView::pictureBounds() const { return picture_->getBounds(nullptr); }

}  // namespace gameDisplay::businessesPanel
