#pragma once
// The level number and level bar at the foot of a business picture, with the mark for a
// purchasable one-time upgrade. (A plain version.)
#include <memory>

#include "velora/Quad.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::businessesPanel::other {

class LevelView : public velora::Sprite {
 public:
  static constexpr double FULL_FILL = 35;

  explicit LevelView(double width);

  void changeLevel(int level);
  // Fraction 0 to 1 of the bar.
  void setProgress(double progress);
  void changeAvailUpgr(bool available);

  bool isUpgradeMarkShown() const { return mark_->visible(); }
  const velora::TextField& levelText() const { return *tfLevel_; }
  double getFillWidth() const { return fill_->quadWidth(); }

 private:
  std::shared_ptr<velora::TextField> tfLevel_;
  std::shared_ptr<velora::Quad> back_, fill_, mark_;
};

}  // namespace gameDisplay::businessesPanel::other
