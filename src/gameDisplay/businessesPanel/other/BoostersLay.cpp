/*
 * Shows up to two boost badges in a row that grows leftwards, animating them as they come and go.
 * The public calls go to show and hide, which change the child list and aCurrentBoosters_
 * together, and then layout slides the badges to their places.
 */
#include "gameDisplay/businessesPanel/other/BoostersLay.h"

#include <algorithm>

#include "Main.h"
#include "gameDisplay/businessesPanel/PanelItem.h"
#include "gameDisplay/businessesPanel/other/RowPictures.h"
#include "velora/Tween.h"

namespace gameDisplay::businessesPanel::other {

namespace {

// A missing picture still yields a visible badge, a plain quad in the fallback colour.
std::shared_ptr<velora::Image> badge(const char* picture, std::uint32_t fallback) {
  auto t = RowPictures::get(picture);
  auto img = std::make_shared<velora::Image>(t);
  if (!t) {
    img->setSize(64, 40);
    img->setColor(fallback);
  }
  img->setScale(Main::scaleFHDtoCD);
  img->setTouchable(false);
  return img;
}

}  // namespace

BoostersLay::BoostersLay()
    : profit_(badge("iBoosterProfit", 0x4FB83A)), time_(badge("iBoosterTime", 0x2F9BE0)) {
  setTouchable(false);
}

BoostersLay::~BoostersLay() {
  // The clock may already be gone when the widget is destroyed.
  if (!Main::animClock) return;
  for (auto* b : {profit_.get(), time_.get()}) Main::animClock->removeTweens(b);
}

void BoostersLay::showProfitBooster() { show(profit_); }
void BoostersLay::showTimeBooster() { show(time_); }
void BoostersLay::hideProfitBooster() { hide(profit_); }
void BoostersLay::hideTimeBooster() { hide(time_); }

void BoostersLay::show(const std::shared_ptr<velora::Image>& badge) {
  // The parent tells whether a badge is shown; without this check a repeated call would list it
  // twice.
  if (badge->parent() == this) return;
  badge->setAlpha(0);
  addChild(badge);
  aCurrentBoosters_.push_back(badge);
  layout();
}

void BoostersLay::hide(const std::shared_ptr<velora::Image>& badge) {
  if (badge->parent() != this) return;
  // A tween left running would keep moving the detached badge.
  Main::juggler().removeTweens(badge.get());
  removeChild(badge.get());
  std::erase(aCurrentBoosters_, badge);
  layout();
}

double BoostersLay::shownWidth() const {
  double w = 0;
  // The gap counts only between badges: widths 20 and 18 give 20 + 18 + 2 = 40.
  for (const auto& b : aCurrentBoosters_) w += b->width() + (w > 0 ? GAP : 0);
  return w;
}

void BoostersLay::layout() {
  auto& clock = Main::juggler();
  double right = 0;
  for (auto& b : aCurrentBoosters_) {
    // Each badge's right edge is at right: with widths 20 and 18 the first goes to x -20, right
    // becomes -22, and the second goes to -40.
    const double x = right - b->width();
    right = x - GAP;
    clock.removeTweens(b.get());
    // A badge caught halfway through its entry also counts as new and restarts from above, keeping
    // the alpha it had reached.
    if (b->alpha() < 1) {
      // Not fully in yet: it drops into its place from above.
      b->setPosition(x, -DROP);
      clock.tween(b, MOVE_TIME, velora::Transitions::easeInOutBack)->moveTo(x, 0).fadeTo(1);
    } else {
      clock.tween(b, MOVE_TIME, velora::Transitions::easeOut)->moveTo(x, 0).fadeTo(1);
    }
  }
}

}  // namespace gameDisplay::businessesPanel::other
