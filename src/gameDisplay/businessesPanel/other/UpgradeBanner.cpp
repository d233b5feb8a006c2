/*
 * Builds the banner's pieces once and, on each accepted run, queues the whole timeline on the
 * shared juggler: the back rises, title, speed and stars fade in by turns, and then everything
 * fades out. Two delayed calls close it, one handing the stars to the callback and one calling
 * finish. isPlay_ is held from run to finish, which detaches the pieces and drops the mask so the
 * next run starts from the same state.
 */
#include "gameDisplay/businessesPanel/other/UpgradeBanner.h"

#include <numbers>

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "TextureStorage.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/businessesPanel/PanelItem.h"
#include "velora/Tween.h"

namespace gameDisplay::businessesPanel::other {

namespace {

constexpr double TITLE_BOX_HEIGHT = 30;
constexpr double SPEED_LABEL_HEIGHT = 10;
constexpr double STAR_GAP = 1.5;

std::shared_ptr<velora::TextField> label(double w, double h, const std::string& s, const char* font,
                                         double size, std::uint32_t color) {
  auto tf = std::make_shared<velora::TextField>(w, h, s, font, size, color);
  tf->setTouchable(false);
  return tf;
}

}  // namespace

UpgradeBanner::UpgradeBanner(double width, double height, FlyStars flyStars, Look look)
    : w_(width), h_(height), flyStars_(std::move(flyStars)), look_(std::move(look)) {
  // The extra tenth of height covers the foot of the picture while easeOutBack carries the back
  // past y = 0; the mask cuts off what hangs below.
  back_ = std::make_shared<velora::Quad>(w_, h_ * 1.1);
  for (int i = 0; i < 4; ++i) back_->setVertexColor(i, look_.corners[i]);
  maskRect_ = std::make_shared<velora::Quad>(w_, h_);

  const std::string title = engine::utils::Utf8Text::toUpper(look_.title);
  title_ = std::make_shared<velora::Sprite>();
  tfTitleShadow_ = label(w_, TITLE_BOX_HEIGHT, title, AppFonts::SUPER_UPGRADE_TITLE_FONT,
                         look_.titleSize, look_.titleShadow);
  tfTitleShadow_->setY(1.5);
  tfTitle_ = label(w_, TITLE_BOX_HEIGHT, title, AppFonts::SUPER_UPGRADE_TITLE_FONT, look_.titleSize,
                   0xffffff);
  // The shadow is added first so that the white title is drawn over it.
  for (auto& tf : {tfTitleShadow_, tfTitle_}) {
    tf->setLeading(-5);
    title_->addChild(tf);
  }
  // Pivot on its middle, squeezed to 95 % of its width.
  title_->setPivot(w_ / 2, TITLE_BOX_HEIGHT / 2);
  title_->setScaleX(0.95);
  // Only x is set here. fadeIn supplies y, which means the title's middle because of the pivot.
  title_->setX(w_ / 2);

  speedLayout_ = std::make_shared<velora::Sprite>();
  tfSpeed_ =
      label(w_, SPEED_LABEL_HEIGHT, AppStrings::speed.toString(), AppFonts::MAIN_FONT, 8, 0xffffff);
  // The label's line box has room above its letters; the figure tucks under them.
  tfSpeed_->setY(-1);
  speedLayout_->addChild(tfSpeed_);
  tfSpeedPercent_ = label(w_, look_.speedSize, "", AppFonts::X_FONT, look_.speedSize, 0xffffff);
  tfSpeedPercent_->setY(SPEED_LABEL_HEIGHT - 4.5);
  speedLayout_->addChild(tfSpeedPercent_);

  starsLayout_ = std::make_shared<velora::Sprite>();
  star_ = std::make_shared<velora::Image>(TextureStorage::tStar());
  star_->setScale(0.8 * Main::scaleFHDtoCD);
  starsLayout_->addChild(star_);
  tfStars_ = label(10, star_->height(), "", AppFonts::MONEY_AND_STARS_FONT, 16, look_.starsColor);
  // The width must follow the text, since run centres the star and the number by it.
  tfStars_->setAutoSize(velora::TextFieldAutoSize::Horizontal);
  tfStars_->setHAlign(velora::HAlign::Left);
  tfStars_->setSkewX(-7 * std::numbers::pi / 180);
  starsLayout_->addChild(tfStars_);
  setTouchable(false);
}

// The piece is attached at once but stays transparent at fromY until its delay has passed.
void UpgradeBanner::fadeIn(const std::shared_ptr<velora::DisplayObject>& o, double at, double time,
                           double fromY, double toY) {
  o->setAlpha(0);
  o->setY(fromY);
  addChild(o);
  Main::juggler().tween(o, time)->delay(at).fadeTo(1).animate(velora::TweenProperty::Y, toY);
}

// Queued together with the fade-in of the same piece, so its start must come after that one's end:
// the title is fully in at 0.5 + 0.2 = 0.7 and starts to go at 2.3.
void UpgradeBanner::fadeOut(const std::shared_ptr<velora::DisplayObject>& o, double at) {
  Main::juggler().tween(o, FADE_TIME)->delay(at).fadeTo(0);
}

void UpgradeBanner::run(int stars, const std::string& speedText) {
  if (isPlay_) return;
  isPlay_ = true;
  auto& clock = Main::juggler();
  setMask(maskRect_);
  back_->setPosition(0, h_);
  back_->setAlpha(0);
  addChild(back_);
  clock.tween(back_, RISE_TIME, velora::Transitions::easeOutBack)
      ->animate(velora::TweenProperty::Y, 0)
      .fadeTo(BACK_ALPHA);
  fadeOut(back_, ALL_OUT);

  // Texts are set before anything is measured. With a star 16 wide and a number 24 wide, the
  // number sits at 17.5, the pair spans 41.5, and a banner 100 wide places it at 29.25.
  tfSpeedPercent_->setText(speedText);
  tfStars_->setText("+" + std::to_string(stars));
  tfStars_->setX(star_->width() + STAR_GAP);
  starsLayout_->setX((w_ - (tfStars_->x() + tfStars_->width())) / 2);

  // Laid out once the back has risen; each piece rises a little while it fades in.
  fadeIn(title_, RISE_TIME, FADE_TIME, TITLE_MIDDLE + RISE, TITLE_MIDDLE);
  fadeOut(title_, TITLE_OUT);
  fadeIn(speedLayout_, SPEED_IN, SPEED_IN_TIME, look_.speedTop + RISE, look_.speedTop);
  fadeOut(speedLayout_, ALL_OUT);
  fadeIn(starsLayout_, STARS_IN, STARS_IN_TIME, STARS_TOP + RISE, STARS_TOP);
  fadeOut(starsLayout_, ALL_OUT);

  // The object must already be owned by a shared_ptr here. The delayed calls hold it weakly and do
  // nothing if it is gone by then.
  std::weak_ptr<UpgradeBanner> weak = std::static_pointer_cast<UpgradeBanner>(shared_from_this());
  clock.delayCall(
      [weak, stars] {
        // With no callback or no stars to give, the flight is skipped. The start point is
        // converted to stage coordinates when the call fires, so it follows a banner that has
        // moved since the start.
        auto me = weak.lock();
        if (me && me->flyStars_ && stars > 0)
          me->flyStars_(stars, me->localToGlobal({me->w_ * 0.5, me->h_ * 0.6}));
      },
      ALL_OUT);
  // END matches the last fades, 2.5 + 0.2 = 2.7, so the pieces are detached once they are
  // transparent.
  clock.delayCall(
      [weak] {
        if (auto me = weak.lock()) me->finish();
      },
      END);
}

void UpgradeBanner::finish() {
  auto& clock = Main::juggler();
  for (velora::DisplayObject* o : {static_cast<velora::DisplayObject*>(back_.get()),
                                   static_cast<velora::DisplayObject*>(title_.get()),
                                   static_cast<velora::DisplayObject*>(speedLayout_.get()),
                                   static_cast<velora::DisplayObject*>(starsLayout_.get())}) {
    // Tweens are dropped along with the pieces, so none left over from this run can act on them in
    // the next one.
    clock.removeTweens(o);
    o->removeFromParent();
  }
  setMask(nullptr);
  isPlay_ = false;
}

}  // namespace gameDisplay::businessesPanel::other
