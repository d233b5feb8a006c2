/*
 * Lays out the stars in a row and lights the first n of them by passing each star its own on or
 * off state.
 */
#include "gameDisplay/businessesPanel/other/starTitlePanel/StarTitlePanel.h"

namespace gameDisplay::businessesPanel::other::starTitlePanel {

double StarTitlePanel::getPanelWidth() { return STARS * Star::size() + (STARS - 1) * GAP; }

StarTitlePanel::StarTitlePanel() {
  const double s = Star::size();
  for (int i = 0; i < STARS; ++i) {
    // Each star is centred on its own middle.
    aStars_[i] = std::make_shared<Star>();
    // With s = 18, star 1 is centred at 1 * 19 + 9 = 28.
    aStars_[i]->setPosition(i * (s + GAP) + s / 2, s / 2);
    addChild(aStars_[i]);
  }
  setTouchable(false);
}

void StarTitlePanel::changeStars(int n) {
  // An n of 0 or less turns all off; one above STARS lights all.
  for (int i = 0; i < STARS; ++i) aStars_[i]->change(i < n);
}

int StarTitlePanel::litStars() const {
  int n = 0;
  for (const auto& s : aStars_) n += s->isWhite();
  return n;
}

}  // namespace gameDisplay::businessesPanel::other::starTitlePanel
