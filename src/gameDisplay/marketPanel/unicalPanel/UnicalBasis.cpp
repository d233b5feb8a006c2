/*
 * Builds the shared parts of a card once and lets subclasses fill them through the change
 * functions. Those that can alter the card's height end in updateSize(), which stacks the parts
 * from their current sizes, stores the height that getHeight() reports and moves the button to the
 * new bottom edge. Touches on the button reach the subclass through the virtual onButtonTouch().
 */
#include "gameDisplay/marketPanel/unicalPanel/UnicalBasis.h"

#include <algorithm>

#include "AppFonts.h"
#include "Main.h"
#include "engine/ui/TouchDispetcher.h"

namespace gameDisplay::marketPanel::unicalPanel {

namespace {
constexpr double kIconColumn = 62;
constexpr double kTextLeft = 68;
constexpr double kIconTop = 12;
constexpr double kTitleTop = 10;
constexpr double kDescriptionTop = 27;
constexpr std::uint32_t kDark = 0x363636;
constexpr double kDescriptionSize = 10;
// A little smaller rather than a word alone before a line break the text asks for.
constexpr double kDescriptionMinSize = 8.5;
}  // namespace

UnicalBasis::UnicalBasis(double width, std::string id, double shift)
    : UnicalItem(std::move(id)), width_(width), shift_(shift) {
  back_ = std::make_shared<velora::Quad>(width, 60, 0xFFFFFF);
  addChild(back_);

  icon_ = std::make_shared<velora::Image>();
  icon_->setTouchable(false);
  icon_->setVisible(false);
  addChild(icon_);

  // Title and description share the column between the icon area and the right padding: a card 300
  // wide with no shift leaves 300 - 68 - 10 = 222.
  const double textWidth = width - shift - kTextLeft - PAD;
  title_ = std::make_shared<velora::TextField>(textWidth, 14, "", AppFonts::UNICAL_TITLE_FONT, 9.5,
                                               kDark);
  title_->setHAlign(velora::HAlign::Left);
  title_->setPosition(shift + kTextLeft, kTitleTop);
  title_->setTouchable(false);
  addChild(title_);

  description_ = std::make_shared<velora::TextField>(textWidth, 14, "", AppFonts::NEW_MAIN_FONT,
                                                     kDescriptionSize, kDark);
  description_->setWordWrap(true);
  description_->setHAlign(velora::HAlign::Left);
  description_->setAutoSize(velora::TextFieldAutoSize::Vertical);
  description_->setPosition(shift + kTextLeft, kDescriptionTop);
  description_->setTouchable(false);
  addChild(description_);

  elements_ = std::make_shared<velora::Sprite>();
  elements_->setX(shift + kTextLeft);
  addChild(elements_);

  button_ = std::make_shared<other::SimpleTextButton>(*Main::animClock, BUTTON_WIDTH, BUTTON_HEIGHT,
                                                      kDark, "", AppFonts::MAIN_FONT, 9);
  button_->getTouchDispetcher().on(engine::ui::TouchDispetcher::TOUCH,
                                   [this](velora::Event&) { onButtonTouch(); });
  addChild(button_);
  // updateSize() reads the description, elements, icon and button, so it can run only once all of
  // them exist.
  updateSize();
}

void UnicalBasis::destroy() {
  button_->destroy();
  UnicalItem::destroy();
}

void UnicalBasis::hideCost() {
  // The pill is hidden and kept, so a later changeCost() shows the same one again.
  if (price_) price_->setVisible(false);
}

void UnicalBasis::changeCost(const std::string& text, std::int64_t color, const std::string& type) {
  if (type != STARS_COST_TYPE) return;
  if (!price_) {
    // The colour counts only here, when the pill is made; later calls change its text and leave
    // the colour alone.
    price_ = std::make_shared<StarPrice>(color);
    addChild(price_);
  }
  price_->setVisible(true);
  price_->changePrice(text);
  updateSize();
}

void UnicalBasis::changeBack(std::uint32_t color) { back_->setColor(color); }

void UnicalBasis::changeIcon(std::shared_ptr<velora::Texture> texture, double scale,
                             double yShift) {
  icon_->setTexture(std::move(texture));
  // The image takes the new texture's size before scaling; the centring below then works with the
  // final width.
  icon_->readjustSize();
  icon_->setScale(scale);
  icon_->setVisible(true);
  icon_->setPosition(shift_ + (kIconColumn - icon_->width()) / 2 + 3, kIconTop + yShift);
  updateSize();
}

void UnicalBasis::changeTitle(const std::string& text, std::int64_t color) {
  title_->setText(text);
  if (color >= 0) title_->setColor(static_cast<std::uint32_t>(color));
}

void UnicalBasis::changeDescription(const std::string& text, std::int64_t color) {
  description_->setText(text);
  // Back to full size first, because the previous text may have left the font shrunk.
  description_->setFontSize(kDescriptionSize);
  description_->shrinkToKeepWordsTogether(kDescriptionMinSize);
  if (color >= 0) description_->setColor(static_cast<std::uint32_t>(color));
  updateSize();
}

// Works from top to bottom: the description's bottom places the elements, and the tallest demand
// sets the height. With a description ending at 41 and no elements, the elements ask for 51 + 10 =
// 61 and the button for 41 + 4 + 22 + 10 = 77, so the card is 77 high and the button starts at 45,
// 4 below the text.
void UnicalBasis::updateSize() {
  const double descriptionBottom = description_->y() + description_->height();
  elements_->setY(descriptionBottom + PAD);
  const double elements = std::max(elementsHeight_, elements_->height());
  double h = elements_->y() + elements + PAD;
  // Neither the button nor the pill may stick out of the card or cover the description.
  h = std::max(h, descriptionBottom + 4 + BUTTON_HEIGHT + PAD);
  if (price_) {
    price_->setPosition(shift_ + (kIconColumn - StarPrice::WIDTH) / 2 + 3,
                        (icon_->visible() ? icon_->y() + icon_->height() : kIconTop) + 5);
    h = std::max(h, price_->y() + StarPrice::HEIGHT + PAD);
  }
  if (icon_->visible()) h = std::max(h, icon_->y() + icon_->height() + PAD);
  cardHeight_ = h;
  back_->setSize(width_, h);
  button_->setPosition(width_ - BUTTON_WIDTH - PAD, h - PAD - BUTTON_HEIGHT);
}

}  // namespace gameDisplay::marketPanel::unicalPanel
