#include "gameDisplay/businessesPanel/other/UpgradeBanner.h"

#include "AppFonts.h"
#include "gameDisplay/businessesPanel/PanelItem.h"
#include "velora/Tween.h"

namespace gameDisplay::businessesPanel::other {

UpgradeBanner::UpgradeBanner(double width, double height, FlyStars flyStars, Look look)
    : w_(width), h_(height), flyStars_(std::move(flyStars)) {
  back_ = std::make_shared<velora::Quad>(w_, h_ * 1.1, look.corners[0]);
  for (int i = 0; i < 4; ++i) back_->setVertexColor(i, look.corners[i]);
  tfTitle_ = std::make_shared<velora::TextField>(
      w_, 26, look.title, AppFonts::SUPER_UPGRADE_TITLE_FONT, look.titleSize, 0xffffff);
  tfTitle_->setLeading(-5);
  tfSpeed_ = std::make_shared<velora::TextField>(w_, 18, "", AppFonts::X_FONT, 15, 0xffffff);
  tfStars_ = std::make_shared<velora::TextField>(w_, 20, "", AppFonts::MONEY_AND_STARS_FONT, 16,
                                                 look.starsColor);
  setTouchable(false);
}

UpgradeBanner::~UpgradeBanner() {
  auto& clock = PanelItem::animClock();
  clock.removeTweens(back_.get());
  clock.removeTweens(this);
}

void UpgradeBanner::run(int stars, const std::string& speedText) {
  if (isPlay_) return;
  isPlay_ = true;
  auto& clock = PanelItem::animClock();
  back_->setPosition(0, h_);
  back_->setAlpha(0);
  addChild(back_);
  clock.tween(back_, 0.5, velora::Transitions::easeOutBack)->moveTo(0, 0).fadeTo(0.9);
  tfTitle_->setY(18);
  tfSpeed_->setText(speedText);
  tfSpeed_->setY(42);
  tfStars_->setText("+" + std::to_string(stars));
  tfStars_->setY(60);
  auto self = std::static_pointer_cast<UpgradeBanner>(shared_from_this());
  std::weak_ptr<UpgradeBanner> weak = self;
  clock.delayCall(
      [weak] {
        if (auto b = weak.lock()) {
          b->addChild(b->tfTitle_);
          b->addChild(b->tfSpeed_);
          b->addChild(b->tfStars_);
        }
      },
      0.5);
  clock.delayCall(
      [weak, stars] {
        if (auto b = weak.lock()) {
          if (b->flyStars_) b->flyStars_(stars, b->localToGlobal({b->w_ * 0.5, b->h_ * 0.6}));
          for (velora::DisplayObject* o : b->parts())
            PanelItem::animClock().tween(o->self(), 0.2)->fadeTo(0);
        }
      },
      2.5);
  clock.delayCall(
      [weak] {
        if (auto b = weak.lock()) b->finish();
      },
      2.7);
}

void UpgradeBanner::finish() {
  for (velora::DisplayObject* o : parts()) {
    PanelItem::animClock().removeTweens(o);
    o->setAlpha(1);
    o->removeFromParent();
  }
  isPlay_ = false;
}

}  // namespace gameDisplay::businessesPanel::other
