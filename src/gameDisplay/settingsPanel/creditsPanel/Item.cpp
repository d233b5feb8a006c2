/*
 * One credits entry: a title, a description under it and a pill at the right that opens an
 * address. The title is made at once, the other two on demand by changeDescr and addLinkButton.
 * The pill's greatest width depends on where the title's text ends, so it is measured when the
 * link is added.
 */
#include "gameDisplay/settingsPanel/creditsPanel/Item.h"

#include <algorithm>

#include "AppFonts.h"
#include "platform/Url.h"

namespace gameDisplay::settingsPanel::creditsPanel {

namespace {
constexpr std::uint32_t kTitleColor = 0x3A3F47;
constexpr std::uint32_t kDescriptionColor = 0x8A9099;
constexpr std::uint32_t kPillColor = 0x9AA1AB;
// The largest size from `size` down that keeps the text within `width`.
void shrinkToFit(velora::TextField& tf, double size, double width) {
  // Starting again from the full size lets a short text that follows a long one grow back.
  tf.setFontSize(size);
  tf.shrinkToWidth(width, Item::MIN_TEXT_SIZE);
}
}  // namespace

Item::Item(double width, const std::string& title) : width_(width) {
  tfTitle_ = std::make_shared<velora::TextField>(width, 16, title, AppFonts::NEW_MAIN_FONT,
                                                 TITLE_SIZE, kTitleColor);
  tfTitle_->setHAlign(velora::HAlign::Left);
  tfTitle_->setWordWrap(false);
  tfTitle_->setTouchable(false);
  addChild(tfTitle_);
}

Item::~Item() {
  // The router exists only once a link has been added.
  if (linkRouter_) linkRouter_->destroy();
}

void Item::changeDescr(const std::string& text) {
  if (!tfDescr_) {
    tfDescr_ = std::make_shared<velora::TextField>(width_ - 7, 14, "", AppFonts::NEW_MAIN_FONT,
                                                   DESCRIPTION_SIZE, kDescriptionColor);
    tfDescr_->setHAlign(velora::HAlign::Left);
    tfDescr_->setVAlign(velora::VAlign::Top);
    tfDescr_->setWordWrap(false);
    tfDescr_->setAutoSize(velora::TextFieldAutoSize::BothDirections);
    tfDescr_->setTouchable(false);
    // Indented by 7 and set below the title's 16 units; the same 7 is taken off the width the text
    // may fill.
    tfDescr_->setPosition(7, 16);
    addChild(tfDescr_);
  }
  tfDescr_->setText(text);
  shrinkToFit(*tfDescr_, DESCRIPTION_SIZE, width_ - 7);
}

void Item::addLinkButton(const std::string& caption, const std::string& address) {
  // A second call changes nothing: the first caption and address stay.
  if (link_) return;
  address_ = address;
  link_ = std::make_shared<velora::Sprite>();
  // A caption too long for the pill at a size that reads makes it longer, up to the title.
  const double room = width_ - tfTitle_->textBounds().right() - LINK_GAP;
  // The label gets all the room there is while its text is measured, and its final width once the
  // pill's is known.
  auto label = std::make_shared<velora::TextField>(
      room, LINK_HEIGHT, caption, AppFonts::NEW_MAIN_FONT, DESCRIPTION_SIZE, 0xFFFFFF);
  label->setWordWrap(false);
  label->setTouchable(false);
  shrinkToFit(*label, DESCRIPTION_SIZE, LINK_WIDTH - 2 * LINK_PAD);
  // The pill is at least LINK_WIDTH and grows with a text that is still too wide after shrinking.
  // The outer min comes last, so the room beside the title wins over both.
  const double pillWidth =
      std::min(room, std::max(LINK_WIDTH, label->textBounds().width + 2 * LINK_PAD));
  label->setWidth(pillWidth);
  auto pill = std::make_shared<engine::ui::CanvasExtended>();
  pill->beginFill(kPillColor);
  pill->drawRoundRectangle(0, 0, pillWidth, LINK_HEIGHT, LINK_HEIGHT / 2, 0.5);
  pill->endFill();
  link_->addChild(pill);
  // Lies above the pill but takes no touches, so taps reach the pill beneath it.
  link_->addChild(label);
  // Keeps the right edge flush with the entry whatever the pill's width, and centres it on the 16
  // units of the title line.
  link_->setPosition(width_ - pillWidth, (16 - LINK_HEIGHT) / 2);
  addChild(link_);
  linkRouter_ = std::make_shared<engine::ui::TouchDispetcher>(link_.get());
  linkRouter_->addEventListener(engine::ui::TouchDispetcher::TOUCH, this, &Item::onLinkTap);
}

void Item::onLinkTap() { platform::Url::open(address_); }

}  // namespace gameDisplay::settingsPanel::creditsPanel
