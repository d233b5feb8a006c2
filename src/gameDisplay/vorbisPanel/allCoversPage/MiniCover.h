#pragma once
// A tile of the all-issues grid: a grey card with the small picture, one touch target.
#include <memory>

#include "velora/Sprite.h"
#include "velora/Texture.h"

namespace velora {
class Image;
}

namespace gameDisplay::vorbisPanel::allCoversPage {

class MiniCover : public velora::Sprite {
 public:
  static constexpr double WIDTH = 65;
  static constexpr double HEIGHT = 88;

  // A null picture leaves the tile grey for good.
  explicit MiniCover(std::shared_ptr<velora::Texture> picture);

  void showCover();
  void hideCover();
  bool isCoverShown() const;

 private:
  std::shared_ptr<velora::Image> picture_;
};

}  // namespace gameDisplay::vorbisPanel::allCoversPage
