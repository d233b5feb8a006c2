#include "gameDisplay/businessesPanel/EndLine.h"

#include "AppFonts.h"
#include "AppStrings.h"
#include "engine/ui/stackScroll/StackScroll.h"
#include "velora/TextField.h"

namespace gameDisplay::businessesPanel {

EndLine::EndLine(double width, engine::ui::stackScroll::StackScroll& businessScroll, bool needBack,
                 engine::Informator& /*informator*/)
    : width_(width), businessScroll_(businessScroll), needBack_(needBack) {
  if (needBack_) {
    // A night skyline stands in for the main panel's background picture.
    back_ = std::make_shared<velora::Sprite>();
    auto sky = std::make_shared<velora::Quad>(width_, 160, 0x2B3350);
    sky->setVertexColor(2, 0x3D4770);
    sky->setVertexColor(3, 0x3D4770);
    back_->addChild(sky);
    back_->setTouchable(false);
    addChild(back_);
  }
  auto shade = std::make_shared<velora::Quad>(width_, 20, 0x000000);
  shade->setVertexAlpha(0, 0.4);
  shade->setVertexAlpha(1, 0.4);
  shade->setVertexAlpha(2, 0);
  shade->setVertexAlpha(3, 0);
  shade->setBlendMode(velora::BlendMode::Multiply);
  shade->setTouchable(false);
  addChild(shade);
  auto tf = std::make_shared<velora::TextField>(width_ - 100, 45, AppStrings::soonText.toString(),
                                                AppFonts::NEW_MAIN_FONT, 11, 0xffffff);
  tf->setPosition(50, 5);
  // The request keeps to its box in every language, or it would run under the last rows.
  tf->shrinkToFit(tf->fieldWidth(), tf->fieldHeight(), 7);
  tf->setAlpha(0.4);
  tf->setTouchable(false);
  addChild(tf);
}

EndLine::~EndLine() { businessScroll_.removeListenersOf(this); }

void EndLine::onStart() {
  if (started_ || !needBack_) return;
  started_ = true;
  // Draw the end line's slot just above the first entry's, under every other row.
  auto* slot = parent();
  if (slot && slot->parent() == &businessScroll_) {
    businessScroll_.setChildIndex(slot, std::min(1, businessScroll_.numChildren() - 1));
  }
  businessScroll_.addEventListener(engine::ui::stackScroll::StackScroll::POSITIONS_CHANGED, this,
                                   &EndLine::onPositionChanged);
  onPositionChanged();
}

void EndLine::onStop() {
  businessScroll_.removeListenersOf(this);
  started_ = false;
}

void EndLine::onPositionChanged() {
  if (!back_) return;
  const double slotY = parent() ? parent()->y() : y();
  back_->setY((businessScroll_.getHeight() - slotY) / 3 - 45);
}

}  // namespace gameDisplay::businessesPanel
