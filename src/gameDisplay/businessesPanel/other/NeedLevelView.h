#pragma once
// The needed-level badge of a locked business row: the XP picture with the level over it and
// "Level" under it.
#include <memory>

#include "velora/Image.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::businessesPanel::other {

class NeedLevelView : public velora::Sprite {
 public:
  static constexpr double WIDTH = 40;
  static constexpr double CAPTION_HEIGHT = 10;

  explicit NeedLevelView(int level);
  double getWidth() const { return WIDTH; }
  // To the caption's bottom.
  double getHeight() const { return tfCaption_->y() + CAPTION_HEIGHT; }

  const velora::TextField& levelText() const { return *tfLevel_; }
  const velora::TextField& captionText() const { return *tfCaption_; }
  const velora::Image& picture() const { return *picture_; }

 private:
  std::shared_ptr<velora::Image> picture_;
  std::shared_ptr<velora::TextField> tfLevel_, tfCaption_;
};

}  // namespace gameDisplay::businessesPanel::other
