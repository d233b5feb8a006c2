/*
 * Builds a banner from a background, two auto-sized text lines and an optional icon. The
 * constructor lays the lines out with placeholder texts, and the change methods then replace
 * content or format and refit the boxes. They leave the positions alone, so a layout for other
 * sizes is set through changePos.
 */
#include "engine/gameFeatures/notificationDirector/SimpleNotification.h"

#include "velora/Image.h"
#include "velora/Quad.h"
#include "velora/TextField.h"
#include "velora/Texture.h"

namespace engine::gameFeatures::notificationDirector {

SimpleNotification::SimpleNotification(double width, double height, std::uint32_t color)
    : h_(height) {
  background_ = std::make_shared<velora::Quad>(width, height, color);
  background_->setAlpha(0.95);
  addChild(background_);

  title_ =
      std::make_shared<velora::TextField>(10, 10, "Test Notification", "Verdana", 10, 0x333333);
  description_ =
      std::make_shared<velora::TextField>(10, 10, "Test Description", "Verdana", 10, 0x666666);
  for (auto* f : {title_.get(), description_.get()}) {
    f->setAutoSize(velora::TextFieldAutoSize::BothDirections);
    f->setHAlign(velora::HAlign::Left);
    f->setTouchable(false);
  }
  title_->setPosition(ICON_COLUMN, 5);
  // The description follows the title's measured height, pulled up by 2: a title 16 high at y = 5
  // puts it at 19.
  description_->setPosition(ICON_COLUMN, title_->y() + title_->height() - 2);
  addChild(title_);
  addChild(description_);
}

void SimpleNotification::fit(velora::TextField& field) {
  // Auto-size keeps the box on the text after each change.
  field.setAutoSize(velora::TextFieldAutoSize::BothDirections);
}

void SimpleNotification::setIcon(std::shared_ptr<velora::Texture> picture, double scale) {
  // Only one icon is kept; the former one has to leave the banner before its pointer is replaced.
  if (icon_) icon_->removeFromParent();
  icon_ = std::make_shared<velora::Image>(std::move(picture));
  icon_->setScale(scale);
  icon_->setTouchable(false);
  // Computed after scaling, as the size includes the scale: an icon 25 wide gets x = (45 - 25) / 2
  // = 10. One wider than the column gets a negative x and sticks out on the left.
  icon_->setPosition((ICON_COLUMN - icon_->width()) / 2, (h_ - icon_->height()) / 2);
  addChild(icon_);
}

void SimpleNotification::changeText(const std::string& title, const std::string& description) {
  title_->setText(title);
  description_->setText(description);
  fit(*title_);
  fit(*description_);
}

void SimpleNotification::changeTitleFormat(std::uint32_t color, double size,
                                           const std::string& font) {
  title_->setColor(color);
  title_->setFontSize(size);
  title_->setFontName(font);
  fit(*title_);
}

void SimpleNotification::changeDescriptionFormat(std::uint32_t color, double size,
                                                 const std::string& font) {
  description_->setColor(color);
  description_->setFontSize(size);
  description_->setFontName(font);
  fit(*description_);
}

void SimpleNotification::changePos(double titleY, double descriptionY) {
  // Only the vertical positions change; both lines stay at the x set in the constructor.
  title_->setY(titleY);
  description_->setY(descriptionY);
}

}  // namespace engine::gameFeatures::notificationDirector
