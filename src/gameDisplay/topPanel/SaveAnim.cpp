/*
 * Builds a badge with a sliding text tab and plays its appearance and disappearance as one set of
 * delayed tweens on a shared clock. The constructor measures the text, sizes the pictures to it
 * and remembers the resulting scales; animate() starts from zero and tweens back to those scales.
 * The showing flag is held from the start of a run until the last tween completes, which hides the
 * sprite and allows the next run.
 */
#include "gameDisplay/topPanel/SaveAnim.h"

#include "AppFonts.h"
#include "AppStrings.h"
#include "velora/PictureCache.h"
#include "velora/Transitions.h"

namespace gameDisplay::topPanel {

SaveAnim::SaveAnim(velora::Juggler& animClock)
    : clock_(animClock),
      shadow_(std::make_shared<velora::Image>(velora::PictureCache::get("iSaveShadow"))),
      tab_(std::make_shared<velora::Image>(velora::PictureCache::get("iSaveTab"))),
      badge_(std::make_shared<velora::Image>(velora::PictureCache::get("iSaveBadge"))),
      text_(std::make_shared<velora::TextField>(10, TAB_HEIGHT, AppStrings::gameSaved.toString(),
                                                AppFonts::MAIN_FONT, 10, 0xFFFFFF)) {
  setTouchable(false);
  text_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  text_->setHAlign(velora::HAlign::Left);
  text_->setWordWrap(false);
  text_->setLeading(-3);

  // The tab starts under the badge's centre and holds the text right of the badge.
  const double radius = BADGE_SIZE / 2;
  // With a text 60 wide the tab is 17 + 9 + 60 + 9 = 95 long, the first 17 lying under the badge.
  tabLength_ = radius + TEXT_MARGIN + text_->width() + TEXT_MARGIN;
  tab_->setHeight(TAB_HEIGHT);
  tab_->setWidth(tabLength_);
  tab_->setPosition(0, -TAB_HEIGHT / 2);
  // Read after setWidth(), so this is the scale at full length, the value animate() has to return
  // to.
  tabScaleX_ = tab_->scaleX();
  text_->setPosition(radius + TEXT_MARGIN, -TAB_HEIGHT / 2);

  // With the pivot at the picture's middle, the badge grows and shrinks around its centre.
  badge_->setPivot(badge_->texture()->width() / 2, badge_->texture()->height() / 2);
  badge_->setWidth(BADGE_SIZE);
  badge_->setHeight(BADGE_SIZE);
  badgeScale_ = badge_->scaleX();

  // The shadow lies a little below badge and tab together.
  shadow_->setWidth(radius + tabLength_ + 6);
  shadow_->setHeight(BADGE_SIZE + 6);
  // For a tab of 95 the shadow is 118 wide and runs from -20 to 98, 3 past each end. It starts
  // level with the badge's top and, being 40 high, ends 6 below it.
  shadow_->setPosition(-radius - 3, -radius);

  // Later children are drawn over earlier ones, so the badge must come last to cover the start of
  // the tab.
  addChild(shadow_);
  addChild(tab_);
  addChild(text_);
  addChild(badge_);
  setVisible(false);
}

// The tweens hold the pictures weakly and end with them; the clock may be gone by now.
SaveAnim::~SaveAnim() = default;

void SaveAnim::stopTweens() {
  clock_.removeTweens(shadow_.get());
  clock_.removeTweens(tab_.get());
  clock_.removeTweens(badge_.get());
  clock_.removeTweens(text_.get());
}

// A call during a run is dropped, not queued. Everything is set to its starting state before the
// tweens are made.
void SaveAnim::animate() {
  if (showing_) return;
  showing_ = true;
  stopTweens();
  setVisible(true);
  badge_->setScale(0);
  tab_->setScaleX(0);
  shadow_->setAlpha(0);
  text_->setAlpha(0);

  // The whole run is laid out at once on the clock, each step delayed to its moment.
  const double tabOut = BADGE_TIME;
  // With the current constants the tab comes out at 0.3 s, the text at 0.6, the tab goes back at
  // 2.6 and the badge at 2.9, ending at 3.2, which is TOTAL_TIME.
  const double textIn = tabOut + TAB_TIME;
  const double tabIn = textIn + PAUSE;
  const double badgeOut = tabIn + TAB_TIME;
  using velora::Transitions;
  using velora::TweenProperty;

  clock_.tween(badge_, BADGE_TIME, Transitions::easeOutBack)->scaleTo(badgeScale_);
  clock_.tween(tab_, TAB_TIME, Transitions::easeOutBack)
      ->animate(TweenProperty::ScaleX, tabScaleX_)
      .delay(tabOut);
  clock_.tween(shadow_, SHADOW_IN_TIME)->fadeTo(1).delay(tabOut);
  clock_.tween(text_, TEXT_IN_TIME)->fadeTo(1).delay(textIn);
  // The text does not shrink with the tab, so it vanishes at the moment the tab starts back. The
  // weak pointer keeps the callback from holding the text alive.
  std::weak_ptr<velora::TextField> text = text_;
  clock_.tween(tab_, TAB_TIME, Transitions::easeIn)
      ->animate(TweenProperty::ScaleX, 0)
      .delay(tabIn)
      .onStart([text] {
        if (auto t = text.lock()) t->setAlpha(0);
      });
  clock_.tween(shadow_, TAB_TIME)->fadeTo(0).delay(tabIn);
  // This needs the object to be owned by a shared_ptr; otherwise the weak pointer is empty from
  // the start and the completion below would leave showing_ set.
  std::weak_ptr<velora::DisplayObject> self = weak_from_this();
  clock_.tween(badge_, BADGE_TIME, Transitions::easeIn)
      ->scaleTo(0)
      .delay(badgeOut)
      .onComplete([this, self] {
        if (self.expired()) return;
        setVisible(false);
        showing_ = false;
      });
}

}  // namespace gameDisplay::topPanel
