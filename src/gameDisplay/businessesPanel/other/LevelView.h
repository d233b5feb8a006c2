#pragma once
// The level number and level bar at the foot of a business picture, with the mark for a
// purchasable one-time upgrade.
#include <memory>

#include "gameDisplay/businessesPanel/other/UpgradeIcon.h"
#include "velora/Image.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::businessesPanel::other {

class LevelView : public velora::Sprite {
 public:
  // Width in units of the full fill.
  static constexpr double FULL_FILL = 35;
  static constexpr double FILL_TIME = 0.3;
  static constexpr double TEXT_HEIGHT = 16;

  explicit LevelView(double width);

  void changeLevel(int level);
  // Fraction 0 to 1 of the bar: the picture is cut at once, its width glides.
  void setProgress(double progress);
  // Shows the mark and pulses it, or takes it away; nothing when it is already so.
  void changeAvailUpgr(bool available);

  bool isUpgradeMarkShown() const { return mark_->parent() == this; }
  const UpgradeIcon& upgradeMark() const { return *mark_; }
  const velora::TextField& levelText() const { return *tfLevel_; }
  const velora::Image& levelBarBack() const { return *back_; }
  const velora::Image& levelBarFill() const { return *fill_; }
  // In units.
  double getFillWidth() const { return fill_->quadWidth() * fill_->scaleX(); }
  // Bottom of the bar, the height the row makes room for.
  double getViewHeight() const;

 private:
  void setFillWidth(double units);

  std::shared_ptr<velora::TextField> tfLevel_;
  std::shared_ptr<velora::Image> back_, fill_;
  std::shared_ptr<UpgradeIcon> mark_;
};

}  // namespace gameDisplay::businessesPanel::other
