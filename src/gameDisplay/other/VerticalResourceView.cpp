/*
 * Draws a stock cell of fixed size with the amount at the top and the icon over a shadow below it.
 * The constructor places everything once; after that changeNum rewrites the text while showLight
 * and hideLight recolour it, so these calls may come in any order.
 */
#include "gameDisplay/other/VerticalResourceView.h"

#include "AppFonts.h"
#include "Main.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/MathExtended.h"
#include "gameDisplay/ResourceIcons.h"
#include "velora/PictureCache.h"

namespace gameDisplay::other {

namespace {
// With HEIGHT at 35 the icon's slot runs from y = 12 to 32 and the shadow ends at 29. An icon 16
// tall is centred in the slot at y = 14.
constexpr double kIconSlotTop = VerticalResourceView::HEIGHT - 23;
constexpr double kIconSlotHeight = 20;
constexpr double kShadowBottom = VerticalResourceView::HEIGHT - 6;
}  // namespace

std::shared_ptr<velora::Texture> VerticalResourceView::shadowTexture() {
  return velora::PictureCache::get("iCellShadow", 1, 1);
}

VerticalResourceView::VerticalResourceView(const std::string& type)
    : type_(type),
      text_(std::make_shared<velora::TextField>(WIDTH, 18, "", AppFonts::TOP_PANEL_RESOURCES_FONT,
                                                11, TEXT_COLOR)),
      shadow_(std::make_shared<velora::Image>(shadowTexture())),
      icon_(std::make_shared<velora::Image>(ResourceIcons::getIconTexture(type))) {
  text_->setAlpha(TEXT_ALPHA);
  text_->setSkewX(engine::utils::MathExtended::convertToRad(-7));
  addChild(text_);

  shadow_->setScale(Main::scaleHDtoCD);
  // Multiply darkens what is already drawn beneath, so the shadow is added before the icon and
  // leaves it undimmed.
  shadow_->setBlendMode(velora::BlendMode::Multiply);
  shadow_->setPosition((WIDTH - shadow_->width()) / 2, kShadowBottom - shadow_->height());
  addChild(shadow_);

  icon_->setScale(Main::scaleFHDtoCD);
  icon_->setSmoothing(velora::TextureSmoothing::Trilinear);
  icon_->setPosition((WIDTH - icon_->width()) / 2,
                     kIconSlotTop + (kIconSlotHeight - icon_->height()) / 2);
  addChild(icon_);
}

void VerticalResourceView::changeNum(double amount) {
  // lastNum_ starts at 0, so without written_ a first amount of 0 would count as unchanged and the
  // cell would stay blank.
  if (written_ && amount == lastNum_) return;
  written_ = true;
  lastNum_ = amount;
  text_->setText(engine::utils::LargeNumbers::getLargeString(amount, "K", false));
}

// TEXT_ALPHA still applies, so the black shows at about 59 percent opacity.
void VerticalResourceView::showLight() { text_->setColor(LIGHT_TEXT_COLOR); }

void VerticalResourceView::hideLight() { text_->setColor(TEXT_COLOR); }

}  // namespace gameDisplay::other
