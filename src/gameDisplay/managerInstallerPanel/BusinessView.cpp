/*
 * Builds a grid tile from layers inside an animated button and keeps it in step with its business.
 * The bottom layer is either the picture or a grey rectangle, with a dark band and the name above
 * it. The constructor sets up the unlocked look and then calls update, which corrects it for a
 * locked business; later changes show only after another update. A touch goes from the button
 * through onButtonTouch to whoever listens on the tile.
 */
#include "gameDisplay/managerInstallerPanel/BusinessView.h"

#include <algorithm>

#include "AppFonts.h"
#include "Main.h"
#include "engine/utils/Destroyer.h"
#include "engine/utils/Utf8Text.h"
#include "gameDisplay/Business.h"
#include "velora/Image.h"

namespace gameDisplay::managerInstallerPanel {

namespace {

// The part of the picture a tile shows: from 7 % of its height down, its whole width, in the
// tile's proportions (cut where the picture ends).
std::shared_ptr<velora::DisplayObject> makePicture(const std::shared_ptr<velora::Texture>& t) {
  std::shared_ptr<velora::Quad> q;
  if (t && t->width() > 0 && t->height() > 0) {
    // For a 130 by 200 texture top is 14 and h is 130 * 75 / 65 = 150, within the 186 left; for
    // 130 by 130 only 120.9 is left, and setSize stretches that.
    const double top = t->height() * 0.07;
    const double h =
        std::min(t->width() * BusinessView::HEIGHT / BusinessView::WIDTH, t->height() - top);
    q = std::make_shared<velora::Image>(velora::Texture::sub(t, {0, top, t->width(), h}));
  } else {
    // A 1 by 1 quad is enough, since setSize below brings both kinds to the tile's size.
    q = std::make_shared<velora::Quad>(1, 1, 0x9AA4B4);
  }
  q->setSize(BusinessView::WIDTH, BusinessView::HEIGHT);
  return q;
}

}  // namespace

std::string BusinessView::shortName(const std::string& name) {
  return engine::utils::Utf8Text::cut(name, 11, 10);
}

BusinessView::BusinessView(Business& business, std::shared_ptr<velora::Texture> picture)
    : business_(business),
      button_(std::make_shared<engine::ui::AnimButton>(Main::juggler(), WIDTH, HEIGHT)),
      picture_(makePicture(picture)),
      lockedRect_(std::make_shared<velora::Quad>(WIDTH, HEIGHT, LOCKED_COLOR)),
      name_(std::make_shared<velora::TextField>(WIDTH, BAND_HEIGHT, shortName(business.getName()),
                                                AppFonts::MAIN_FONT, 8, 0xFFFFFF)) {
  button_->changeScale(0.9);
  auto& layout = button_->getLayout();
  layout.addChild(picture_);
  auto band = std::make_shared<velora::Quad>(WIDTH, BAND_HEIGHT, 0x000000);
  band->setAlpha(50.0 / 255);
  band->setY(HEIGHT - BAND_HEIGHT);
  layout.addChild(band);
  name_->setY(HEIGHT - BAND_HEIGHT);
  layout.addChild(name_);
  addChild(button_);
  button_->getTouchDispetcher().addEventListener(engine::ui::TouchDispetcher::TOUCH, this,
                                                 &BusinessView::onButtonTouch);
  update();
}

// The listener was registered with a plain pointer to this tile, and the shared button may live
// longer.
BusinessView::~BusinessView() {
  if (button_) button_->getTouchDispetcher().removeListenersOf(this);
}

// Call only on a change: it takes out the layer now shown and puts the other at index 0, below the
// band and the name.
void BusinessView::showPicture(bool on) {
  auto& layout = button_->getLayout();
  layout.removeChild(on ? lockedRect_.get() : picture_.get());
  layout.addChildAt(on ? picture_ : lockedRect_, 0);
  showsPicture_ = on;
}

void BusinessView::update() {
  if (business_.isLocked()) {
    if (showsPicture_) showPicture(false);
    name_->setText(LOCKED_NAME);
    return;
  }
  if (!showsPicture_) showPicture(true);
  // Read at every opening, so a business renamed since shows its new name.
  name_->setText(shortName(business_.getName()));
}

void BusinessView::onButtonTouch() { dispatchEventWith(TOUCH); }

void BusinessView::destroy() {
  auto keep = self();
  button_->getTouchDispetcher().removeListenersOf(this);
  // The business pictures are shared with the business list.
  button_->destroy();
  engine::utils::Destroyer::destroySprite(this, false);
}

}  // namespace gameDisplay::managerInstallerPanel
