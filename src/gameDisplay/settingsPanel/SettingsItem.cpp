/*
 * Lays out one settings row by placing each control at the moment it is added; nothing is placed
 * again later. In-line controls share rightEdge_, which starts at the row's width and moves left
 * with each one, so the order of calls decides their order on screen. A centred object is placed
 * by the description's current height, so the description has to be added first.
 */
#include "gameDisplay/settingsPanel/SettingsItem.h"

#include "AppFonts.h"

namespace gameDisplay::settingsPanel {

namespace {
constexpr std::uint32_t kTitleColor = 0x3A3F47;
constexpr std::uint32_t kDescriptionColor = 0x8A9099;
}  // namespace

SettingsItem::SettingsItem(double width, double height, const std::string& title, double spacing)
    : width_(width), height_(height), spacing_(spacing), rightEdge_(width) {
  tfTitle_ = std::make_shared<velora::TextField>(width, TITLE_HEIGHT, title, AppFonts::MAIN_FONT,
                                                 TITLE_SIZE, kTitleColor);
  tfTitle_->setHAlign(velora::HAlign::Left);
  tfTitle_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  // A long title stays on one line instead of wrapping into the description beneath.
  tfTitle_->setWordWrap(false);
  tfTitle_->setTouchable(false);
  addChild(tfTitle_);
}

void SettingsItem::addDecription(const std::string& text) {
  // The field is made on the first call; later calls only replace its text.
  if (!tfDescription_) {
    // Lines may reach a little past the controls' edge into the box's margin.
    tfDescription_ = std::make_shared<velora::TextField>(width_ + DESCRIPTION_OVERHANG, 12, "",
                                                         AppFonts::NEW_MAIN_FONT, DESCRIPTION_SIZE,
                                                         kDescriptionColor);
    tfDescription_->setHAlign(velora::HAlign::Left);
    tfDescription_->setVAlign(velora::VAlign::Top);
    // As many lines as the text needs.
    tfDescription_->setAutoSize(velora::TextFieldAutoSize::Vertical);
    tfDescription_->setTouchable(false);
    tfDescription_->setY(TITLE_HEIGHT);
    addChild(tfDescription_);
  }
  tfDescription_->setText(text);
}

void SettingsItem::changeTitle(const std::string& text) { tfTitle_->setText(text); }

void SettingsItem::addObjectAtRight(std::shared_ptr<velora::DisplayObject> object, bool inLine,
                                    double offset) {
  const double w = object->width(), h = object->height();
  if (inLine) {
    // In a row 170 wide with spacing 5, an object 20 wide and 12 high goes to x 150, y 2.
    // rightEdge_ then becomes 145, so a second one of that width goes to x 125.
    object->setPosition(rightEdge_ - w, (TITLE_HEIGHT - h) / 2 + offset);
    rightEdge_ -= w + spacing_;
  } else {
    // rightEdge_ stays as it was, so in-line objects leave no room for this one.
    object->setPosition(width_ - w, offset);
  }
  addChild(object);
}

void SettingsItem::addObjectAtCenter(std::shared_ptr<velora::DisplayObject> object) {
  const double w = object->width();
  const double top = tfDescription_ ? tfDescription_->y() + tfDescription_->height() : TITLE_HEIGHT;
  object->setPosition((width_ - w) / 2, top + UNDER_TEXT);
  addChild(object);
}

}  // namespace gameDisplay::settingsPanel
