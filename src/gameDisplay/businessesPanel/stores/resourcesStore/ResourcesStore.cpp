/*
 * Runs a shop that takes goods from the stock on each timer tick and turns them into money at a
 * price the player sets with a slider. Base costs and amounts feed updateValuesWPP(), which
 * derives the values at the current percent; updateUpgradeCost() and updateTiles() then show them.
 * Whatever changes the amounts or the percent must run these three, the first one first.
 * setDataArray() only stores what it loads, so onStart() has to follow it to bring the row, the
 * lock layer and the timer into line.
 */
#include "gameDisplay/businessesPanel/stores/resourcesStore/ResourcesStore.h"

#include <algorithm>
#include <cmath>

#include "AppFonts.h"
#include "AppSettings.h"
#include "AppStrings.h"
#include "Main.h"
#include "TextureStorage.h"
#include "engine/Counter.h"
#include "engine/storageSystem/SavedNumbers.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/ui/PressButtonWithText.h"
#include "engine/ui/TouchDispetcher.h"
#include "engine/utils/Destroyer.h"
#include "engine/utils/FiniteAmounts.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/ResourceCosts.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/businessesPanel/other/LockLayer.h"
#include "gameDisplay/businessesPanel/stores/resourcesStore/PriceCoefPanel.h"
#include "gameDisplay/businessesPanel/stores/resourcesStore/ResourceRect.h"
#include "velora/Image.h"
#include "velora/PictureCache.h"
#include "velora/Random.h"
#include "velora/Tween.h"
#include "velora/Velora.h"

