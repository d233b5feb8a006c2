/*
 * Lays out a title on the left, a value on the right and a thin line filling the gap between them.
 * Both texts size themselves to their content, so each change of text or font ends in layout(),
 * which measures them again.
 */
#include "gameDisplay/businessControlPanel/AttributeView.h"

#include <algorithm>

namespace gameDisplay::businessControlPanel {

namespace {
constexpr std::uint32_t kLeaderColor = 0xC9CED6;
constexpr double kGap = 3;
}  // namespace

AttributeView::AttributeView(double width, const std::string& title, const std::string& titleFont,
                             double titleSize, std::uint32_t titleColor)
    : width_(width) {
  // The row takes no taps itself.
  setTouchable(false);
  tfTitle_ =
      std::make_shared<velora::TextField>(10, HEIGHT, title, titleFont, titleSize, titleColor);
  tfTitle_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  tfTitle_->setWordWrap(false);
  tfTitle_->setHAlign(velora::HAlign::Left);
  addChild(tfTitle_);
  // The leader: a dotted-looking hairline along the text's baseline.
  leader_ = std::make_shared<velora::Quad>(1, 1, kLeaderColor);
  leader_->setY(HEIGHT - 4);
  addChild(leader_);
  tfValue_ = std::make_shared<velora::TextField>(10, HEIGHT, "", titleFont, titleSize, titleColor);
  tfValue_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  tfValue_->setWordWrap(false);
  tfValue_->setHAlign(velora::HAlign::Right);
  addChild(tfValue_);
  layout();
}

void AttributeView::changeValue(const std::string& text) {
  tfValue_->setText(text);
  layout();
}

void AttributeView::changeValueTextFormat(const std::string& font, double size,
                                          std::int64_t color) {
  tfValue_->setFontName(font);
  tfValue_->setFontSize(size);
  // The parameter is signed and wider than a colour so that -1 can stand outside the colour range.
  if (color != -1) tfValue_->setColor(static_cast<std::uint32_t>(color));
  layout();
}

void AttributeView::layout() {
  const double titleW = tfTitle_->width();
  // An empty value counts as zero wide, whatever width its field reports, so the leader runs on to
  // the right edge.
  const double valueW = tfValue_->text().empty() ? 0 : tfValue_->width();
  tfValue_->setX(width_ - valueW);
  // In a row 100 wide with a title of 30 and a value of 20, the leader starts at 33 and is 44
  // long, which leaves 3 units free on either side.
  leader_->setX(titleW + kGap);
  // Never negative: a long value simply leaves no leader.
  leader_->setWidth(std::max(0.0, width_ - titleW - valueW - 6));
}

}  // namespace gameDisplay::businessControlPanel
