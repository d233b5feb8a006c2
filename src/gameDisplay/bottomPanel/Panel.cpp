/*
 * Gives pages a dark veil that closes them when tapped, and the event that tells of it.
 */
#include "gameDisplay/bottomPanel/Panel.h"

#include "engine/ui/TouchDispetcher.h"
#include "velora/Quad.h"

namespace gameDisplay::bottomPanel {

Panel::~Panel() {
  // Null for a page that never called addVeil().
  if (veilTouch_) veilTouch_->destroy();
}

void Panel::dispatchHiding() { dispatchEventWith(HIDING); }

velora::Sprite& Panel::addVeil(double width, double height) {
  veil_ = std::make_shared<velora::Sprite>();
  auto shade = std::make_shared<velora::Quad>(width, height, VEIL_COLOR);
  shade->setAlpha(VEIL_ALPHA);
  veil_->addChild(shade);
  addChild(veil_);
  veilTouch_ = std::make_shared<engine::ui::TouchDispetcher>(veil_.get());
  veilTouch_->on(engine::ui::TouchDispetcher::TOUCH, [this](velora::Event&) {
    // The page hides first, so whoever hears HIDING meets a page whose hide() has already run.
    hide();
    dispatchHiding();
  });
  return *veil_;
}

}  // namespace gameDisplay::bottomPanel