namespace gameDisplay::businessesPanel::stores::resourcesStore {

using engine::ui::PressButton;
using engine::ui::PressButtonWithText;
using engine::ui::TouchDispetcher;
using engine::utils::finiteProduct;
using engine::utils::finiteSum;
using engine::utils::LargeNumbers;
using platform::StoreList;
using platform::StoreValue;
using velora::HAlign;
using velora::TextField;

namespace {

constexpr double BOX_WIDTH = 61;
constexpr double BOX_HEIGHT = 77;
constexpr double POP_UP_SECONDS = 1.5;

std::shared_ptr<TextField> text(double w, double h, const std::string& s, const char* font,
                                double size, std::uint32_t color, HAlign align = HAlign::Center) {
  auto tf = std::make_shared<TextField>(w, h, s, font, size, color);
  tf->setHAlign(align);
  tf->setTouchable(false);
  return tf;
}

std::string money(double x) { return LargeNumbers::getLargeString(x, "K", false); }

// A band of the decoration: a vertical gradient from top to bottom.
std::shared_ptr<velora::Quad> gradient(double w, double h, std::uint32_t top,
                                       std::uint32_t bottom) {
  // The quad starts in the top colour at all four corners; 2 and 3 are the lower ones.
  auto q = std::make_shared<velora::Quad>(w, h, top);
  q->setVertexColor(2, bottom);
  q->setVertexColor(3, bottom);
  return q;
}

std::shared_ptr<velora::Image> picture(std::shared_ptr<velora::Texture> t) {
  auto img = std::make_shared<velora::Image>(std::move(t));
  img->setScale(Main::scaleHDtoCD);
  img->setSmoothing(velora::TextureSmoothing::Trilinear);
  img->setTouchable(false);
  return img;
}

}  // namespace

ResourcesStore::ResourcesStore(std::string id, double width, std::vector<std::string> resourceTypes,
                               double S, engine::Counter& money, ResourceStorage& stock,
                               int unlockStarCost, engine::Counter& stars, std::uint32_t popUpColor,
                               double popUpAlpha, std::uint32_t bandColor, std::uint32_t boxColor)
    : id_(std::move(id)),
      width_(width),
      aResources_(std::move(resourceTypes)),
      unlockStarCost_(unlockStarCost),
      popUpColor_(popUpColor),
      bandColor_(bandColor),
      boxColor_(boxColor),
      plusTextAlpha_(popUpAlpha),
      money_(money),
      stars_(stars),
      stock_(stock) {
  const double n = static_cast<double>(aResources_.size());
  for (const auto& type : aResources_) {
    const double value = ResourceCosts::getCost(type);
    aResourcesCosts_.push_back(value);
    // Shares S equally by worth, not by count. With S = 100 and goods costing 5 and 10, each gets
    // 50: 10 units of the first and 5 of the second. This needs costs above 0; an empty list skips
    // the loop and its division.
    aResourcesNums_.push_back(S / n / value);
  }
  // Must come before buildRow(), which reads the values at the current percent for the takings and
  // the tiles.
  updateValuesWPP();
  // Also works out the takings and the upgrade cost.
  buildRow();
  // Only wired here. The timer starts in onStart() or on unlocking, so a locked shop sells
  // nothing.
  timer_.addEventListener(velora::Timer::TIMER, this, &ResourcesStore::onTimer);
  // A fixed pool for the pop-ups, made without a parent; showPopUpText() takes a free one and adds
  // it to the row while it is shown.
  for (auto& tf : aPlusTexts_) {
    tf = text(45, 13, "+", AppFonts::NEW_MAIN_FONT, 11, popUpColor_, HAlign::Left);
    tf->setWordWrap(false);
  }
}

ResourcesStore::~ResourcesStore() {
  timer_.stop();
  timer_.removeListenersOf(this);
  // The clock is asked for only while Velora runs or an animation clock is set, so a store
  // destroyed after both are gone skips it.
  if (velora::Velora::current() || Main::animClock) {
    auto& clock = Main::juggler();
    // The pop-up handlers hold this store and raw field pointers, so none may run after the
    // destructor.
    for (auto& tf : aPlusTexts_) clock.removeTweens(tf.get());
  }
  if (lockTouch_) lockTouch_->destroy();
  if (bUpgrade_) bUpgrade_->removeListenersOf(this);
  if (priceCoefPanel_) priceCoefPanel_->removeListenersOf(this);
}

void ResourcesStore::setOptions(std::function<void(const std::string&)> playSound) {
  // May be left unset or empty: playSound() then does nothing.
  playSound_ = std::move(playSound);
}

// ---- building ----

void ResourcesStore::buildRow() {
  const double W = width_, H = HEIGHT;
  auto band = std::make_shared<velora::Quad>(BAND_WIDTH, H, bandColor_);
  band->setX(W - BAND_WIDTH);
  band->setAlpha(0.75);
  addChild(band);

  // The takings per second, in the sky over the shop.
  auto caption = text(120, 10, engine::utils::Utf8Text::toLower(AppStrings::profit.toString()),
                      AppFonts::NEW_MAIN_FONT, 7.5, 0xffffff, HAlign::Left);
  caption->setPosition(9, 5);
  caption->setAlpha(0.5);
  addChild(caption);
  tfProfit_ = text(40, 16, "", AppFonts::MONEY_AND_STARS_FONT, 14, 0xffffff, HAlign::Left);
  tfProfit_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  tfProfit_->setWordWrap(false);
  tfProfit_->setPosition(9, 14);
  addChild(tfProfit_);
  perSec_ = text(40, 16, "/ " + AppStrings::sec.toString(), AppFonts::NEW_MAIN_FONT, 7.5, 0xffffff,
                 HAlign::Left);
  perSec_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  perSec_->setAlpha(0.5);
  // Only y is set: x depends on the width of the takings, and updateUpgradeCost() sets it after
  // each change of that text.
  perSec_->setY(16);
  addChild(perSec_);

  // The upgrade box, centred in the last 70 units.
  const double boxX = W - 70 + (70 - BOX_WIDTH) / 2, boxY = H - 7 - BOX_HEIGHT;
  auto box = std::make_shared<velora::Sprite>();
  box->setPosition(boxX, boxY);
  auto back = std::make_shared<engine::ui::CanvasExtended>();
  back->beginFill(boxColor_, 211.0 / 255);
  if (AppSettings::isLite)
    back->drawRectangle(0, 0, BOX_WIDTH, BOX_HEIGHT);
  else
    back->drawRoundRectangle(0, 0, BOX_WIDTH, BOX_HEIGHT, 2);
  back->endFill();
  back->setTouchable(false);
  box->addChild(back);
  auto increase = text(BOX_WIDTH, 18, AppStrings::increaseSalesBy.toString(),
                       AppFonts::NEW_MAIN_FONT, 6.5, 0xffffff);
  increase->setLeading(-2);
  increase->setAlpha(137.0 / 255);
  increase->setY(3);
  box->addChild(increase);
  // A fixed label, not worked out from UPGRADE_PERCENT: the two have to be changed together.
  auto plus = text(BOX_WIDTH, 16, "+25%", AppFonts::PLUS_PERCENT_NUM_FONT, 13, 0xffffff);
  plus->setY(20);
  box->addChild(plus);
  tfUpgradeCost_ = text(BOX_WIDTH - 2, 11, "", AppFonts::NEW_MAIN_FONT, 7, 0xFFC41F);
  tfUpgradeCost_->setWordWrap(false);
  tfUpgradeCost_->setPosition(1, 37);
  box->addChild(tfUpgradeCost_);
  bUpgrade_ = std::make_shared<PressButtonWithText>(Main::juggler(), 51, 20, 0xFFA248,
                                                    std::vector<std::uint32_t>{0xD97A1E});
  bUpgrade_->changeText(AppStrings::upgrade.toString());
  bUpgrade_->changeTextFormat(8);
  bUpgrade_->setPosition((BOX_WIDTH - 51) / 2, BOX_HEIGHT - 20 - 7);
  bUpgrade_->addEventListener(PressButton::TOUCH, this, &ResourcesStore::onUpgrade);
  box->addChild(bUpgrade_);
  addChild(box);

  // One tile per good, left of the box, stacked downwards.
  double tileX = boxX;
  for (std::size_t i = 0; i < aResources_.size(); ++i) {
    auto tile = std::make_shared<ResourceRect>(aResources_[i], boxColor_);
    // With W = 300 the box starts at 230 + 4.5 = 234.5 and the tiles at 234.5 - 5 - 54 = 175.5.
    // The last value also places the slider; without goods it stays at the box's left edge.
    tileX = boxX - 5 - tile->getWidth();
    tile->setPosition(tileX, boxY + static_cast<double>(i) * (ResourceRect::HEIGHT + 5));
    aResourceRects_.push_back(tile);
    addChild(tile);
  }

  // 120 is the tile, the gap and the box together (54 + 5 + 61), so the slider spans them exactly.
  priceCoefPanel_ = std::make_shared<PriceCoefPanel>(120);
  priceCoefPanel_->setPosition(tileX, boxY - 11);
  priceCoefPanel_->addEventListener(PriceCoefPanel::CHANGED, this,
                                    &ResourcesStore::onPricePercentChanged);
  addChild(priceCoefPanel_);

  // The cost, takings and tile texts have held no real values until now.
  updateUpgradeCost();
  updateTiles();
}

void ResourcesStore::addDecoration(const Decoration& d) {
  const double W = width_, H = HEIGHT;
  // The bands take the touches that scroll the list; the pictures on them take none.
  decoration_ = std::make_shared<velora::Sprite>();
  decoration_->addChild(gradient(W, 100, d.skyTop, d.skyBottom));
  auto ground = gradient(W, 50, d.groundTop, d.groundBottom);
  ground->setY(H - 50);
  decoration_->addChild(ground);

  auto lamp = TextureStorage::tLamppost();
  for (double x : {11.0, 155.0}) {
    auto img = picture(lamp);
    // Placed by its lower edge, so a lamp of any height stands 2 units above the row's bottom.
    img->setPosition(x, H - 2 - img->quadHeight() * Main::scaleHDtoCD);
    decoration_->addChild(img);
  }

  // The building: its own picture, drawn at half the pixels in low-graphics mode.
  std::shared_ptr<velora::Texture> shopTexture;
  if (!d.picture.empty()) {
    velora::Velora* running = velora::Velora::current();
    // Without a running Velora there is no screen density to ask for, so 2 pixels a unit are used.
    double ppu = running ? running->pixelsPerUnit() : 2;
    if (AppSettings::isLite) ppu /= 2;
    shopTexture = velora::PictureCache::get(d.picture, Main::scaleHDtoCD, ppu);
  }
  auto shop = std::make_shared<velora::Image>(shopTexture);
  shop->setSmoothing(velora::TextureSmoothing::Trilinear);
  shop->setTouchable(false);
  // Without a picture the image keeps its width but gets no height, which leaves the layout below
  // unchanged and shows nothing.
  if (!shopTexture) shop->setSize(SHOP_PICTURE_SIZE * Main::scaleHDtoCD, 0);
  const double shopW = SHOP_PICTURE_SIZE * Main::scaleHDtoCD;
  shop->setPosition(SHOP_X, H - 3 - shop->quadHeight());
  decoration_->addChild(shop);
  shopPicture_ = shop;

  // The sign on the front of the building.
  const double signW = shopW * 0.72;
  auto title = text(signW, 12, d.title, AppFonts::BUSINESS_TITLE_FONT, 8.5, d.titleColor,
                    d.titleRight ? HAlign::Right : HAlign::Center);
  title->setWordWrap(false);
  // A right-hand sign ends at 94 % of the building's width; the other kind is centred on it. The
  // height comes from SHOP_PICTURE_SIZE and not from the loaded picture, so the sign stays in
  // place without one.
  title->setPosition(d.titleRight ? SHOP_X + shopW * 0.94 - signW : SHOP_X + (shopW - signW) / 2,
                     H - 3 - SHOP_PICTURE_SIZE * Main::scaleHDtoCD + SIGN_Y * Main::scaleHDtoCD);
  decoration_->addChild(title);
  tfTitle_ = title;

  auto parking = picture(TextureStorage::tParking());
  parking->setPosition(SHOP_X + shopW - 4, H - 1 - parking->quadHeight() * Main::scaleHDtoCD);
  decoration_->addChild(parking);

  // Index 0 puts the scenery behind the row, which the constructor has already filled.
  addChildAt(decoration_, 0);
}

void ResourcesStore::buildLockLayer() {
  // onStart() may run again while the shop is locked; a second layer would lie over the first.
  if (lockLayer_) return;
  const double W = width_, H = HEIGHT;
  lockLayer_ = other::LockLayer::make(W, H);
  auto title = text(W - 20, 16, AppStrings::unlockShoppingCenter.toString(),
                    AppFonts::UNLOCK_TITLE_FONT, 11, 0xffffff);
  title->setPosition(10, H / 2 - 24);
  other::LockLayer::dimTitle(*title);
  lockLayer_->addChild(title);

  auto star = std::make_shared<velora::Image>(TextureStorage::tStar());
  const double starScale = Main::scaleFHDtoCD * 0.8;
  star->setScale(starScale);
  star->setTouchable(false);
  auto price = text(40, 22, std::to_string(unlockStarCost_), AppFonts::MONEY_AND_STARS_FONT, 15,
                    0xFFC41F, HAlign::Left);
  price->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  const double starW = star->quadWidth() * starScale, starH = star->quadHeight() * starScale;
  // The star and its number are centred as one pair. With W = 300, a star 20 wide and a number 30
  // wide, the pair is 54, so the star starts at 123 and the number at 147.
  const double gap = 4, pair = starW + gap + price->width();
  const double rowY = H / 2 + 2;
  star->setPosition((W - pair) / 2, rowY + (22 - starH) / 2);
  price->setPosition(star->x() + starW + gap, rowY);
  lockLayer_->addChild(star);
  lockLayer_->addChild(price);

  lockTouch_ = std::make_shared<TouchDispetcher>(lockLayer_.get());
  lockTouch_->addEventListener(TouchDispetcher::TOUCH, this, &ResourcesStore::onUnlockTouch);
  // Added last, so it lies above the row built earlier.
  addChild(lockLayer_);
}

void ResourcesStore::destroyLockLayer() {
  if (!lockLayer_) return;
  if (lockTouch_) {
    // The dispatcher was given the layer's raw pointer, so it goes before the layer does.
    lockTouch_->destroy();
    lockTouch_.reset();
  }
  // The star picture is shared: nothing of the layer's textures is freed.
  engine::utils::Destroyer::destroySprite(lockLayer_.get(), false);
  lockLayer_.reset();
}

// ---- lifecycle and saving ----

void ResourcesStore::onStart() {
  // setPercent() sends no CHANGED, so the values that hang on the percent are worked out by hand
  // in the next calls.
  priceCoefPanel_->setPercent(pricePercent_);
  updateValuesWPP();
  updateUpgradeCost();
  updateTiles();
  if (isLocked_) {
    buildLockLayer();
  } else {
    destroyLockLayer();
    timer_.start();
  }
}

StoreValue ResourcesStore::getDataArray() const {
  // Only the base amounts are saved. The costs come from ResourceCosts and the values at the
  // current percent are derived again, so neither can disagree with the record.
  StoreList nums;
  for (double n : aResourcesNums_) nums.emplace_back(n);
  // The order is the format: version, amounts, lock flag, percent. setDataArray() reads by these
  // positions, so a new element belongs at the end or needs a new version.
  return StoreValue(StoreList{StoreValue(DATA_VERSION), StoreValue(std::move(nums)),
                              StoreValue(isLocked_), StoreValue(pricePercent_)});
}

void ResourcesStore::setDataArray(const StoreValue& array) {
  const StoreList* list = array.list();
  // Anything but a list leaves the store as it was built.
  if (!list) return;
  const auto at = [&](std::size_t i) -> const StoreValue* {
    return i < list->size() ? &(*list)[i] : nullptr;
  };
  const StoreValue* tag = at(0);
  if (!(tag && tag->string() && *tag->string() == DATA_VERSION)) {
    // The older form: only its lock flag is read; an absent flag reads as false.
    const StoreValue* flag = at(1);
    isLocked_ = flag && flag->boolean() && *flag->boolean();
    // The amounts and the percent keep their present values in this case.
    return;
  }
  // A damaged element keeps its value: a count that is no finite, non-negative number would
  // sell goods for nothing or add them to the stock.
  if (const StoreValue* nums = at(1);
      nums && nums->list() && nums->list()->size() == aResourcesNums_.size()) {
    // Read aside and taken over only when complete: a single bad number leaves all the amounts
    // alone, since skipping it would shift the later ones to the wrong goods.
    std::vector<double> read;
    for (std::size_t i = 0; i < nums->list()->size(); ++i)
      if (const double* d = engine::storageSystem::amountAt(*nums->list(), i)) read.push_back(*d);
    if (read.size() == aResourcesNums_.size()) aResourcesNums_ = std::move(read);
  }
  if (const StoreValue* flag = at(2); flag && flag->boolean()) isLocked_ = *flag->boolean();
  // A price past 100 % is brought down to the most the panel sets; one below 0 is damage.
  if (const double* p = engine::storageSystem::numberAt(*list, 3);
      p && engine::storageSystem::accepted(std::isfinite(*p))) {
    engine::storageSystem::accepted(*p >= 0);
    // A saved 130 becomes 100 and -5 becomes 0. Past 100 the squared factor in updateValuesWPP()
    // would make the amounts grow again.
    pricePercent_ = std::clamp(*p, 0.0, 100.0);
  }
}

// ---- values ----

void ResourcesStore::updateValuesWPP() {
  const double p = pricePercent_;
  aResourcesCostsWPP_.assign(aResources_.size(), 0);
  aResourcesNumsWPP_.assign(aResources_.size(), 0);
  for (std::size_t i = 0; i < aResources_.size(); ++i) {
    // The price rises in a straight line with the percent: a good costing 8 sells for 12 at 50 %
    // and for 16 at 100 %.
    aResourcesCostsWPP_[i] = aResourcesCosts_[i] * (1 + p / 100);
    const double k = (100 - p) / 10;
    // The amount falls with the square of what is left to 100 %. At 0 % k is 10 and all of it
    // sells; at 50 % k is 5 and 25 / 100 leaves a quarter; at 100 % nothing sells. Takings at 50 %
    // are thus 1.5 * 0.25 = 0.375 of the base, but each unit brings more.
    aResourcesNumsWPP_[i] = aResourcesNums_[i] * (k * k) / 100;
  }
}

void ResourcesStore::updateUpgradeCost() {
  // Both sums start afresh on each call: one at base prices for the upgrade cost, one at the
  // current percent for the takings shown.
  profitInSec_ = 0;
  profitInSecWPP_ = 0;
  for (std::size_t i = 0; i < aResources_.size(); ++i) {
    profitInSec_ = finiteSum(profitInSec_, finiteProduct(aResourcesCosts_[i], aResourcesNums_[i]));
    profitInSecWPP_ =
        finiteSum(profitInSecWPP_, finiteProduct(aResourcesCostsWPP_[i], aResourcesNumsWPP_[i]));
  }
  // Based on the takings at 0 %, so moving the slider does not make an upgrade cheaper.
  upgradeCost_ = finiteProduct(TIME_FOR_UPGRADE_COST, profitInSec_);
  tfUpgradeCost_->setText(AppStrings::forText.toString() + " $ " + money(upgradeCost_));
  tfProfit_->setText("$ " + money(profitInSecWPP_));
  // The field sizes itself to its text, so its width is right only after setText().
  perSec_->setX(tfProfit_->x() + tfProfit_->width() + 2);
}

void ResourcesStore::updateTiles() {
  for (std::size_t i = 0; i < aResourceRects_.size(); ++i)
    aResourceRects_[i]->change(aResourcesNumsWPP_[i], aResourcesCostsWPP_[i]);
}

void ResourcesStore::onPricePercentChanged() {
  // The percent is kept here as well as in the panel, since saving and the formulas read this
  // copy.
  pricePercent_ = priceCoefPanel_->getPercent();
  updateValuesWPP();
  updateUpgradeCost();
  updateTiles();
}

// ---- selling ----

void ResourcesStore::onTimer() {
  for (std::size_t i = 0; i < aResources_.size(); ++i) {
    const double a = aResourcesNumsWPP_[i], c = aResourcesCostsWPP_[i];
    // When the stock does not give the amount, this good brings neither money nor a pop-up on this
    // tick, and the others still get their turn.
    if (!stock_.getResource(aResources_[i], a)) continue;
    money_.addSome(finiteProduct(a, c));
    // Each further good waits half a second more, so their texts rise one after another: the third
    // starts after 1 s.
    showPopUpText(finiteProduct(a, c), static_cast<double>(i) * 0.5);
  }
}

void ResourcesStore::showPopUpText(double amount, double delaySeconds) {
  auto& clock = Main::juggler();
  std::shared_ptr<TextField> tf;
  // A field is free only with no parent and no tween. The parent alone is not enough: a pop-up
  // waiting out its delay is not on the row yet, and its field would be taken twice.
  for (auto& t : aPlusTexts_)
    if (!t->parent() && !clock.containsTweens(t.get())) {
      tf = t;
      break;
    }
  // With every field busy the pop-up is dropped; the money has been added already.
  if (!tf) return;
  const std::string s = "+$ " + money(amount);
  const double alpha = plusTextAlpha_;
  // The tween drives its own progress so the start place is chosen when it begins.
  auto progress = std::make_shared<double>(0);
  auto startY = std::make_shared<double>(0);
  // Raw is enough in these handlers, as the store owns the fields and its destructor removes their
  // tweens first.
  TextField* raw = tf.get();
  std::weak_ptr<TextField> weak = tf;
  clock.tween(tf, POP_UP_SECONDS)
      ->animate([progress] { return *progress; },
                [progress, startY, raw, alpha](double t) {
                  *progress = t;
                  // Rises 50 units while fading out: from a start of 74 it is at 49 with half its
                  // alpha at t = 0.5.
                  raw->setY(*startY - 50 * t);
                  raw->setAlpha(alpha * (1 - t));
                },
                1)
      .delay(delaySeconds)
      .onStart([this, weak, s, alpha, startY] {
        auto t = weak.lock();
        if (!t) return;
        t->setText(s);
        t->setAlpha(alpha);
        // A random place for each pop-up keeps texts that follow each other from covering one
        // another exactly.
        t->setX(55 + velora::Random::next() * 25);
        *startY = 70 + velora::Random::next() * 10;
        t->setY(*startY);
        addChild(t);
      })
      .onComplete([raw] { raw->removeFromParent(); });
}

// Leaves out fields still waiting out their delay; popUpsInUse() counts those too.
std::vector<const TextField*> ResourcesStore::shownPopUps() const {
  std::vector<const TextField*> out;
  for (const auto& t : aPlusTexts_)
    if (t->parent() == this) out.push_back(t.get());
  return out;
}

int ResourcesStore::popUpsInUse() const {
  int n = 0;
  for (const auto& t : aPlusTexts_)
    if (t->parent() || Main::juggler().containsTweens(t.get())) ++n;
  return n;
}

// ---- taps ----

void ResourcesStore::onUpgrade() {
  // Without enough money nothing changes and no sound plays.
  if (!money_.getSome(upgradeCost_)) return;
  // Raises the base amounts, so the gain holds at any percent and the next upgrade's cost grows by
  // the same factor. At 25 %, 8 units become 10.
  for (double& n : aResourcesNums_) n *= 1 + UPGRADE_PERCENT / 100;
  updateValuesWPP();
  updateUpgradeCost();
  updateTiles();
  playSound(SoundsNames::MAIN_CLICK_SOUND);
}

void ResourcesStore::onUnlockTouch() {
  // A touch that still arrives after the unlocking must not take the stars a second time.
  if (!isLocked_) return;
  // Too few stars leave the shop locked and its layer in place.
  if (!stars_.getSome(unlockStarCost_)) return;
  isLocked_ = false;
  destroyLockLayer();
  // onStart() started no timer for the locked shop, so selling begins here.
  timer_.start();
  playSound(SoundsNames::CASH_REGISTER);
}

void ResourcesStore::playSound(const std::string& name) const {
  if (playSound_) playSound_(name);
}

}  // namespace gameDisplay::businessesPanel::stores::resourcesStore
