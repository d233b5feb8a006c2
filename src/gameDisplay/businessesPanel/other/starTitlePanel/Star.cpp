/*
 * Draws one star and animates its switch between a white and a black picture. change() compares
 * the wanted state with isWhite_ and starts switchOn() or switchOff(); isWhite_ flips at once,
 * while the picture follows the tweens. A switch-on ends in showRing(), which moves the single
 * shared ring to this star. Where a star texture is missing, a tinted 36-unit square takes its
 * place, and colour stands for texture throughout.
 */
#include "gameDisplay/businessesPanel/other/starTitlePanel/Star.h"

#include "Main.h"
#include "engine/utils/Destroyer.h"
#include "gameDisplay/businessesPanel/PanelItem.h"
#include "gameDisplay/businessesPanel/other/RowPictures.h"
#include "velora/Random.h"
#include "velora/Tween.h"

namespace gameDisplay::businessesPanel::other::starTitlePanel {

namespace {

constexpr double FALLBACK_SIZE = 36;

std::shared_ptr<velora::Texture> whiteStar() { return RowPictures::get("iTitleStarOn"); }
std::shared_ptr<velora::Texture> blackStar() { return RowPictures::get("iTitleStarOff"); }

}  // namespace

double Star::restScale() { return Main::scaleFHDtoCD; }

// Measured on the black texture, or 36 without one, so a layout can be worked out before a star
// exists.
double Star::size() {
  auto t = blackStar();
  return (t ? t->width() : FALLBACK_SIZE) * restScale();
}

const std::shared_ptr<velora::Image>& Star::ring() {
  // Built on the first call and then kept for the whole run. The diameter passed is 2 * 10 * 4 =
  // 80.
  static const std::shared_ptr<velora::Image> made = [] {
    // Four pixels a unit keep the ring round at three times its size.
    const double ppu = 4;
    auto t = velora::Texture::filledCircle(static_cast<int>(2 * RING_RADIUS * ppu), 0xffffff, ppu);
    engine::utils::Destroyer::keepTexture(t);
    auto img = std::make_shared<velora::Image>(t);
    img->setPivot(img->quadWidth() / 2, img->quadHeight() / 2);
    img->setTouchable(false);
    return img;
  }();
  return made;
}

Star::Star() {
  auto t = blackStar();
  picture_ = std::make_shared<velora::Image>(t);
  if (!t) {
    picture_->setSize(FALLBACK_SIZE, FALLBACK_SIZE);
    picture_->setColor(0x202020);
  }
  picture_->setPivot(picture_->quadWidth() / 2, picture_->quadHeight() / 2);
  picture_->setScale(restScale());
  picture_->setTouchable(false);
  addChild(picture_);
  setTouchable(false);
}

bool Star::showsWhite() const {
  const auto white = whiteStar();
  return white ? picture_->texture() == white : picture_->color() == 0xffffff;
}

void Star::change(bool on) {
  // Looks at the picture, not the flag: a delayed switch-off can turn it black after isWhite_ is
  // true again.
  if (isWhite_ && !showsWhite()) {
    if (auto white = whiteStar())
      picture_->setTexture(white);
    else
      picture_->setColor(0xffffff);
  }
  if (on == isWhite_) return;
  if (on)
    switchOn();
  else
    switchOff();
}

void Star::switchOn() {
  isWhite_ = true;
  if (auto white = whiteStar())
    picture_->setTexture(white);
  else
    picture_->setColor(0xffffff);
  // Starts at five times the rest size and transparent, then shrinks into place.
  picture_->setScale(ON_FROM_SCALE * restScale());
  picture_->setAlpha(0);
  // A switch-off still pending goes on: the star then shows black until the next change.
  std::weak_ptr<Star> weak = std::static_pointer_cast<Star>(shared_from_this());
  Main::juggler()
      .tween(picture_, ON_TIME, velora::Transitions::easeIn)
      ->scaleTo(restScale())
      .fadeTo(1)
      .onComplete([weak] {
        if (auto me = weak.lock()) me->showRing();
      });
}

void Star::showRing() {
  const auto& r = ring();
  auto& clock = Main::juggler();
  // The ring may still be fading on another star; that tween's end would take it off this one.
  clock.removeTweens(r.get());
  r->setScale(0);
  r->setAlpha(1);
  r->setPosition(0, 0);
  // Behind the star; taken from whichever star had it.
  addChildAt(r, 0);
  std::weak_ptr<velora::Image> weak = r;
  clock.tween(r, RING_TIME, velora::Transitions::easeOut)
      ->scaleTo(RING_GROWTH)
      .fadeTo(0)
      .onComplete([weak] {
        if (auto rr = weak.lock()) rr->removeFromParent();
      });
}

void Star::switchOff() {
  isWhite_ = false;
  // Each star draws its own wait, so stars switched off together do not fade in step. A draw of
  // 0.5 gives 0.71 + 0.2 * 0.5 = 0.81 s.
  const double wait = OFF_DELAY_MIN + OFF_DELAY_SPREAD * velora::Random::next();
  std::weak_ptr<velora::Image> weak = picture_;
  Main::juggler()
      .tween(picture_, OFF_TIME, velora::Transitions::easeInBack)
      ->delay(wait)
      .scaleTo(OFF_TO_SCALE * restScale())
      .fadeTo(0)
      .onComplete([weak] {
        auto p = weak.lock();
        if (!p) return;
        if (auto black = blackStar())
          p->setTexture(black);
        else
          p->setColor(0x202020);
        // The fade ended six times too large and transparent, so the black star is put back at
        // rest.
        p->setScale(restScale());
        p->setAlpha(1);
      });
}

}  // namespace gameDisplay::businessesPanel::other::starTitlePanel
