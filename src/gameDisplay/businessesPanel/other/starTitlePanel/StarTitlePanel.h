#pragma once
// The five stars over a business picture: the super upgrades since the last mega upgrade.
// (A plain version: the stars switch without their animation.)
#include <array>
#include <memory>

#include "velora/Image.h"
#include "velora/Sprite.h"

namespace gameDisplay::businessesPanel::other::starTitlePanel {

class StarTitlePanel : public velora::Sprite {
 public:
  StarTitlePanel();
  // Star i is on when i < n.
  void changeStars(int n);
  int litStars() const;

 private:
  std::array<std::shared_ptr<velora::Image>, 5> aStars_;
  std::array<bool, 5> on_{};
};

}  // namespace gameDisplay::businessesPanel::other::starTitlePanel
