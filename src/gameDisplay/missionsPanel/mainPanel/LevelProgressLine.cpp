/*
 * Draws a level caption, an experience bar and a text over the bar. New values come in through
 * change, which sets the texts at once, recentres both blocks because their widths follow the
 * texts, and replaces the tween that moves the fill. Each tween update also carries the light
 * strip along to the fill's end. The blink of a new level runs apart from the tween and is counted
 * in frames by onFrame.
 */
#include "gameDisplay/missionsPanel/mainPanel/LevelProgressLine.h"

#include <algorithm>
#include <cmath>

#include "AppFonts.h"
#include "AppStrings.h"
#include "velora/Juggler.h"
#include "velora/Quad.h"
#include "velora/TextField.h"
#include "velora/Transitions.h"
#include "velora/Tween.h"

namespace gameDisplay::missionsPanel::mainPanel {

namespace {
constexpr std::uint32_t kBlue = 0x2EABFF;
constexpr std::uint32_t kBarColor = 0x005086;
constexpr std::uint32_t kFillColor = 0x3FB4FF;
constexpr std::uint32_t kLightColor = 0xD8F0FF;

std::shared_ptr<velora::TextField> text(const std::string& s, const char* font, double size,
                                        std::uint32_t color) {
  // The width of 10 is only a start, as the field sizes itself to its text; the height follows the
  // font, so size 16 gives 24.
  auto t = std::make_shared<velora::TextField>(10, size * 1.5, s, font, size, color);
  t->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  t->setTouchable(false);
  return t;
}
}  // namespace

LevelProgressLine::LevelProgressLine(velora::Juggler& animClock, double width)
    : animClock_(animClock), width_(width) {
  levelBlock_ = std::make_shared<velora::Sprite>();
  levelWord_ = text(AppStrings::level.toString(), AppFonts::MAIN_FONT, 9.5, kBlue);
  tfLevel_ = text("1", AppFonts::XP_FONT, 16, kBlue);
  levelBlock_->addChild(levelWord_);
  levelBlock_->addChild(tfLevel_);
  addChild(levelBlock_);

  bar_ = std::make_shared<velora::Quad>(width, BAR_HEIGHT, kBarColor);
  bar_->setY(BAR_Y);
  addChild(bar_);
  line_ = std::make_shared<velora::Quad>(0, BAR_HEIGHT, kFillColor);
  line_->setY(BAR_Y);
  addChild(line_);
  light_ = std::make_shared<velora::Quad>(0.8, BAR_HEIGHT, kLightColor);
  light_->setY(BAR_Y);
  addChild(light_);

  xpBlock_ = std::make_shared<velora::Sprite>();
  need_ = text(AppStrings::need.toString(), AppFonts::NEW_MAIN_FONT, 10, 0xFFFFFF);
  tfLeftXp_ = text("0 XP", AppFonts::XP_FONT, 11, 0xFFFFFF);
  xpBlock_->addChild(need_);
  xpBlock_->addChild(tfLeftXp_);
  xpBlock_->setTouchable(false);
  addChild(xpBlock_);
  // Nothing here takes touches; the rows around it do.
  setTouchable(false);
  centreLevelBlock();
  centreXpBlock();
  placeLight();
}

LevelProgressLine::~LevelProgressLine() {
  // The update callback holds this object, so the tween must leave the clock before the line is
  // gone.
  if (fillTween_) animClock_.remove(fillTween_.get());
}

void LevelProgressLine::change(double percent, int xp, int needXp, int level) {
  if (level != shownLevel_) {
    // The level starts at -1, which marks that none has been shown yet.
    const bool first = shownLevel_ < 0;
    shownLevel_ = level;
    tfLevel_->setText(std::to_string(level));
    // The first fill only shows the level; later rises blink.
    if (!first && !blinking_) {
      // A level that changes during a blink gets its new number but neither restarts the count nor
      // adds a second listener.
      blinking_ = true;
      flashCounter_ = 0;
      addEventListener(ENTER_FRAME, this, &LevelProgressLine::onFrame);
    }
  }
  centreLevelBlock();
  // A needed total below the experience held means the last level: 500 held with 400 needed shows
  // the closing text, while 400 of 400 still shows "0 XP". The flag stays set from then on, and
  // the need label stays out of the block.
  if (needXp < xp) {
    if (!maxLevel_) {
      maxLevel_ = true;
      need_->removeFromParent();
      tfLeftXp_->setFontName(AppFonts::NEW_MAIN_FONT);
    }
    tfLeftXp_->setText(MAX_LEVEL_TEXT);
  } else if (!maxLevel_) {
    // Wide, so that no experience value can overflow the difference.
    tfLeftXp_->setText(std::to_string(std::int64_t{needXp} - xp) + " XP");
  }
  centreXpBlock();

  // At a width of 160, 45 percent gives 72, and 120 percent is held to the full 160.
  const double target = std::clamp(percent, 0.0, 100.0) / 100 * width_;
  // The running tween goes first, so that two never write the fill's width at once.
  if (fillTween_) animClock_.remove(fillTween_.get());
  // The callbacks share ownership of the quad through this copy instead of reaching it through
  // this object.
  auto line = line_;
  fillTween_ = animClock_.tween(line_, 0.5, velora::Transitions::easeOut);
  fillTween_->animate([line] { return line->quadWidth(); },
                      [line](double v) { line->setSize(v, BAR_HEIGHT); }, target);
  fillTween_->onUpdate([this] { placeLight(); });
}

void LevelProgressLine::onFrame() {
  ++flashCounter_;
  // Toggles at frames 15, 30 and so on up to 150. That is ten times, an even number, so the block
  // ends visible; the explicit call below keeps this true for other constants.
  if (flashCounter_ % BLINK_STEP == 0) levelBlock_->setVisible(!levelBlock_->visible());
  if (flashCounter_ >= BLINK_FRAMES) {
    flashCounter_ = 0;
    levelBlock_->setVisible(true);
    blinking_ = false;
    removeEventListener(ENTER_FRAME, this, &LevelProgressLine::onFrame);
  }
}

void LevelProgressLine::centreLevelBlock() {
  tfLevel_->setX(levelWord_->width() + 3);
  levelWord_->setY(tfLevel_->height() - levelWord_->height() - 1);
  // Close over the bar, yet with the descenders of the word ("Уровень") clear of it.
  levelBlock_->setPosition(std::round((width_ - levelBlock_->width()) / 2),
                           BAR_Y - tfLevel_->height() + 1);
}

void LevelProgressLine::centreXpBlock() {
  double x = 0;
  // The parent is asked because a removed label still has its width, which would push the text off
  // centre.
  if (need_->parent()) x = need_->width() + 4;
  tfLeftXp_->setX(x);
  need_->setY((tfLeftXp_->height() - need_->height()) / 2);
  xpBlock_->setPosition(std::round((width_ - xpBlock_->width()) / 2),
                        BAR_Y + BAR_HEIGHT / 2 - tfLeftXp_->height() / 2);
}

// 0.8 is the strip's own width, so its right edge meets the fill's end: a fill of 72 puts it at
// 71.2. An empty fill keeps it at 0 instead of left of the bar.
void LevelProgressLine::placeLight() { light_->setX(std::max(0.0, getFillWidth() - 0.8)); }

double LevelProgressLine::getFillWidth() const { return line_->quadWidth(); }

bool LevelProgressLine::hasNeedLabel() const { return need_->parent() != nullptr; }

bool LevelProgressLine::isLevelBlockShown() const { return levelBlock_->visible(); }

}  // namespace gameDisplay::missionsPanel::mainPanel
