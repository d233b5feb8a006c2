#include "gameDisplay/bottomPanel/CloudNotifView.h"

#include <algorithm>

#include "AppFonts.h"
#include "engine/utils/Destroyer.h"

namespace gameDisplay::bottomPanel {

CloudNotifView::CloudNotifView(const std::string& text, double columnWidth)
    : back_(std::make_shared<engine::ui::CanvasExtended>()),
      text_(std::make_shared<velora::TextField>(columnWidth, 10, text, AppFonts::NEW_MAIN_FONT,
                                                TEXT_SIZE, TEXT_COLOR)) {
  setTouchable(false);
  text_->setAutoSize(velora::TextFieldAutoSize::Vertical);
  text_->setHAlign(velora::HAlign::Center);
  text_->setVAlign(velora::VAlign::Top);
  text_->setScaleX(TEXT_SQUEEZE);

  // The box hugs the laid-out lines; an empty text still gets a small bubble.
  const velora::Rect lines = text_->textBounds();
  const double textW = std::max(lines.width, 1.0) * TEXT_SQUEEZE;
  const double textH = std::max(text_->fieldHeight(), 1.0);
  const double boxW = textW + 2 * SIDE_MARGIN;
  const double boxH = textH + 2 * TOP_MARGIN;
  box_ = velora::Rect{-boxW / 2, -TAIL_LENGTH - boxH, boxW, boxH};

  back_->beginFill(0xFFFFFF);
  back_->drawRoundRectangle(box_.x, box_.y, boxW, boxH, CORNER, 0.5);
  back_->endFill();
  back_->beginFill(0xFFFFFF);
  // Overlaps the box by a unit so no seam shows between them.
  back_->drawPolygon(
      {{-TAIL_WIDTH / 2, -TAIL_LENGTH - 1}, {TAIL_WIDTH / 2, -TAIL_LENGTH - 1}, {0, 0}});
  back_->endFill();
  addChild(back_);

  // The column is centred on the tail; the squeeze keeps it centred.
  text_->setPosition(-columnWidth * TEXT_SQUEEZE / 2, box_.y + TOP_MARGIN);
  addChild(text_);
}

void CloudNotifView::destroy() { engine::utils::Destroyer::destroySprite(this); }

}  // namespace gameDisplay::bottomPanel
