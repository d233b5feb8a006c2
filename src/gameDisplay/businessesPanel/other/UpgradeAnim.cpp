#include "gameDisplay/businessesPanel/other/UpgradeAnim.h"

#include "gameDisplay/businessesPanel/PanelItem.h"
#include "velora/Tween.h"

namespace gameDisplay::businessesPanel::other {

UpgradeAnim::UpgradeAnim(double width, double height) {
  glare_ = std::make_shared<velora::Quad>(width, height, 0xffffff);
  glare_->setBlendMode(velora::BlendMode::Add);
  addChild(glare_);
  setTouchable(false);
  setVisible(false);
}

UpgradeAnim::~UpgradeAnim() { PanelItem::animClock().removeTweens(glare_.get()); }

void UpgradeAnim::animate() {
  ++plays_;
  auto& clock = PanelItem::animClock();
  clock.removeTweens(glare_.get());
  setVisible(true);
  glare_->setAlpha(0.45);
  clock.tween(glare_, 0.5, velora::Transitions::easeOut)->fadeTo(0).delay(0.2).onComplete([this] {
    setVisible(false);
  });
}

}  // namespace gameDisplay::businessesPanel::other
