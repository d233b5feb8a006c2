#pragma once
// The five stars over a business picture: the super upgrades since the last mega upgrade.
#include <array>
#include <memory>

#include "gameDisplay/businessesPanel/other/starTitlePanel/Star.h"
#include "velora/Sprite.h"

namespace gameDisplay::businessesPanel::other::starTitlePanel {

class StarTitlePanel : public velora::Sprite {
 public:
  static constexpr int STARS = 5;
  static constexpr double GAP = 1;

  // Five stars, all off.
  StarTitlePanel();
  // Star i (0 first) is switched on when i < n and off otherwise.
  void changeStars(int n);
  int litStars() const;
  const Star& star(int i) const { return *aStars_.at(i); }
  // The row's width at rest (the stars grow while they switch).
  static double getPanelWidth();

 private:
  std::array<std::shared_ptr<Star>, STARS> aStars_;
};

}  // namespace gameDisplay::businessesPanel::other::starTitlePanel
