/*
 * Shows one upgrade at a time in a reusable row and passes taps on to it. Both looks, locked and
 * available, are built once, and just one of them is attached at any time; which one is read from
 * the display tree and not from a flag. changeUpgrade() moves the listeners to another upgrade and
 * refills the row. A tap only asks the upgrade to buy itself, and the row changes when the
 * upgrade's events come back.
 */
#include "gameDisplay/upgrades/UpgradeCard.h"

#include "AppFonts.h"
#include "AppStrings.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/NumberText.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/SoundController.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/Upgrade.h"
#include "gameDisplay/UpgradeTypes.h"
#include "gameDisplay/other/WidgetParts.h"
#include "velora/PictureCache.h"

namespace gameDisplay::upgrades {

using engine::ui::TouchDispetcher;
using gameDisplay::other::WidgetParts;
using velora::HAlign;
using velora::TextField;

namespace {

constexpr double kIconSize = 28;
// The row's small print: the hint, the effect and the price's label.
constexpr double kSmallSize = 8;
// The title and effect widths are worked out from this, so widening the price pill narrows the
// texts.
constexpr double kPillWidth = 66;
constexpr std::uint32_t kRowColor = 0xFFFFFF;
constexpr std::uint32_t kLockedRowColor = 0xECEEF1;
constexpr std::uint32_t kHintColor = 0x9AA1AB;
constexpr std::uint32_t kEffectColor = 0x8A8A8A;
constexpr std::uint32_t kProfitColor = 0x3FA535;
constexpr std::uint32_t kTimeColor = 0x1FA6FF;
constexpr std::uint32_t kPillColor = 0x4E9F3D;

// An upgrade whose drawing is not there yet gets null and shows a fallback; a drawing that is
// there but can't be read fails loudly.
std::shared_ptr<velora::Texture> picture(const std::string& name) {
  if (name.empty() || !velora::PictureCache::has(name)) return nullptr;
  return velora::PictureCache::get(name, 1, 2);
}

}  // namespace

std::shared_ptr<velora::Texture> UpgradeCard::iconFor(const Upgrade& upgrade) {
  return picture(upgrade.getIconTexture());
}

std::shared_ptr<velora::Texture> UpgradeCard::greyAxe() { return picture("iGreyAxe"); }

// build() comes first so the row is complete before taps are routed to it. Until changeUpgrade()
// is called the row has no upgrade and shows the locked look.
UpgradeCard::UpgradeCard(double width, SoundController& soundController)
    : StackScrollItem(width, HEIGHT), width_(width), soundController_(soundController) {
  build();
  router_ = std::make_shared<TouchDispetcher>(this);
  router_->addEventListener(TouchDispetcher::TOUCH, this, &UpgradeCard::onTap);
}

// The upgrade is not owned and may live longer than the row, so it must not keep listeners
// pointing here. It must also stay alive for as long as the row follows it.
UpgradeCard::~UpgradeCard() {
  if (upgrade_) upgrade_->removeListenersOf(this);
  router_->destroy();
}

// Creates everything that stays the same between upgrades; refresh() and showBought() fill in the
// rest.
void UpgradeCard::build() {
  const double W = width_, H = HEIGHT;
  // A 3-unit gap between rows, drawn as the list's own background.
  const double rowH = H - 3;

  lockLayout_ = std::make_shared<velora::Sprite>();
  lockLayout_->addChild(WidgetParts::roundRect(0, 0, W, rowH, 6, kLockedRowColor));
  tfHint_ = WidgetParts::label(W - 10, rowH, AppStrings::buyPrevUpgrade.toString(),
                               AppFonts::MAIN_FONT, kSmallSize, kHintColor, HAlign::Center);
  tfHint_->setX(5);
  lockLayout_->addChild(tfHint_);

  availableLayout_ = std::make_shared<velora::Sprite>();
  availableLayout_->addChild(WidgetParts::roundRect(0, 0, W, rowH, 6, kRowColor));
  // The axe gives the image a texture from the start; refresh() replaces it and sets size and
  // position.
  icon_ = std::make_shared<velora::Image>(greyAxe());
  icon_->setTouchable(false);
  availableLayout_->addChild(icon_);

  // The text starts at 8 + 28 + 5 = 41. In a row 240 wide that leaves 240 - 66 - 41 - 6 = 127
  // before the price.
  const double textX = 8 + kIconSize + 5;
  const double textW = W - kPillWidth - textX - 6;
  tfTitle_ = WidgetParts::label(textW, 15, "", AppFonts::UPGRADE_TITLE_FONT, 8.5, TITLE_COLOR,
                                HAlign::Left);
  tfTitle_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  tfTitle_->setWordWrap(false);
  tfTitle_->setPosition(textX, 3);
  availableLayout_->addChild(tfTitle_);
  tfEffect_ =
      WidgetParts::label(10, 13, "", AppFonts::MAIN_FONT, kSmallSize, kEffectColor, HAlign::Left);
  tfEffect_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  tfEffect_->setWordWrap(false);
  tfEffect_->setPosition(textX, 18);
  availableLayout_->addChild(tfEffect_);
  tfPercent_ = WidgetParts::label(10, 13, "", AppFonts::PLUS_PERCENT_NUM_FONT, 8, kProfitColor,
                                  HAlign::Left);
  tfPercent_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  tfPercent_->setWordWrap(false);
  // Only y is fixed here, because x depends on how wide the effect text turns out in refresh().
  tfPercent_->setY(18);
  availableLayout_->addChild(tfPercent_);

  const double pillX = W - kPillWidth - 4;
  pricePill_ = std::make_shared<velora::Sprite>();
  pricePill_->addChild(WidgetParts::roundRect(0, 0, kPillWidth, rowH - 6, 5, kPillColor));
  pricePill_->setPosition(pillX, 3);
  pricePill_->setTouchable(false);
  availableLayout_->addChild(pricePill_);
  tfPriceLabel_ = WidgetParts::label(kPillWidth, 12, "", AppFonts::MAIN_FONT, kSmallSize,
                                     PRICE_LABEL_COLOR, HAlign::Center);
  availableLayout_->addChild(tfPriceLabel_);
  tfPrice_ = WidgetParts::label(kPillWidth - 4, 14, "", AppFonts::MONEY_AND_STARS_FONT, 9.5,
                                0xFFFFFF, HAlign::Center);
  tfPrice_->setPosition(pillX + 2, 17);
  availableLayout_->addChild(tfPrice_);
  // Without an upgrade this takes the not bought branch, which gives the price label its first
  // text, colour and place.
  showBought();

  // Only the locked look is attached, and isLockedShown() relies on that: it checks whether this
  // layout has a parent.
  addChild(lockLayout_);
}

// The old listeners go first, even if the same upgrade is passed again; otherwise each event would
// arrive twice.
void UpgradeCard::changeUpgrade(Upgrade& upgrade) {
  if (upgrade_) upgrade_->removeListenersOf(this);
  upgrade_ = &upgrade;
  upgrade.addEventListener(Upgrade::AVAILABLE_CHANGED, this, &UpgradeCard::onAvailableChanged);
  upgrade.addEventListener(Upgrade::UPGRADE_BOUGHT, this, &UpgradeCard::onUpgradeBought);
  refresh();
}

// Needs upgrade_ to be set, which both callers see to. It rewrites everything that depends on the
// upgrade, since a reused row still carries the previous one's values.
void UpgradeCard::refresh() {
  showLayout();
  showBought();
  const bool profit = upgrade_->getType() == UpgradeTypes::INCREASE_PROFIT;
  tfTitle_->setText(engine::utils::Utf8Text::toUpper(upgrade_->getTitle()));
  // A long title narrows to its room instead of breaking into the effect line.
  const double titleRoom = width_ - kPillWidth - tfTitle_->x() - 8;
  // In a row 240 wide the room is 240 - 66 - 41 - 8 = 125.
  tfTitle_->squeezeToWidth(titleRoom);
  tfEffect_->setText(profit ? AppStrings::increaseProfitBy.toString()
                            : AppStrings::decreaseTimeBy.toString());
  tfPercent_->setText((profit ? "+" : "-") +
                      engine::utils::numberText(upgrade_->getValuePercent()) + "%");
  tfPercent_->setColor(profit ? kProfitColor : kTimeColor);
  // The effect and its percent narrow together to the room left of the price.
  const double effectRoom = titleRoom - tfPercent_->width() - 3;
  tfEffect_->squeezeToWidth(effectRoom);
  // Placed after the squeeze, so the percent follows the width the text really has.
  tfPercent_->setX(tfEffect_->x() + tfEffect_->width() + 3);
  tfPrice_->setText("$ " + engine::utils::LargeNumbers::getLargeString(upgrade_->getCost(), "M"));

  auto texture = iconFor(*upgrade_);
  icon_->setTexture(texture ? texture : greyAxe());
  // Size is set after the texture so that pictures of different dimensions all come out at 28 by
  // 28. The row's visible height is 35, which puts the icon at y 3.5.
  icon_->setSize(kIconSize, kIconSize);
  icon_->setPosition(8, (HEIGHT - 3 - kIconSize) / 2);
}

// Returns early if the right layout is already attached. Otherwise it detaches the old one before
// adding the other, which also keeps isLockedShown() true to what is on screen. No upgrade counts
// as locked.
void UpgradeCard::showLayout() {
  const bool available = upgrade_ && upgrade_->isAvailable();
  if (available == !isLockedShown()) return;
  removeChildren();
  addChild(available ? availableLayout_ : lockLayout_);
}

// Each branch sets every property of the label, because a pooled row can go from a bought upgrade
// to an unbought one as well as the other way.
void UpgradeCard::showBought() {
  const bool bought = upgrade_ && upgrade_->isBought();
  const double pillX = width_ - kPillWidth - 4;
  pricePill_->setVisible(!bought);
  tfPrice_->setVisible(!bought);
  if (bought) {
    // The label takes the whole height of the row and the title's grey.
    tfPriceLabel_->setText(AppStrings::bought.toString());
    tfPriceLabel_->setColor(TITLE_COLOR);
    tfPriceLabel_->setFontSize(kSmallSize);
    tfPriceLabel_->setHeight(HEIGHT - 3);
    tfPriceLabel_->setPosition(pillX, 0);
  } else {
    tfPriceLabel_->setText(AppStrings::cost.toString() + ":");
    tfPriceLabel_->setColor(PRICE_LABEL_COLOR);
    tfPriceLabel_->setFontSize(kSmallSize);
    tfPriceLabel_->setHeight(12);
    tfPriceLabel_->setPosition(pillX, 6);
  }
}

// Nothing is checked here about the lock, the price or an earlier purchase; that decision is left
// to tryBuy().
void UpgradeCard::onTap() {
  if (upgrade_) upgrade_->tryBuy();
}

// Availability changes more than the layout's visibility, so the whole row is filled again.
void UpgradeCard::onAvailableChanged() {
  if (upgrade_) refresh();
}

// The sound hangs on the event and not on showBought(), so pointing a row at an upgrade that is
// already bought stays silent.
void UpgradeCard::onUpgradeBought() {
  showBought();
  soundController_.playSound(SoundsNames::UPGRADE_BOUGHT);
}

}  // namespace gameDisplay::upgrades
