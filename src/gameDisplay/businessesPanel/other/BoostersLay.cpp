#include "gameDisplay/businessesPanel/other/BoostersLay.h"

#include <algorithm>

#include "AppFonts.h"
#include "velora/Quad.h"
#include "velora/TextField.h"

namespace gameDisplay::businessesPanel::other {

std::shared_ptr<velora::Sprite> BoostersLay::makeBadge(std::uint32_t color, const char* text) {
  auto s = std::make_shared<velora::Sprite>();
  s->addChild(std::make_shared<velora::Quad>(20, 11, color));
  s->addChild(std::make_shared<velora::TextField>(20, 11, text, AppFonts::X_FONT, 7.5, 0xffffff));
  return s;
}

BoostersLay::BoostersLay() {
  profit_ = makeBadge(0x2DB34A, "$x3");
  time_ = makeBadge(0x2F8FE0, "»x3");
  setTouchable(false);
}

bool BoostersLay::isProfitShown() const { return profit_->parent() == this; }
bool BoostersLay::isTimeShown() const { return time_->parent() == this; }

void BoostersLay::showProfitBooster() { show(profit_); }
void BoostersLay::showTimeBooster() { show(time_); }
void BoostersLay::hideProfitBooster() { hide(profit_); }
void BoostersLay::hideTimeBooster() { hide(time_); }

void BoostersLay::show(const std::shared_ptr<velora::Sprite>& badge) {
  if (badge->parent() == this) return;
  addChild(badge);
  aCurrentBoosters_.push_back(badge);
  layout();
}

void BoostersLay::hide(const std::shared_ptr<velora::Sprite>& badge) {
  if (badge->parent() != this) return;
  removeChild(badge.get());
  std::erase(aCurrentBoosters_, badge);
  layout();
}

void BoostersLay::layout() {
  double right = 0;
  for (auto& b : aCurrentBoosters_) {
    b->setX(right - b->width());
    right = b->x() - 2;
  }
}

}  // namespace gameDisplay::businessesPanel::other
