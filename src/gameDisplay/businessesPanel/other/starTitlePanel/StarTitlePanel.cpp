#include "gameDisplay/businessesPanel/other/starTitlePanel/StarTitlePanel.h"

#include "TextureStorage.h"

namespace gameDisplay::businessesPanel::other::starTitlePanel {

StarTitlePanel::StarTitlePanel() {
  std::shared_ptr<velora::Texture> tex;
  try {
    tex = TextureStorage::tStar();
  } catch (const std::exception&) {
  }
  double x = 0;
  for (auto& s : aStars_) {
    s = std::make_shared<velora::Image>(tex);
    s->setSize(9, 9);
    s->setX(x);
    s->setColor(0x202020);
    s->setAlpha(0.55);
    x += 10;
    addChild(s);
  }
  setTouchable(false);
}

void StarTitlePanel::changeStars(int n) {
  for (int i = 0; i < 5; ++i) {
    on_[i] = i < n;
    aStars_[i]->setColor(on_[i] ? 0xffffff : 0x202020);
    aStars_[i]->setAlpha(on_[i] ? 1 : 0.55);
  }
}

int StarTitlePanel::litStars() const {
  int n = 0;
  for (bool b : on_) n += b;
  return n;
}

}  // namespace gameDisplay::businessesPanel::other::starTitlePanel
