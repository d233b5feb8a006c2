/*
 * Shows an amount on one line, after an icon or, for money, after a "$ " prefix. changeNum,
 * changeAlign and changeAutosize each update their own part and then run layout, which places icon
 * and text afresh from their current widths. No position is therefore kept up to date by hand.
 */
#include "gameDisplay/other/ResourceNumView.h"

#include "Main.h"
#include "engine/utils/Destroyer.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/MathExtended.h"
#include "gameDisplay/ResourceIcons.h"
#include "gameDisplay/ResourceTypes.h"

namespace gameDisplay::other {

ResourceNumView::ResourceNumView(const std::string& type, double width, double height,
                                 double iconScale, bool spaceBeforeLetter, double skewDegrees,
                                 std::uint32_t textColor, double textSize)
    : type_(type),
      width_(width),
      height_(height),
      spaceBeforeLetter_(spaceBeforeLetter),
      isMoney_(type == ResourceTypes::MONEY) {
  // For money icon_ stays null, so code that uses it has to check first, as layout does.
  if (!isMoney_) {
    icon_ = std::make_shared<velora::Image>(ResourceIcons::getIconTexture(type));
    icon_->setScale(Main::scaleFHDtoCD * iconScale);
    icon_->setSmoothing(velora::TextureSmoothing::Trilinear);
    icon_->setY((height - icon_->height()) / 2);
    addChild(icon_);
  }
  text_ = std::make_shared<velora::TextField>(width, height, "", "bangersEcoBM", textSize,
                                              isMoney_ ? MONEY_COLOR : textColor);
  text_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  text_->setSkewX(engine::utils::MathExtended::convertToRad(skewDegrees));
  addChild(text_);
  layout();
}

void ResourceNumView::changeNum(double amount) {
  std::string s = engine::utils::LargeNumbers::getLargeString(amount, "K", spaceBeforeLetter_);
  text_->setText(isMoney_ ? "$ " + s : s);
  layout();
}

void ResourceNumView::changeAlign(const std::string& align) {
  align_ = align;
  layout();
}

void ResourceNumView::changeAutosize(bool autosize) {
  autosize_ = autosize;
  layout();
}

void ResourceNumView::layout() {
  const double textW = text_->width();
  const double iconW = icon_ ? icon_->width() + GAP : 0;
  const double content = iconW + textW;
  // With a width of 50, an icon 12 wide and a text 20 wide, content is 12 + 3 + 20 = 35: centred,
  // the icon stands at 7.5 and the text at 22.5; on the right they stand at 15 and 30. Content
  // wider than the view makes x negative here, so it overhangs both sides equally.
  double x = (width_ - content) / 2;
  if (align_ == LEFT) x = 0;
  if (align_ == RIGHT) x = width_ - content;
  if (icon_) icon_->setX(x);
  text_->setX(x + iconW);
  // The width given to the constructor is overwritten, so switching autosize off later keeps the
  // last fitted width.
  if (autosize_) width_ = content;
}

void ResourceNumView::destroy() {
  // Leaving the parent may drop the last owner, and icon_ is still touched after that.
  auto keep = self();
  // Icons are shared by every view of the kind.
  engine::utils::Destroyer::destroySprite(this, false);
  icon_.reset();
}

}  // namespace gameDisplay::other
