#pragma once
// The review box: how well the themes matched and how the points were spread, out of 10.
#include <memory>

#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::filmsPanel::distributor {

class FeedBackPanel : public velora::Sprite {
 public:
  static constexpr double VALUE_ROOM = 34;
  static constexpr double MIN_TEXT_SIZE = 8;
  explicit FeedBackPanel(double width);
  std::shared_ptr<velora::TextField> tfTitle, tfThemes, tfThemesValue, tfAllocation,
      tfAllocationValue;
};

}  // namespace gameDisplay::filmsPanel::distributor
