/*
 * Lays out one row of the buyers list: logo and name, the price and quantity, the unit price, and
 * a Sell button. The constructor copies the good, cost and quantity out of the offer, so the row
 * does not depend on the offer afterwards, and it reads the buyer only while building. A touch on
 * Sell passes the row itself to the callback, which can then ask it for these values. Striping and
 * the highlighted unit price are set later from outside and change only the look.
 */
#include "gameDisplay/marketPanel/buyerOfferViews/BuyerOfferView4.h"

#include <cmath>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/NumberText.h"
#include "engine/utils/Rounding.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/ResourceIcons.h"
#include "gameDisplay/marketPanel/Buyer.h"
#include "gameDisplay/marketPanel/Offer.h"
#include "gameDisplay/other/WidgetParts.h"
#include "velora/Image.h"
#include "velora/PictureCache.h"
#include "velora/Texture.h"

namespace gameDisplay::marketPanel::buyerOfferViews {

using engine::utils::LargeNumbers;

namespace {

constexpr std::uint32_t kDarkGrey = 0x4A4A4A;
constexpr std::uint32_t kGrey = 0x9A9A9A;
constexpr double kLogoSize = 32;
constexpr double kSellWidth = 46;
constexpr double kSellHeight = 26;
constexpr double kSellLabelMargin = 4;
// The row's captions.
constexpr double kSmallSize = 8;
// The room of the price in the middle column, and the gap between the unit price and Sell.
constexpr double kPriceWidth = 44;
constexpr double kUnitGap = 3;
constexpr double kUnitWidth = 48;
// The buyer's name, and the middle column with the price that follows it.
constexpr double kNameWidth = 66;
constexpr double kStripeAlpha = 0.03;

// Makes a label in a fixed box, centred vertically and to the left unless told otherwise. Labels
// take no touches.
std::shared_ptr<velora::TextField> text(double w, double h, const std::string& s, const char* font,
                                        double size, std::uint32_t color,
                                        velora::HAlign align = velora::HAlign::Left) {
  auto t = std::make_shared<velora::TextField>(w, h, s, font, size, color);
  t->setHAlign(align);
  t->setVAlign(velora::VAlign::Center);
  t->setTouchable(false);
  return t;
}

// The one picture of every Sell button, made once for all rows.
std::shared_ptr<velora::Texture> sellTexture() {
  return velora::PictureCache::get("iSellButton", 1.0, 2.0);
}

// The buyer's name in two lines: its first blank becomes a line break.
std::string twoLines(std::string name) {
  // A name without a blank stays on one line, and later blanks are kept. In UTF-8 the blank's byte
  // never occurs inside a longer character, so the search cannot split a letter.
  if (auto i = name.find(' '); i != std::string::npos) name[i] = '\n';
  return name;
}

}  // namespace

std::string BuyerOfferView4::unitPriceText(double unitPrice) {
  // The limit is tested before rounding: 12.34 is written as 12.3, and 99.96 still takes this
  // branch although it rounds to 100.
  if (unitPrice < 100) return engine::utils::numberText(engine::utils::nearestTenth(unitPrice));
  return LargeNumbers::getLargeString(unitPrice);
}

BuyerOfferView4::BuyerOfferView4(const Offer& offer, Buyer& buyer, OnSell onSell, double width)
    : OfferView(width, HEIGHT),
      resourceType_(offer.getResourceType()),
      cost_(offer.getCost()),
      num_(offer.getNum()),
      onSell_(std::move(onSell)) {
  // A faint band whose outer quarters fade out.
  stripe_ = gameDisplay::other::WidgetParts::fadingBand(width, HEIGHT, 0x000000, kStripeAlpha);
  // Added first, so it lies behind everything else in the row, and hidden until changeBack() asks
  // for it.
  stripe_->setVisible(false);
  addChild(stripe_);

  auto logo = std::make_shared<velora::Image>(buyer.getIconTexture());
  logo->setScale(kLogoSize / logo->height());
  logo->setPosition(5, (HEIGHT - kLogoSize) / 2);
  logo->setTouchable(false);
  addChild(logo);

  auto company = text(kNameWidth, 10, AppStrings::offer.toString(), AppFonts::NEW_MAIN_FONT,
                      kSmallSize, buyer.getColor());
  company->setPosition(41, 6);
  addChild(company);
  // Upper case comes first, then the line break. The text starts at the top of its box with
  // tighter lines, so one-line and two-line names begin at the same height.
  tfName_ = text(kNameWidth, 24, twoLines(engine::utils::Utf8Text::toUpper(buyer.getName())),
                 AppFonts::MARKET_COMPANY_TITLE_FONT, 8, kDarkGrey);
  tfName_->setVAlign(velora::VAlign::Top);
  tfName_->setLeading(-1);
  tfName_->setPosition(41, 16);
  addChild(tfName_);

  // The middle column starts at 108. With the price's room of 44 it ends at 152, which is where
  // the unit price column begins in a row of the default width 255.
  constexpr double mid = 41 + kNameWidth + 1;
  auto willPay =
      text(60, 10, AppStrings::willPay.toString(), AppFonts::NEW_MAIN_FONT, kSmallSize, kGrey);
  willPay->setPosition(mid, 4);
  addChild(willPay);
  tfPrice_ = text(kPriceWidth, 14,
                  "$ " + LargeNumbers::getLargeString(cost_) + " " + AppStrings::forText.toString(),
                  AppFonts::NEW_MAIN_FONT, 9.5, kDarkGrey);
  // Wrapping is turned off first, so a long price gets smaller instead of breaking into a second
  // line.
  tfPrice_->setWordWrap(false);
  tfPrice_->shrinkToWidth(kPriceWidth, kSmallSize);
  tfPrice_->setPosition(mid, 13);
  addChild(tfPrice_);
  auto icon = std::make_shared<velora::Image>(ResourceIcons::getIconTexture(resourceType_));
  icon->setScale(12 / icon->height());
  icon->setPosition(mid, 30);
  icon->setTouchable(false);
  addChild(icon);
  // Only the shown quantity is cut to a whole number. For 7.9 units at a cost of 79 the row writes
  // 7, yet the unit price is 10, since it is worked out from the full 7.9.
  tfNum_ = text(46, 14, LargeNumbers::getLargeString(std::trunc(num_)), AppFonts::NEW_MAIN_FONT,
                9.5, kDarkGrey);
  // The icon is scaled to a height of 12, so its width depends on the picture and the number has
  // to follow it.
  tfNum_->setPosition(mid + icon->width() + 3, 29);
  addChild(tfNum_);

  // The unit price keeps clear of the Sell button; its caption stands on the line of "will pay",
  // above the price, where a longer one in another language has room.
  const double unitCentre = width - kSellWidth - 6 - kUnitGap - kUnitWidth / 2;
  auto perPc = text(kUnitWidth, 10, AppStrings::costForPc.toString(), AppFonts::NEW_MAIN_FONT,
                    kSmallSize, kGrey, velora::HAlign::Center);
  perPc->setWordWrap(false);
  perPc->setPosition(unitCentre - kUnitWidth / 2, 4);
  addChild(perPc);
  tfUnitPrice_ = text(40, 14, "$ " + unitPriceText(getAverCost()), AppFonts::NEW_MAIN_FONT, 9.5,
                      UNIT_PRICE_COLOR, velora::HAlign::Center);
  tfUnitPrice_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  // The field sizes itself to its text, so its width must be read after that is switched on to
  // centre it under the caption.
  tfUnitPrice_->setPosition(unitCentre - tfUnitPrice_->width() / 2, 17);
  addChild(tfUnitPrice_);

  sellButton_ = std::make_shared<engine::ui::AnimButton>(*Main::animClock, kSellWidth, kSellHeight);
  sellButton_->changeScale(SELL_PRESS_SCALE);
  sellButton_->setPosition(width - kSellWidth - 6, (HEIGHT - kSellHeight) / 2);
  auto back = std::make_shared<velora::Image>(sellTexture());
  back->setScale(kSellWidth / back->width());
  back->setTouchable(false);
  sellButton_->getLayout().addChild(back);
  auto label = text(kSellWidth, kSellHeight - 2, AppStrings::sell.toString(),
                    AppFonts::NEW_MAIN_FONT, 9.5, 0xFFFFFF, velora::HAlign::Center);
  // A longer word in another language takes a smaller size and keeps clear of the edges.
  label->setWordWrap(false);
  label->shrinkToWidth(kSellWidth - 2 * kSellLabelMargin, kSmallSize);
  sellButton_->getLayout().addChild(label);
  sellButton_->getTouchDispetcher().on(engine::ui::TouchDispetcher::TOUCH, [this](velora::Event&) {
    // The callback may be empty; a touch then does nothing.
    if (onSell_) onSell_(*this);
  });
  addChild(sellButton_);
}

// Puts a coloured plate behind the unit price and turns the text white, as the plate has the
// text's former colour. A second call changes nothing, and no method takes the plate away again.
void BuyerOfferView4::setAverCostLight() {
  if (lightBack_) return;
  // The plate is measured from the finished text and stands out 5 units at each side and 2 above
  // and below.
  lightBack_ = std::make_shared<velora::Quad>(tfUnitPrice_->width() + 10,
                                              tfUnitPrice_->height() + 4, UNIT_PRICE_COLOR);
  lightBack_->setPosition(tfUnitPrice_->x() - 5, tfUnitPrice_->y() - 2);
  lightBack_->setTouchable(false);
  // Taking the text's own index puts the plate directly beneath it but above the stripe.
  addChildAt(lightBack_, getChildIndex(tfUnitPrice_.get()));
  tfUnitPrice_->setColor(0xFFFFFF);
}

void BuyerOfferView4::changeBack(bool striped) { stripe_->setVisible(striped); }

void BuyerOfferView4::destroy() {
  // The button is shut down before the base class does its part for the row.
  sellButton_->destroy();
  OfferView::destroy();
}

}  // namespace gameDisplay::marketPanel::buyerOfferViews
