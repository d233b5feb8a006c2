#include "gameDisplay/other/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "AppFonts.h"
#include "Main.h"
#include "engine/utils/Destroyer.h"
#include "velora/Transitions.h"

namespace gameDisplay::other {

namespace {
constexpr double kCaptionSqueeze = 0.95;
constexpr double kCaptionSize = 11.5, kCaptionLeading = -5;
constexpr double kMinCaptionSize = 8;
// A count too long for one line at a readable size takes two, smaller and spaced apart.
constexpr double kTwoLinesSize = 9, kTwoLinesLeading = -1;
}  // namespace

ProgressBar::ProgressBar(double width, double captionHeight, std::uint32_t /*color*/)
    : width_(width),
      track_(std::make_shared<velora::Quad>(width, LINE_HEIGHT, TRACK_COLOR)),
      line_(std::make_shared<velora::Quad>(width, LINE_HEIGHT, LINE_COLOR)),
      caption_(std::make_shared<velora::TextField>(width / kCaptionSqueeze, captionHeight, "0",
                                                   AppFonts::NEW_MAIN_FONT, kCaptionSize,
                                                   0x999999)) {
  addChild(track_);
  addChild(line_);
  caption_->setScaleX(kCaptionSqueeze);
  caption_->setLeading(kCaptionLeading);
  caption_->setVAlign(velora::VAlign::Top);
  // A count such as "450 / 2K" reads as one line even where it is wider than a short bar.
  caption_->setWordWrap(false);
  caption_->setAutoSize(velora::TextFieldAutoSize::Vertical);
  caption_->setY(CAPTION_Y);
  addChild(caption_);
}

void ProgressBar::changeProgress(double fraction) {
  // A share that is no number (an empty target) shows an empty line, never a broken one.
  if (!(fraction > 0)) fraction = 0;
  fraction = std::min(fraction, 1.0);
  // Earlier tweens run on; this one ends last, so its share stands.
  Main::animClock->tween(line_, TWEEN_TIME, velora::Transitions::easeOut)
      ->animate(velora::TweenProperty::ScaleX, fraction);
}

void ProgressBar::changeText(const std::string& text) {
  caption_->setText(text);
  // Large counts take a smaller size instead of running past the bar, and two lines where one
  // would be too small to read.
  const double room = width_ / kCaptionSqueeze;
  for (bool twoLines : {false, true}) {
    caption_->setWordWrap(twoLines);
    caption_->setLeading(twoLines ? kTwoLinesLeading : kCaptionLeading);
    caption_->setFontSize(twoLines ? kTwoLinesSize : kCaptionSize);
    caption_->shrinkToFit(room, std::numeric_limits<double>::infinity(), kMinCaptionSize);
    if (caption_->textBounds().width <= room && !caption_->wrapsInsideWord()) return;
  }
}

void ProgressBar::destroy() {
  auto keep = self();
  Main::animClock->removeTweens(line_.get());
  engine::utils::Destroyer::destroySprite(this);
}

}  // namespace gameDisplay::other
