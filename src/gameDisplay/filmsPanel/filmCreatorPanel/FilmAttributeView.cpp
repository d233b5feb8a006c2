/*
 * Lays out one attribute row and passes slider moves on to its owner. A drag on the line raises
 * the row's own event, the owner reads getPosition(), decides how many points are granted and
 * writes them back through setValues(). The row itself never works out points from a position.
 */
#include "gameDisplay/filmsPanel/filmCreatorPanel/FilmAttributeView.h"

#include "AppFonts.h"

namespace gameDisplay::filmsPanel::filmCreatorPanel {

FilmAttributeView::FilmAttributeView(const std::string& attributeId,
                                     const std::string& attributeName)
    : attributeId_(attributeId) {
  name_ = std::make_shared<velora::TextField>(WIDTH, 12, attributeName, AppFonts::NEW_MAIN_FONT, 8,
                                              0xFFFFFF);
  name_->setHAlign(velora::HAlign::Left);
  name_->setWordWrap(false);
  // The name keeps clear of the points at the right end, which may reach three digits.
  name_->shrinkToWidth(WIDTH - POINTS_ROOM, 8);
  addChild(name_);
  points_ =
      std::make_shared<velora::TextField>(WIDTH, 12, "0", AppFonts::NEW_MAIN_FONT, 8, 0xFDA900);
  points_->setHAlign(velora::HAlign::Right);
  addChild(points_);
  line_ = std::make_shared<engine::forOrvoEngine::SeekLine>(WIDTH, 10);
  line_->setColor(0xFDA900);
  line_->setRound();
  line_->setY(13);
  addChild(line_);
  line_->on(engine::forOrvoEngine::SeekLine::POSITION_CHANGED,
            [this](velora::Event&) { dispatchEventWith(POSITION_CHANGED); });
}

// The points and the slider are set separately, so the caller must pass a position that matches
// the points, or -1 to change the number alone.
void FilmAttributeView::setValues(int points, double position) {
  points_->setText(std::to_string(points));
  if (position != -1) line_->setPosition(position);
}

void FilmAttributeView::dragTo(double position) {
  line_->setPosition(position);
  // The event is raised on the line, not on the row, so it takes the same path through the
  // constructor's listener as a drag.
  line_->dispatchEventWith(engine::forOrvoEngine::SeekLine::POSITION_CHANGED);
}

void FilmAttributeView::destroy() {
  line_->destroy();
  removeFromParent();
}

}  // namespace gameDisplay::filmsPanel::filmCreatorPanel
