/*
 * Stacks a level text over a bar and drives the bar's fill from a progress fraction. The fill's
 * texture window and its width change separately: setProgress cuts the window at once, while a
 * tween on the shared juggler moves the width. The upgrade mark is built and placed in the
 * constructor but is attached only while an upgrade is available, and its parent doubles as the
 * shown flag.
 */
#include "gameDisplay/businessesPanel/other/LevelView.h"

#include <algorithm>
#include <string>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "gameDisplay/businessesPanel/PanelItem.h"
#include "gameDisplay/businessesPanel/other/RowPictures.h"
#include "velora/Tween.h"

namespace gameDisplay::businessesPanel::other {

namespace {

// Where the fill lies inside the back picture, in nominal pixels.
constexpr double FILL_INSET = 4;

std::shared_ptr<velora::Image> picture(const char* name, double w, double h) {
  auto t = RowPictures::get(name);
  auto img = std::make_shared<velora::Image>(t);
  // Without a texture the image takes the given nominal size, so layout that reads its width and
  // height still works.
  if (!t) img->setSize(w, h);
  img->setScale(Main::scaleFHDtoCD);
  img->setTouchable(false);
  return img;
}

}  // namespace

LevelView::LevelView(double width) {
  tfLevel_ = std::make_shared<velora::TextField>(width, TEXT_HEIGHT, "", AppFonts::LEVEL_FONT, 10.5,
                                                 0xffffff);
  tfLevel_->setTouchable(false);
  addChild(tfLevel_);
  back_ = picture("iLevelBarBack", 132, 22);
  back_->setPosition((width - back_->width()) / 2, TEXT_HEIGHT);
  addChild(back_);
  fill_ = picture("iLevelBarFill", 124, 14);
  fill_->setPosition(back_->x() + FILL_INSET * Main::scaleFHDtoCD,
                     back_->y() + FILL_INSET * Main::scaleFHDtoCD);
  addChild(fill_);
  setFillWidth(0);
  fill_->setTexCoords(1, 0, 0);
  fill_->setTexCoords(3, 0, 1);
  mark_ = std::make_shared<UpgradeIcon>();
  const double backRight = back_->x() + back_->width();
  mark_->setPosition((backRight + width) / 2, back_->y() + 1);
  // The level bar keeps its taps, so a tap on it does not reach the picture under it; the mark
  // takes none.
  changeLevel(1);
}

double LevelView::getViewHeight() const { return back_->y() + back_->height(); }

void LevelView::changeLevel(int level) {
  tfLevel_->setText(AppStrings::lvl.toString() + " " + std::to_string(level));
}

void LevelView::setFillWidth(double units) {
  // The quad's size is stored before scaling, so units are divided by the scale here and
  // multiplied back in getFillWidth.
  fill_->setSize(std::max(0.0, units) / Main::scaleFHDtoCD, fill_->quadHeight());
}

void LevelView::setProgress(double progress) {
  // Progress 0.4 cuts the texture at u = 0.4 and aims for a width of 35 * 0.4 = 14 units; values
  // outside 0 to 1 are clamped.
  const double f = std::clamp(progress, 0.0, 1.0);
  fill_->setTexCoords(1, f, 0);
  fill_->setTexCoords(3, f, 1);
  auto& clock = Main::juggler();
  // The earlier glide goes first, or two tweens would set the width against each other. The new
  // one starts from the width reached so far.
  clock.removeTweens(fill_.get());
  auto t = std::make_shared<velora::Tween>(fill_, FILL_TIME, velora::Transitions::easeOut);
  std::weak_ptr<velora::Image> weak = fill_;
  t->animate(
      [weak] {
        auto f = weak.lock();
        return f ? f->quadWidth() * Main::scaleFHDtoCD : 0.0;
      },
      [weak](double v) {
        if (auto f = weak.lock())
          f->setSize(std::max(0.0, v) / Main::scaleFHDtoCD, f->quadHeight());
      },
      FULL_FILL * f);
  clock.add(t);
}

void LevelView::changeAvailUpgr(bool available) {
  if (available == isUpgradeMarkShown()) return;
  if (available) {
    addChild(mark_);
    mark_->play();
  } else {
    mark_->stop();
    removeChild(mark_.get());
  }
}

}  // namespace gameDisplay::businessesPanel::other
