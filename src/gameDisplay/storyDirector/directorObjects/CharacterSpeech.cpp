/*
 * Lays out a modal speech once in the constructor and then changes nothing but its text. Each tap
 * of the button reaches onNext(), which shows the next page or, after the last one, drops the
 * button and takes the speech off the director. The button pointer doubles as the state: while it
 * is set the speech can still be turned. Both onNext() and destroy() may release the button, so
 * each checks it first.
 */
#include "gameDisplay/storyDirector/directorObjects/CharacterSpeech.h"

#include <algorithm>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "engine/utils/Destroyer.h"
#include "engine/utils/Utf8Text.h"

namespace gameDisplay::storyDirector::directorObjects {

namespace {
constexpr std::uint32_t kTextColor = 0x252525;
constexpr double kNameHeight = 18;
constexpr double kNameSqueeze = 0.95;
constexpr double kButtonGap = 8;
}  // namespace

CharacterSpeech::CharacterSpeech(double width, double height, std::vector<std::string> aTexts,
                                 std::uint32_t color, const std::string& name,
                                 std::shared_ptr<velora::Texture> picture, double pictureScale)
    : aTexts_(std::move(aTexts)),
      veil_(std::make_shared<velora::Quad>(width, height, 0x000000)),
      box_(std::make_shared<velora::Quad>(10, 10, 0xFFFFFF)),
      picture_(std::make_shared<velora::Image>(std::move(picture))) {
  // An empty list becomes one blank page, so front() is valid and the button still has a page to
  // close.
  if (aTexts_.empty()) aTexts_.emplace_back();
  // The veil takes every touch, so nothing behind the speech can be tapped.
  veil_->setAlpha(0.8);
  addChild(veil_);

  // All but 190 units of the width, yet never below 190: a 480-wide screen gives a column of 290,
  // a 300-wide one gives 190.
  const double column = std::max(MIN_COLUMN_WIDTH, width - MIN_COLUMN_WIDTH);
  const double columnX = 2 * BOX_PADDING;

  name_ = std::make_shared<velora::TextField>(column, kNameHeight,
                                              engine::utils::Utf8Text::toUpper(name),
                                              AppFonts::CHARACTER_SPEECH_NAME_FONT, 12, color);
  name_->setHAlign(velora::HAlign::Left);
  name_->setScaleX(kNameSqueeze);
  name_->setTouchable(false);

  text_ = std::make_shared<velora::TextField>(column, 10, aTexts_.front(), AppFonts::MAIN_FONT,
                                              10.5, kTextColor);
  text_->setWordWrap(true);
  text_->setHAlign(velora::HAlign::Left);
  text_->setVAlign(velora::VAlign::Top);
  text_->setAutoSize(velora::TextFieldAutoSize::Vertical);
  text_->setTouchable(false);

  // Fitted once, to the name and the longest page, so no later page runs out of the box.
  double textHeight = text_->height();
  // Each page is put into the real field to be measured, which works because the field's height
  // follows its text; the first page has to be restored afterwards.
  for (std::size_t i = 1; i < aTexts_.size(); ++i) {
    text_->setText(aTexts_[i]);
    textHeight = std::max(textHeight, text_->height());
  }
  text_->setText(aTexts_.front());
  const double boxHeight = kNameHeight + textHeight + 2 * BOX_PADDING;
  const double boxY = height - BOX_FROM_BOTTOM - boxHeight;

  // The character stands on the bottom of the screen, over the right end of the text.
  picture_->setScale(pictureScale);
  picture_->setSmoothing(velora::TextureSmoothing::Trilinear);
  picture_->setTouchable(false);
  // A quarter of the picture overlaps the column, and the box ends at the picture's middle. With a
  // column of 290 at x 20 and a picture 120 wide, the picture starts at 280 and the box, 330 wide
  // from x 10, ends at 340.
  const double pictureX = columnX + column - picture_->width() / 4;
  picture_->setPosition(pictureX, height - picture_->height());

  box_->setSize(pictureX + picture_->width() / 2 - BOX_PADDING, boxHeight);
  box_->setPosition(BOX_PADDING, boxY);
  addChild(box_);
  name_->setPosition(columnX, boxY + BOX_PADDING);
  addChild(name_);
  text_->setPosition(columnX, name_->y() + kNameHeight);
  addChild(text_);
  addChild(picture_);

  // The animation clock is dereferenced here, so it must exist before a speech is built.
  button_ = std::make_shared<other::SimpleTextButton>(*Main::animClock, BUTTON_WIDTH, BUTTON_HEIGHT,
                                                      color, AppStrings::next.toString(),
                                                      AppFonts::NEW_MAIN_FONT, 11, 0xFFFFFF);
  button_->setPosition(BOX_PADDING, boxY + boxHeight + kButtonGap);
  button_->getTouchDispetcher().addEventListener(engine::ui::TouchDispetcher::TOUCH, this,
                                                 &CharacterSpeech::onNext);
  addChild(button_);
}

CharacterSpeech::~CharacterSpeech() = default;

void CharacterSpeech::onNext() {
  if (!button_) return;
  // With two pages the first tap moves the index from 0 to 1; on the second, 2 < 2 fails and the
  // speech closes.
  if (curTextIndex_ + 1 < numPages()) {
    ++curTextIndex_;
    text_->setText(aTexts_[curTextIndex_]);
    return;
  }
  // Leaving the director may drop the last outside reference, so this one keeps the object alive
  // until the method returns.
  auto keep = self();
  button_->destroy();
  button_.reset();
  removeFromDirector();
}

void CharacterSpeech::destroy() {
  auto keep = self();
  if (button_) {
    button_->destroy();
    button_.reset();
  }
  removeEventListeners();
  // The character's picture is shared by every speech of the run.
  engine::utils::Destroyer::destroySprite(this, false);
}

}  // namespace gameDisplay::storyDirector::directorObjects
