/*
 * Shows a list of words that can be picked by touch. A fixed set of text fields is made once and
 * refilled by setThemes(), which also lays out the visible ones in lines. toggle() keeps the
 * picked positions in the order of selection, and a word's colour shows whether it is among them.
 */
#include "gameDisplay/filmsPanel/filmCreatorPanel/ThemesPanel.h"

#include <algorithm>

#include "AppFonts.h"

namespace gameDisplay::filmsPanel::filmCreatorPanel {

ThemesPanel::ThemesPanel(double width) : width_(width) {
  for (int i = 0; i < WORDS; ++i) {
    auto tf =
        std::make_shared<velora::TextField>(10, 14, "", AppFonts::NEW_MAIN_FONT, 10, UNSELECTED);
    tf->setAutoSize(velora::TextFieldAutoSize::Horizontal);
    tf->setVisible(false);
    addChild(tf);
    // The dispatcher gets a plain pointer, so the field is kept in aTextFields_ for as long as the
    // dispatcher is in use.
    auto touch = std::make_shared<engine::ui::TouchDispetcher>(tf.get());
    touch->on(engine::ui::TouchDispetcher::TOUCH_STARTED, [this, i](velora::Event&) { toggle(i); });
    aTextFields_.push_back(tf);
    touches_.push_back(touch);
  }
}

ThemesPanel::~ThemesPanel() {
  for (auto& t : touches_) t->destroy();
}

// Names beyond the 20 fields are not shown, and fields without a name are emptied and hidden. No
// CHANGED event is sent.
void ThemesPanel::setThemes(const std::vector<std::string>& names) {
  aSelectedTfs_.clear();
  for (std::size_t i = 0; i < aTextFields_.size(); ++i) {
    aTextFields_[i]->setText(i < names.size() ? names[i] : "");
    aTextFields_[i]->setColor(UNSELECTED);
  }
  layout();
}

std::vector<int> ThemesPanel::getThemesIndexes() const { return aSelectedTfs_; }

void ThemesPanel::toggle(int index) {
  if (index < 0 || index >= WORDS || aTextFields_[static_cast<std::size_t>(index)]->text().empty())
    return;
  auto& tf = *aTextFields_[static_cast<std::size_t>(index)];
  const auto it = std::find(aSelectedTfs_.begin(), aSelectedTfs_.end(), index);
  if (it != aSelectedTfs_.end()) {
    aSelectedTfs_.erase(it);
    tf.setColor(UNSELECTED);
  } else {
    aSelectedTfs_.push_back(index);
    tf.setColor(SELECTED);
    // A fourth pick drops the oldest: with 2, 5 and 7 selected, touching 9 leaves 5, 7 and 9.
    if (aSelectedTfs_.size() > 3) {
      aTextFields_[static_cast<std::size_t>(aSelectedTfs_.front())]->setColor(UNSELECTED);
      aSelectedTfs_.erase(aSelectedTfs_.begin());
    }
  }
  dispatchEventWith(CHANGED);
}

void ThemesPanel::layout() {
  double x = 0, y = 0;
  for (auto& tf : aTextFields_) {
    tf->setVisible(!tf->text().empty());
    if (tf->text().empty()) continue;
    const double w = tf->width();
    // The test for x > 0 keeps a word wider than the panel from leaving an empty line before it.
    if (x > 0 && x + w > width_) {
      x = 0;
      y += 15;
    }
    tf->setPosition(x, y);
    x += w + 5;
  }
}

}  // namespace gameDisplay::filmsPanel::filmCreatorPanel
