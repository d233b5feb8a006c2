/*
 * Draws a fixed-size pill once in the constructor and lays out the star and number again at each
 * price change. The constructor leaves the text empty and both parts at x 0, so changePrice() has
 * to run before the pill looks right.
 */
#include "gameDisplay/marketPanel/unicalPanel/StarPrice.h"

#include "AppFonts.h"
#include "TextureStorage.h"
#include "engine/ui/CanvasExtended.h"

namespace gameDisplay::marketPanel::unicalPanel {

namespace {
constexpr double kStarSize = 12;
constexpr double kSlant = -0.2;
}  // namespace

StarPrice::StarPrice(std::int64_t color) {
  const bool plain = color < 0;
  auto pill = std::make_shared<engine::ui::CanvasExtended>();
  pill->beginFill(plain ? DEFAULT_COLOR : static_cast<std::uint32_t>(color));
  pill->drawRoundRectangle(0, 0, WIDTH, HEIGHT, HEIGHT / 2);
  pill->endFill();
  addChild(pill);

  star_ = std::make_shared<velora::Image>(TextureStorage::tStar());
  // Scaling by height makes the star 12 high whatever the texture's size; its width follows from
  // the picture.
  star_->setScale(kStarSize / star_->height());
  star_->setY((HEIGHT - kStarSize) / 2);
  addChild(star_);

  text_ = std::make_shared<velora::TextField>(10, HEIGHT, "", AppFonts::MONEY_AND_STARS_FONT, 12,
                                              plain ? DEFAULT_TEXT_COLOR : 0xFFFFFF);
  text_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  text_->setVAlign(velora::VAlign::Center);
  text_->setSkewX(kSlant);
  addChild(text_);
  setTouchable(false);
}

void StarPrice::changePrice(const std::string& text) {
  text_->setText(text);
  // The text field sizes itself to its text, so its width is read after setText(). A star 12 wide
  // and a number 14 wide take 28 with the gap: the star goes to 6 and the number to 20.
  const double total = star_->width() + GAP + text_->width();
  star_->setX((WIDTH - total) / 2);
  text_->setX(star_->x() + star_->width() + GAP);
}

}  // namespace gameDisplay::marketPanel::unicalPanel
