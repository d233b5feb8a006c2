/*
 * Lays a grid of one repeated tile under a dark translucent cover and shifts the grid vertically
 * as a list scrolls. The list is optional and not owned: without one the tiles stay still, and
 * with one it must outlive this sprite, whose destructor unsubscribes from it.
 */
#include "gameDisplay/MovingBackground.h"

#include "engine/ui/stackScroll/StackScroll.h"
#include "velora/Image.h"
#include "velora/PictureCache.h"
#include "velora/Quad.h"
#include "velora/Texture.h"

namespace gameDisplay {

MovingBackground::MovingBackground(double width, double height,
                                   engine::ui::stackScroll::StackScroll* list)
    : list_(list), tiles_(std::make_shared<velora::Sprite>()) {
  setTouchable(false);
  auto tile = velora::PictureCache::get("bgTile", 1, 2);
  for (int r = 0; r < ROWS; ++r) {
    for (int c = 0; c < COLUMNS; ++c) {
      auto img = std::make_shared<velora::Image>(tile);
      // Neighbouring tiles overlap a little, so no seam shows.
      img->setPosition(-19 + c * 0.87 * tile->width(), r * 0.87 * tile->height());
      tiles_->addChild(img);
    }
  }
  addChild(tiles_);
  auto cover = std::make_shared<velora::Quad>(width, height, 0x00002C);
  cover->setAlpha(0.65);
  addChild(cover);
  if (list_)
    list_->addEventListener(engine::ui::stackScroll::StackScroll::POSITIONS_CHANGED, this,
                            &MovingBackground::onListMoved);
}

MovingBackground::~MovingBackground() {
  if (list_) list_->removeListenersOf(this);
}

void MovingBackground::onListMoved() {
  if (!list_ || list_->numChildren() == 0) return;
  // The first child's y stands for the scroll position: when it is at -90, the tiles go to -30.
  tiles_->setY(list_->getChildAt(0)->y() / 3);
}

}  // namespace gameDisplay
