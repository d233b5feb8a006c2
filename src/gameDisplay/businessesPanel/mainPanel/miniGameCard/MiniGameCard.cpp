/*
 * Builds a card in layers and runs its purchase, its taps and its sliding plank. Taps arrive
 * through ripple_ into onTouch, which either pays stars and strips the lock cover or calls the
 * showPanel_ given by the derived card. Two planks take turns: showPlank slides the spare one in,
 * and finishPlankChange swaps their roles, with plankMoving_ marking a change still under way.
 * Restoring saved data only sets isLock_, so onStart has to run after setDataArray for the cover
 * to go.
 */
#include "gameDisplay/businessesPanel/mainPanel/miniGameCard/MiniGameCard.h"

#include "AppFonts.h"
#include "AppStrings.h"
#include "Main.h"
#include "TextureStorage.h"
#include "engine/Counter.h"
#include "engine/utils/Destroyer.h"
#include "gameDisplay/SoundsNames.h"
#include "gameDisplay/businessesPanel/PanelItem.h"
#include "gameDisplay/businessesPanel/mainPanel/MainPanelPictures.h"
#include "gameDisplay/other/WidgetParts.h"
#include "velora/Transitions.h"
#include "velora/Tween.h"

namespace gameDisplay::businessesPanel::mainPanel::miniGameCard {

using velora::HAlign;
using velora::TextField;

namespace {

constexpr const char* FACE_PICTURE = "iCardFace";
constexpr const char* PADLOCK_PICTURE = "iPadlock";
constexpr double BOX_WIDTH = 60;
constexpr double BOX_RIGHT_MARGIN = 12;
constexpr double BOX_Y = 19;
constexpr double DESCR_Y = 46;
constexpr double DESCR_SIZE = 10;
constexpr double DESCR_MIN_SIZE = 8;
constexpr double DESCR_WIDTH = 70;
// The description's lines stand a little closer than the font's own spacing.
constexpr double DESCR_TIGHTER = 0.15;

// Vertices 0 and 1 take the top colour and 2 and 3 the bottom one, which gives a vertical gradient
// over the shared texture without touching the texture itself.
std::shared_ptr<velora::Image> tinted(const std::shared_ptr<velora::Texture>& t, double scale,
                                      std::uint32_t top, std::uint32_t bottom) {
  auto img = std::make_shared<velora::Image>(t);
  img->setScale(scale);
  img->setVertexColor(0, top);
  img->setVertexColor(1, top);
  img->setVertexColor(2, bottom);
  img->setVertexColor(3, bottom);
  return img;
}

}  // namespace

MiniGameCard::MiniGameCard(double width, double /*height*/, engine::Counter& starsCounter,
                           int starCost, PlaySound playSound, std::uint32_t color1,
                           std::uint32_t color2, std::shared_ptr<velora::Texture> picture,
                           std::uint32_t boxColor, std::uint32_t plankTitleColor)
    : starsCounter_(starsCounter),
      playSound_(std::move(playSound)),
      sizeWidth_(width),
      starCost_(starCost) {
  auto faceTexture = MainPanelPictures::get(FACE_PICTURE);
  // The width alone sets the scale, and the height follows from the picture's proportions: a face
  // texture 280 by 140 on a card 140 wide gets scale 0.5 and faceHeight_ 70. Later vertical
  // centring depends on faceHeight_, so it is worked out first.
  const double faceScale = sizeWidth_ / faceTexture->width();
  faceHeight_ = faceTexture->height() * faceScale;

  tfTitle_ = std::make_shared<TextField>(sizeWidth_, 16, "", AppFonts::NEW_MAIN_FONT, 12, 0xffffff);
  tfTitle_->setY(-3);
  tfTitle_->setTouchable(false);
  addChild(tfTitle_);

  // The face is the card's only touchable part: the ripple and the taps go through it.
  face_ = tinted(faceTexture, faceScale, color1, color2);
  face_->setY(FACE_Y);
  addChild(face_);
  if (picture) {
    auto pict = std::make_shared<velora::Image>(picture);
    pict->setScale(Main::scaleHDtoCD);
    pict->setPosition((sizeWidth_ - pict->width()) / 2,
                      FACE_Y + (faceHeight_ - pict->height()) / 2);
    pict->setTouchable(false);
    pict_ = pict;
    addChild(pict);
  }
  ripple_ = std::make_shared<engine::ui::FillLayout>(
      Main::juggler(), face_.get(), velora::Rect{0, FACE_Y, sizeWidth_, faceHeight_});
  ripple_->changeFillColor(0xffffff, 0.075);
  ripple_->setTouchable(false);
  ripple_->addEventListener(engine::ui::FillLayout::TOUCH, this, &MiniGameCard::onTouch);
  addChild(ripple_);
  iconLayer_ = std::make_shared<velora::Sprite>();
  iconLayer_->setTouchable(false);
  addChild(iconLayer_);

  unlockLayout_ = std::make_shared<velora::Sprite>();
  unlockLayout_->setTouchable(false);
  const double boxScale = BOX_WIDTH / faceTexture->width();
  auto box = std::make_shared<velora::Image>(faceTexture);
  box->setScale(boxScale);
  box->setColor(boxColor);
  box->setAlpha(0.45);
  // On a card 140 wide the box starts at 140 - 12 - 60 = 68. The plank is exactly as wide as the
  // box, so it shares this x and is only centred vertically.
  const double boxX = sizeWidth_ - BOX_RIGHT_MARGIN - BOX_WIDTH;
  box->setPosition(boxX, BOX_Y);
  unlockLayout_->addChild(box);
  plankX_ = boxX;
  plankY_ = BOX_Y + (box->height() - Plank::HEIGHT) / 2;
  curPlank_ = std::make_shared<Plank>(plankTitleColor);
  // The spare plank gets no parent here; showPlank adds it when a change starts.
  sparePlank_ = std::make_shared<Plank>(plankTitleColor);
  curPlank_->setPosition(plankX_, plankY_);
  unlockLayout_->addChild(curPlank_);
  tfMiniDescr_ = std::make_shared<TextField>(DESCR_WIDTH, 12, "", AppFonts::NEW_MAIN_FONT,
                                             DESCR_SIZE, 0xffffff);
  tfMiniDescr_->setAutoSize(velora::TextFieldAutoSize::Vertical);
  // Centred under the box although it is wider: with boxX 68 it starts at 68 + 30 - 35 = 63, five
  // units out on each side.
  tfMiniDescr_->setPosition(boxX + BOX_WIDTH / 2 - DESCR_WIDTH / 2, DESCR_Y);
  unlockLayout_->addChild(tfMiniDescr_);
  addChild(unlockLayout_);

  // Comes last so that the cover is drawn over the icon, the plank and the description. It also
  // reads the texture and scale of face_, which must exist by now.
  buildLockLayout(color1, color2);
}

// The tweens live on the shared juggler and their completion callback holds this card's pointer,
// so they must be removed before the card goes. The ripple's listener points at the card too.
MiniGameCard::~MiniGameCard() {
  auto& clock = Main::juggler();
  clock.removeTweens(curPlank_.get());
  clock.removeTweens(sparePlank_.get());
  if (ripple_) ripple_->removeListenersOf(this);
}

// Includes the strip above the face where the title stands, so it is more than the face's own
// height.
double MiniGameCard::getHeight() const { return FACE_Y + faceHeight_; }

void MiniGameCard::buildLockLayout(std::uint32_t color1, std::uint32_t color2) {
  auto faceTexture = face_->texture();
  lockLayout_ = std::make_shared<velora::Sprite>();
  lockLayout_->setTouchable(false);
  lockLayout_->setY(FACE_Y);
  auto cover = tinted(faceTexture, face_->scaleX(), color1, color2);
  cover->setAlpha(0.7);
  lockLayout_->addChild(cover);

  auto padlock = std::make_shared<velora::Image>(MainPanelPictures::get(PADLOCK_PICTURE));
  padlock->setScale(Main::scaleHDtoCD);
  // Positions here are relative to lockLayout_, which itself sits at FACE_Y: the padlock's middle
  // at 12 is 27 on the card.
  padlock->setPosition((sizeWidth_ - padlock->width()) / 2, 12 - padlock->height() / 2);
  lockLayout_->addChild(padlock);

  auto need = std::make_shared<TextField>(sizeWidth_, 13, AppStrings::needStars.toString(),
                                          AppFonts::NEW_MAIN_FONT, 10, 0x2D2D2D);
  need->setY(25);
  lockLayout_->addChild(need);

  star_ = std::make_shared<velora::Image>(TextureStorage::tStar());
  star_->setScale(Main::scaleFHDtoCD * 0.75);
  star_->setSmoothing(velora::TextureSmoothing::Trilinear);
  const double rowY = 39;
  // The star ends at the card's middle and the price begins 2 units after it: at width 140 they
  // meet around 70 and 72. The star is scaled first because its width decides the position.
  star_->setPosition(sizeWidth_ / 2 - star_->width(), rowY);
  lockLayout_->addChild(star_);
  tfPrice_ = std::make_shared<TextField>(50, star_->height() + 2, std::to_string(starCost_),
                                         AppFonts::MONEY_AND_STARS_FONT, 15, 0x2D2D2D);
  tfPrice_->setHAlign(HAlign::Left);
  tfPrice_->setVAlign(velora::VAlign::Center);
  tfPrice_->setPosition(sizeWidth_ / 2 + 2, rowY - 1);
  lockLayout_->addChild(tfPrice_);
  addChild(lockLayout_);
}

// Called both from onStart and after a purchase; once the cover is gone the null lockLayout_ makes
// a further call do nothing. The star and price pointers are dropped with it, as they belong to
// the cover.
void MiniGameCard::removeLockLayout() {
  if (!lockLayout_) return;
  lockLayout_->removeFromParent();
  // The star and the face are shared pictures: only the cover's own objects go.
  engine::utils::Destroyer::destroySprite(lockLayout_.get(), false);
  lockLayout_.reset();
  star_.reset();
  tfPrice_.reset();
}

void MiniGameCard::onStart() {
  if (!isLock_) removeLockLayout();
}

platform::StoreValue MiniGameCard::getDataArray() const { return platform::StoreList{isLock_}; }

// Only the flag changes here; the cover is still in place until onStart looks at the flag.
void MiniGameCard::setDataArray(const platform::StoreValue& array) {
  const auto* list = array.list();
  if (!list || list->empty()) return;
  if (const bool* b = (*list)[0].boolean()) isLock_ = *b;
}

void MiniGameCard::setTitle(const std::string& text, std::uint32_t color, double alpha) {
  tfTitle_->setText(text);
  tfTitle_->setColor(color);
  tfTitle_->setAlpha(alpha);
}

// Replaces the former icon, and a null picture just leaves the layer empty.
void MiniGameCard::changeIcon(std::shared_ptr<velora::Texture> picture, double scale) {
  iconLayer_->removeChildren();
  if (!picture) return;
  auto icon = std::make_shared<velora::Image>(std::move(picture));
  icon->setScale(scale);
  icon->setSmoothing(velora::TextureSmoothing::Trilinear);
  // Keeps 80 units on the right for the box and its margin. At width 140 the icon is centred in
  // the 60 units from x 2 to 62, clear of the box at 68; an icon 40 wide lands at 12.
  const double partWidth = sizeWidth_ - 80;
  icon->setPosition(2 + (partWidth - icon->width()) / 2,
                    FACE_Y + (faceHeight_ - icon->height()) / 2);
  iconLayer_->addChild(icon);
}

void MiniGameCard::setPictureAlpha(double alpha) {
  if (pict_) pict_->setAlpha(alpha);
}

void MiniGameCard::changeUnlockDescription(const std::string& text) {
  tfMiniDescr_->setText(text);
  // Longer languages take a smaller size, so the words stay whole and on the card.
  gameDisplay::other::WidgetParts::fitLines(*tfMiniDescr_, DESCR_WIDTH,
                                            FACE_Y + faceHeight_ - DESCR_Y - 2, DESCR_SIZE,
                                            DESCR_MIN_SIZE, DESCR_TIGHTER);
}

// cutTweens is false only when the incoming plank's tween calls this on completion. Otherwise both
// tweens are removed first, or they would go on moving planks that have just been put in place.
void MiniGameCard::finishPlankChange(bool cutTweens) {
  if (!plankMoving_) return;
  if (cutTweens) {
    auto& clock = Main::juggler();
    clock.removeTweens(curPlank_.get());
    clock.removeTweens(sparePlank_.get());
  }
  // Before the swap curPlank_ is still the leaving plank, so it is the one taken off the card.
  // Both planks are reset to the rest position and full alpha, and after the swap curPlank_ is the
  // one on show.
  curPlank_->removeFromParent();
  curPlank_->setPosition(plankX_, plankY_);
  curPlank_->setAlpha(1);
  sparePlank_->setPosition(plankX_, plankY_);
  sparePlank_->setAlpha(1);
  std::swap(curPlank_, sparePlank_);
  plankMoving_ = false;
}

void MiniGameCard::showPlank(const std::string& title, const std::string& value) {
  // Settles a change still running before sparePlank_ is reused; otherwise the new texts would
  // overwrite the plank that is just sliding in.
  finishPlankChange();
  auto& clock = Main::juggler();
  sparePlank_->change(title, value);
  // With plankX_ at 68 the new plank travels from 108 to 68 while the old one goes from 68 to 28,
  // both in PLANK_TIME.
  sparePlank_->setPosition(plankX_ + PLANK_SHIFT, plankY_);
  sparePlank_->setAlpha(0);
  unlockLayout_->addChild(sparePlank_);
  plankMoving_ = true;
  clock.tween(curPlank_, PLANK_TIME, velora::Transitions::easeIn)
      ->moveTo(plankX_ - PLANK_SHIFT, plankY_)
      .fadeTo(0);
  clock.tween(sparePlank_, PLANK_TIME, velora::Transitions::easeOut)
      ->moveTo(plankX_, plankY_)
      .fadeTo(1)
      .onComplete([this] { finishPlankChange(false); });
}

void MiniGameCard::onTouch() {
  // The state before the purchase decides: the tap that buys a card does not open it.
  if (!isLock_) {
    if (showPanel_) showPanel_();
    return;
  }
  // When the counter refuses the price, the card stays locked and nothing else happens. On success
  // the flag is cleared along with the cover, so the next tap takes the branch above.
  if (!starsCounter_.getSome(starCost_)) return;
  isLock_ = false;
  removeLockLayout();
  if (playSound_) playSound_(SoundsNames::MINIGAME_UNLOCK);
}

}  // namespace gameDisplay::businessesPanel::mainPanel::miniGameCard
