/*
 * Builds the tile of one good and writes its amount and price. The constructor lays out the box,
 * the icon, the amount and the price tag once; change() then rewrites the texts and centres the
 * price again, since its width varies with the digits. Icons and tag are placed by their scaled
 * size, so other textures still line up.
 */
#include "gameDisplay/businessesPanel/stores/resourcesStore/ResourceRect.h"

#include <cmath>

#include "AppFonts.h"
#include "AppSettings.h"
#include "AppStrings.h"
#include "Main.h"
#include "TextureStorage.h"
#include "engine/ui/CanvasExtended.h"
#include "engine/utils/LargeNumbers.h"
#include "gameDisplay/ResourceIcons.h"
#include "velora/Image.h"

namespace gameDisplay::businessesPanel::stores::resourcesStore {

using engine::utils::LargeNumbers;
using velora::HAlign;
using velora::TextField;

namespace {

std::shared_ptr<TextField> text(double w, double h, const char* font, double size,
                                HAlign align = HAlign::Center) {
  auto tf = std::make_shared<TextField>(w, h, "", font, size, 0xffffff);
  tf->setHAlign(align);
  tf->setTouchable(false);
  return tf;
}

}  // namespace

ResourceRect::ResourceRect(const std::string& resourceType, std::uint32_t color)
    : type_(resourceType) {
  auto box = std::make_shared<engine::ui::CanvasExtended>();
  box->beginFill(color, 211.0 / 255);
  if (AppSettings::isLite)
    box->drawRectangle(0, 0, WIDTH, HEIGHT);
  else
    box->drawRoundRectangle(0, 0, WIDTH, HEIGHT, 2);
  box->endFill();
  box->setTouchable(false);
  addChild(box);

  auto icon = std::make_shared<velora::Image>(ResourceIcons::getIconTexture(type_));
  icon->setScale(Main::scaleFHDtoCD);
  icon->setSmoothing(velora::TextureSmoothing::Trilinear);
  icon->setPosition((WIDTH - icon->quadWidth() * Main::scaleFHDtoCD) / 2, 2);
  icon->setTouchable(false);
  addChild(icon);

  tfAmount_ = text(WIDTH - 4, 12, AppFonts::MONEY_AND_STARS_ECOFONT, 11);
  tfAmount_->setPosition(2, 22);
  addChild(tfAmount_);
  auto perSec = text(WIDTH, 9, AppFonts::NEW_MAIN_FONT, 6);
  perSec->setText(AppStrings::pcBySec.toString());
  perSec->setPosition(0, 33);
  perSec->setAlpha(0.5);
  addChild(perSec);

  tag_ = std::make_shared<velora::Sprite>();
  tag_->setTouchable(false);
  auto pricer = std::make_shared<velora::Image>(TextureStorage::tPricer());
  pricer->setScale(Main::scaleFHDtoCD);
  tag_->addChild(pricer);
  tagWidth_ = pricer->quadWidth() * Main::scaleFHDtoCD;
  const double tagH = pricer->quadHeight() * Main::scaleFHDtoCD;
  // Centred across the tile, with the tag's lower edge 4 units above the tile's.
  tag_->setPosition((WIDTH - tagWidth_) / 2, HEIGHT - tagH - 4);
  tfPrice_ = text(40, tagH - 2, AppFonts::MONEY_AND_STARS_ECOFONT, 11, HAlign::Left);
  // change() reads the width of the price and the cents to centre them, so both fields must shrink
  // to their text.
  tfPrice_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  tag_->addChild(tfPrice_);
  tfCents_ = text(12, 8, AppFonts::MONEY_AND_STARS_ECOFONT, 7, HAlign::Left);
  tfCents_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  tfCents_->setAlpha(0.5);
  tag_->addChild(tfCents_);
  centsLine_ = std::make_shared<velora::Quad>(1, 0.75, 0xffffff);
  centsLine_->setAlpha(0.5);
  centsLine_->setTouchable(false);
  tag_->addChild(centsLine_);
  addChild(tag_);
  // Fills the texts and places the price, which have no content or position until change() has
  // run.
  change(0, 0);
}

void ResourceRect::change(double unitsPerSecond, double unitPrice) {
  tfAmount_->setText(LargeNumbers::getLargeString(unitsPerSecond, "K", false));
  const bool withCents = unitPrice < SHORT_PRICE;
  if (withCents) {
    double whole = std::trunc(unitPrice);
    // Rounds to the nearest cent: 12.346 leaves 34.6, and floor(35.1) gives 35.
    double cents = std::floor((unitPrice - whole) * 100 + 0.5);
    // 12.996 reads $ 13 00, not $ 12 100.
    if (cents >= 100) {
      whole += 1;
      cents = 0;
    }
    const auto c = static_cast<long long>(cents);
    tfPrice_->setText("$ " +
                      LargeNumbers::addSeparators(std::to_string(static_cast<long long>(whole))));
    // One digit gets a leading zero, so 12.05 reads 05 and not 5.
    tfCents_->setText((c < 10 ? "0" : "") + std::to_string(c));
  } else {
    tfPrice_->setText("$ " + LargeNumbers::getLargeString(unitPrice, "K", false));
    // Emptied as well as hidden, so no old cents remain in the field.
    tfCents_->setText("");
  }
  tfCents_->setVisible(withCents);
  centsLine_->setVisible(withCents);

  // The price and the cents are centred together; the tag's point takes its left 12 %.
  const double point = tagWidth_ * 0.12;
  const double total = tfPrice_->width() + (withCents ? 1.5 + tfCents_->width() : 0);
  // With a tag 50 wide the point takes 6; a total of 30 then starts at 6 + (50 - 6 - 30) / 2 = 13
  // and leaves 7 on the right.
  const double x = point + (tagWidth_ - point - total) / 2;
  tfPrice_->setPosition(x, 0);
  tfCents_->setPosition(x + tfPrice_->width() + 1.5, 1.5);
  // The underline follows the cents' width, so it is set after their text.
  centsLine_->setSize(tfCents_->width(), 0.75);
  centsLine_->setPosition(tfCents_->x(), tfCents_->y() + tfCents_->fieldHeight());
}

}  // namespace gameDisplay::businessesPanel::stores::resourcesStore
