/*
 * Stacks a resource's icon over its amount. The constructor sizes and places both once; the text
 * starts empty, so nothing stands under the icon until changeNum is called, and a later amount
 * replaces the text without moving anything.
 */
#include "gameDisplay/other/NewResourceView.h"

#include "Main.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/MathExtended.h"
#include "gameDisplay/ResourceIcons.h"

namespace gameDisplay::other {

NewResourceView::NewResourceView(double width, const std::string& type)
    : width_(width),
      icon_(std::make_shared<velora::Image>(ResourceIcons::getIconTexture(type))),
      text_(std::make_shared<velora::TextField>(width - 2, 12, "", "bangersEcoBM", 10, 0x2E2E2E)) {
  icon_->setScale(Main::scaleFHDtoCD);
  // The amount starts right under the icon's slot, so a larger picture is fitted into it.
  if (icon_->height() > ICON_HEIGHT)
    icon_->setScale(icon_->scale() * ICON_HEIGHT / icon_->height());
  icon_->setSmoothing(velora::TextureSmoothing::Trilinear);
  // Centres the icon in both directions, so it has to follow the scaling, which settles the size:
  // an icon 10 wide in a view 30 wide lands at x = 10.
  icon_->setPosition((width - icon_->width()) / 2, (ICON_HEIGHT - icon_->height()) / 2);
  addChild(icon_);
  text_->setVAlign(velora::VAlign::Top);
  text_->setSkewX(engine::utils::MathExtended::convertToRad(-7));
  // The field is 2 narrower than the view, so x = 1 leaves a margin of 1 on each side.
  text_->setPosition(1, ICON_HEIGHT);
  addChild(text_);
}

void NewResourceView::changeNum(double amount) {
  text_->setText(engine::utils::LargeNumbers::getLargeString(amount, "K", false));
}

}  // namespace gameDisplay::other
