/*
 * Draws a grey card with an optional picture over it; showing and hiding touch only the picture,
 * so the card keeps its place and both calls do nothing without one.
 */
#include "gameDisplay/vorbisPanel/allCoversPage/MiniCover.h"

#include <algorithm>

#include "velora/Image.h"
#include "velora/Quad.h"

namespace gameDisplay::vorbisPanel::allCoversPage {

MiniCover::MiniCover(std::shared_ptr<velora::Texture> picture) {
  addChild(std::make_shared<velora::Quad>(WIDTH, HEIGHT, 0xD5D5D8));
  if (picture) {
    picture_ = std::make_shared<velora::Image>(std::move(picture));
    // The smaller ratio fits the whole picture inside: 130 by 220 gives min(0.5, 0.4) = 0.4, thus
    // 52 by 88, centred with 6.5 units free at each side.
    const double s = std::min(WIDTH / picture_->width(), HEIGHT / picture_->height());
    picture_->setScale(s);
    picture_->setPosition((WIDTH - picture_->width()) / 2, (HEIGHT - picture_->height()) / 2);
    addChild(picture_);
  }
  // Taps anywhere on the tile name the tile, not the picture under the finger.
  setTouchGroup(true);
}

void MiniCover::showCover() {
  if (picture_) picture_->setVisible(true);
}

void MiniCover::hideCover() {
  if (picture_) picture_->setVisible(false);
}

bool MiniCover::isCoverShown() const { return picture_ && picture_->visible(); }

}  // namespace gameDisplay::vorbisPanel::allCoversPage
