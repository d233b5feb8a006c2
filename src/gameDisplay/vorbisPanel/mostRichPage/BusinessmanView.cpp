/*
 * Shows one businessman as a row: place or medal, name with a mark of places won or lost, company,
 * capital and its last change. Names follow the businessman's CHANGED event, while figures wait
 * for update() and the place for changePosition(), both called by the owner of the row. Name, mark
 * and company share one line, so whatever changes the name or the mark ends in fitCompany(), which
 * gives the company the room left over.
 */
#include "gameDisplay/vorbisPanel/mostRichPage/BusinessmanView.h"

#include <cmath>
#include <string>

#include "AppFonts.h"
#include "engine/utils/LargeNumbers.h"
#include "engine/utils/Rounding.h"
#include "gameDisplay/topRichestBusinessmans/Businessman.h"
#include "gameDisplay/vorbisPanel/VorbisAssets.h"
#include "velora/Image.h"
#include "velora/TextField.h"

namespace gameDisplay::vorbisPanel::mostRichPage {

using engine::utils::LargeNumbers;
using topRichestBusinessmans::Businessman;

namespace {

constexpr double kNameX = 28;
constexpr double kCompanySize = 11, kCompanyWidth = 150;
constexpr double kMinCompanySize = 7;
// The least room between the name (with its mark) and the company.
constexpr double kCompanyGap = 4;
// Minus 7 degrees in radians, for the slanted figures.
constexpr double kSlant = -7 * 3.14159265358979323846 / 180;

std::shared_ptr<velora::TextField> text(const char* font, double size, std::uint32_t color,
                                        bool autosize = true) {
  auto tf = std::make_shared<velora::TextField>(10, 10, "", font, size, color);
  if (autosize) tf->setAutoSize(velora::TextFieldAutoSize::BothDirections);
  tf->setTouchable(false);
  return tf;
}

}  // namespace

BusinessmanView::BusinessmanView(Businessman& businessman, std::shared_ptr<velora::Image> imgNum1,
                                 std::shared_ptr<velora::Image> imgNum2)
    : businessman_(businessman), imgNum1_(std::move(imgNum1)), imgNum2_(std::move(imgNum2)) {
  // The player's own row has its place, name and capital in the light colour.
  const bool me = businessman_.isPlayer();

  tfPos_ = std::make_shared<velora::TextField>(24, HEIGHT, "1", AppFonts::VORBIS_POSITION_FONT, 20,
                                               me ? lightColor : 0x000000);
  tfPos_->setHAlign(velora::HAlign::Center);
  tfPos_->setVAlign(velora::VAlign::Center);
  tfPos_->setPosition(0, -2);
  addChild(tfPos_);

  tfName_ = text(AppFonts::VORBIS_BUSINESSMAN_FONT, 11, me ? lightColor : 0x121212);
  tfName_->setPosition(kNameX, 1);
  addChild(tfName_);

  changePosLayout_ = std::make_shared<velora::Sprite>();
  arrow_ = std::make_shared<velora::Image>(VorbisAssets::picture("vorbisPlaceArrow"));
  // The pivot in the middle lets changePosition() turn the arrow over by a negative vertical scale
  // without moving it.
  arrow_->setPivot(arrow_->width() / 2, arrow_->height() / 2);
  arrow_->setPosition(arrow_->width() / 2, 8);
  changePosLayout_->addChild(arrow_);
  tfChangePos_ = text(AppFonts::MONEY_AND_STARS_ECOFONT, 11, RISE_COLOR);
  tfChangePos_->setPosition(arrow_->width() + 2, 1);
  changePosLayout_->addChild(tfChangePos_);
  changePosLayout_->setVisible(false);
  addChild(changePosLayout_);

  tfCapital_ = text(AppFonts::NEW_MAIN_FONT, 15, me ? lightColor : 0x222222);
  tfCapital_->setPosition(kNameX, 13);
  addChild(tfCapital_);

  tfIncrement_ = text(AppFonts::MONEY_AND_STARS_ECOFONT, 10, RISE_COLOR);
  tfIncrement_->setSkewX(kSlant);
  // Both changes stay hidden until the first update().
  tfIncrement_->setVisible(false);
  addChild(tfIncrement_);

  tfCompany_ = std::make_shared<velora::TextField>(
      kCompanyWidth, 14, "", AppFonts::VORBIS_COMPANY_FONT, kCompanySize, 0x6A6A6A);
  tfCompany_->setHAlign(velora::HAlign::Right);
  tfCompany_->setWordWrap(false);
  // The box is fixed at 150 units and ends on the row's right edge; fitCompany() works from this
  // width.
  tfCompany_->setPosition(WIDTH - kCompanyWidth, 1);
  tfCompany_->setTouchable(false);
  addChild(tfCompany_);

  tfIncrementPercent_ = std::make_shared<velora::TextField>(
      80, 14, "", AppFonts::MONEY_AND_STARS_ECOFONT, 10.5, RISE_COLOR);
  tfIncrementPercent_->setHAlign(velora::HAlign::Right);
  tfIncrementPercent_->setSkewX(kSlant);
  tfIncrementPercent_->setPosition(WIDTH - 80, 16);
  tfIncrementPercent_->setVisible(false);
  addChild(tfIncrementPercent_);

  // Fills in the name and company and places them, so every field it uses must exist by now.
  onChanged();
  tfCapital_->setText(
      "$ " + LargeNumbers::getLargeString(engine::utils::nearest(businessman_.getCapital()), "T"));
  businessman_.addEventListener(Businessman::CHANGED, this, &BusinessmanView::onChanged);
}

// The businessman outlives the row, so the listener must go or a later event would reach a
// destroyed row.
BusinessmanView::~BusinessmanView() { businessman_.removeListenersOf(this); }

void BusinessmanView::onChanged() {
  tfName_->setText(businessman_.getName());
  // A long name (the player's own) keeps to half the line, leaving the rest to the company.
  tfName_->squeezeToWidth((WIDTH - kNameX - kCompanyGap) / 2);
  tfCompany_->setText(businessman_.getCompanyName());
  placeMark();
}

void BusinessmanView::placeMark() {
  // The mark follows the name's width, and fitCompany() reads the mark's position, so the order
  // matters.
  changePosLayout_->setPosition(tfName_->x() + tfName_->width() + 3, tfName_->y());
  fitCompany();
}

void BusinessmanView::fitCompany() {
  // A long company name takes a smaller size rather than running into the name and its mark.
  double nameEnd = tfName_->x() + tfName_->width();
  if (changePosLayout_->visible())
    nameEnd = changePosLayout_->x() + changePosLayout_->getBounds(changePosLayout_.get()).right();
  const double room = WIDTH - nameEnd - kCompanyGap;
  // Undoes the last fitting first; otherwise a squeezed or shrunken company would never grow back
  // when room returns.
  tfCompany_->setScaleX(1);
  tfCompany_->setX(WIDTH - kCompanyWidth);
  tfCompany_->setFontSize(kCompanySize);
  tfCompany_->shrinkToWidth(room, kMinCompanySize);
  // Still too long at the least size: squeezed, its right edge kept on the line's end.
  const double inked = tfCompany_->textBounds().width;
  // With room 103 and text 120 wide, the factor is about 0.858. The box becomes 128.75 wide and
  // moves to 86.25, so it still ends at 215. Without any room the scale is left alone, as it would
  // be zero or negative.
  if (inked > room && room > 0) {
    const double squeeze = room / inked;
    tfCompany_->setScaleX(squeeze);
    tfCompany_->setX(WIDTH - kCompanyWidth * squeeze);
  }
}

void BusinessmanView::update() {
  tfCapital_->setText(
      "$ " + LargeNumbers::getLargeString(engine::utils::nearest(businessman_.getCapital()), "T"));

  const double dollars = businessman_.getLastDollarIncrement();
  // No change counts as a rise and gets a plus.
  const bool rise = !(dollars < 0);
  const std::uint32_t color = rise ? RISE_COLOR : FALL_COLOR;
  // The sign is written apart, so the number is formatted without its own.
  tfIncrement_->setText((rise ? "+" : "-") + LargeNumbers::getLargeString(
                                                 engine::utils::nearest(std::fabs(dollars)), "M"));
  tfIncrement_->setColor(color);
  // Placed after the capital's text is set, since it stands right behind that text.
  tfIncrement_->setPosition(tfCapital_->x() + tfCapital_->width() + 2, tfCapital_->y() + 3);
  tfIncrement_->setVisible(true);

  // A change from a capital of 0 has no percent to show.
  const double percent = engine::utils::nearest(businessman_.getLastPercentIncrement());
  // The check must come before the cast, because converting an infinity or NaN to an integer is
  // undefined. A negative number brings its own minus; the colour follows the dollars, so a fall
  // that comes to 0 percent reads "0 %" in the fall colour.
  if (std::isfinite(percent)) {
    const long long whole = static_cast<long long>(percent);
    tfIncrementPercent_->setText((rise ? "+" : "") + std::to_string(whole) + " %");
    tfIncrementPercent_->setColor(color);
    tfIncrementPercent_->setVisible(true);
  } else {
    tfIncrementPercent_->setText("");
    tfIncrementPercent_->setVisible(false);
  }
}

void BusinessmanView::changePosition(int place) {
  // A smaller place is better: going from 5 to 3 gives +2 and an upward arrow, from 3 to 5 gives
  // -2. Calling again with the same place hides the mark.
  const int change = place_ - place;
  if (change == 0) {
    changePosLayout_->setVisible(false);
  } else {
    const bool up = change > 0;
    const std::uint32_t color = up ? RISE_COLOR : FALL_COLOR;
    tfChangePos_->setText((up ? "+" : "") + std::to_string(change));
    tfChangePos_->setColor(color);
    arrow_->setColor(color);
    arrow_->setScaleY(up ? 1 : -1);
    changePosLayout_->setVisible(true);
  }
  // The mark takes room only while visible, so the company is fitted after the mark is set.
  fitCompany();
  place_ = place;
  tfPos_->setText(std::to_string(place));

  auto putMedal = [this](const std::shared_ptr<velora::Image>& medal) {
    if (!medal) return;
    // Centred in the 24-unit place column and raised by 2 like the number it replaces.
    medal->setPosition((24 - medal->width()) / 2, (HEIGHT - medal->height()) / 2 - 2);
    addChild(medal);
  };
  auto takeMedal = [this](const std::shared_ptr<velora::Image>& medal) {
    // The medals are shared, so a row that lost its place must not remove one that already stands
    // on another row.
    if (medal && medal->parent() == this) removeChild(medal.get());
  };
  if (place == 1) {
    // A row moving between the first two places gives up its old medal, so it never keeps both.
    takeMedal(imgNum2_);
    putMedal(imgNum1_);
    tfPos_->setVisible(false);
  } else if (place == 2) {
    takeMedal(imgNum1_);
    putMedal(imgNum2_);
    tfPos_->setVisible(false);
  } else {
    takeMedal(imgNum1_);
    takeMedal(imgNum2_);
    tfPos_->setVisible(true);
  }
}

// Tells the last direction set, even while the mark is hidden.
bool BusinessmanView::isArrowUp() const { return arrow_->scaleY() > 0; }

}  // namespace gameDisplay::vorbisPanel::mostRichPage
